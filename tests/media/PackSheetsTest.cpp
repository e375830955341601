/*
 * Builds a downloaded pack out of two generated sprite sheets and checks how the asset loader and
 * the particle effect find their frames. The images go to the documents folder and their frame
 * tables to a resource folder that otherwise links to the built content. Frame widths grow with
 * the frame number, so a test can tell from an object's size which frame it got.
 */
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "app/packs/PackManager.h"
#include "engine/render/Renderer.h"
#include "harness/AppTest.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;

/// A downloaded pack with the packed sheets "dirt" and "flowers", whose frame tables lie among the app's resources.
class PackSheets : public AppTest {
protected:
    static constexpr Color kBrown = Color::hex(0x804020), kPink = Color::hex(0xff60c0);

    PackSheets() {
        // The sheets come first: writing their tables creates the real folders res and res/packs,
        // in which the links below are then placed.
        addSheet("dirt", "dirt", kBrown);
        addSheet("flowers", "flower", kPink);
        documents.write("packs/farmpuzzle/levels.json", R"({"pack_type": "Puzzle",
            "sheets": [["dirt", "objects/"], ["flowers", "objects/"], ["untabled", "objects/"]],
            "assets": [["dirt", "dirt", "sheet"], ["flowers", "flowers", "sheet"], ["flower3", "flowers", "sheet"],
                       ["flower9", "flowers", "sheet"], ["stray", "unlisted", "sheet"], ["bare", "untabled", "sheet"]]})");
        // Folders are linked level by level, leaving out the one on the path to the pack, since a
        // link to the whole of res would leave no place of its own for the test's tables.
        linkToBuilt("", "res");
        linkToBuilt("res", "packs");
        linkToBuilt("res/packs");
        options.resources = resources_.path();
        app().packManager().findEntry("farmpuzzle")->status = PackStatus::Available;
        app().packManager().SetCurrentPackName("farmpuzzle");
    }
    // Quits here because resources_ is destroyed before the base class, and the app must not
    // outlive its resource folder.
    ~PackSheets() override { quit(); }

private:
    /// Five frames in a row, the n-th 10 times n wide.
    void addSheet(const std::string& name, const std::string& frameName, Color color) {
        documents.write("packs/farmpuzzle/objects/" + name + ".png", Bitmap{320, 64, color}.encode(ImageFormat::Png));
        std::string frames;
        for (int n = 1; n <= 5; ++n) {
            // Frames start 64 apart and are 40 high; the third is at x 128 and 30 wide.
            frames += fmt::format(R"({}{{"name": "{}{}", "x": {}, "y": 0, "width": {}, "height": 40}})",
                                  n > 1 ? "," : "", frameName, n, 64 * (n - 1), 10 * n);
        }
        resources_.write("res/packs/farmpuzzle/objects/" + name + ".json",
                         R"({"sheetContentWidth": 320, "sheetContentHeight": 64, "frames": [)" + frames + "]}");
    }

    void linkToBuilt(const fs::path& folder, std::string_view except = {}) {
        for (const fs::path& entry : fs::directory_iterator(builtContent() / folder)) {
            if (entry.filename() != except) fs::create_symlink(entry, resources_.path() / folder / entry.filename());
        }
    }

    TempFolder resources_;
};

TEST_F(PackSheets, ARowNamesAFrameOrTheWholeSheetAndOneThatLeadsNowhereGivesNothing) {
    AssetLoader& assets = app().assetLoader();
    // The row's own frame name outweighs the frame option: frame 3, not 1, at 30 x 40 doubled to
    // 60 x 80.
    const auto flower = assets.NewImage(engine().stage(), "flower3", {.frame = 1, .scale = 2});
    EXPECT_EQ(flower->imageFrame().number, 3);
    EXPECT_EQ(flower->size(), (Size{60, 80}));
    EXPECT_EQ(engine().renderer().capture(flower).at(30, 40), Pixel::of(kPink));

    const auto sprite = assets.NewSprite(engine().stage(), "dirt", {{.name = "dig", .start = 4, .count = 2}});
    EXPECT_EQ(sprite->imageFrame().number, 4);

    // In turn: a whole sheet with no frame chosen, a frame beyond the five, a sheet absent from
    // the sheets list, and a listed sheet without a frame table.
    for (const char* id : {"flowers", "flower9", "stray", "bare"}) {
        EXPECT_FALSE(assets.NewImage(engine().stage(), id, {.mayBeMissing = true})) << id;
    }
}

TEST_F(PackSheets, DiggingThrowsDirtAndThenFlowers) {
    const Ref<Group> garden = blankScene().view()->add();
    // A set of widths shows which kinds are in the air, however many particles there are of each.
    const auto sizesInTheAir = [&] {
        std::set<double> sizes;
        for (const Ref<>& particle : garden->children()) sizes.insert(particle->width());
        return sizes;
    };
    app().particleEffect().Begin();
    app().particleEffect().addDirtFlowerEffect({garden, {600, 300}});
    // Sampled every 450 ms: dirt (16 wide) alone, both kinds twice, flowers (48 wide) alone, then
    // nothing left.
    for (const std::set<double>& sizes : {std::set<double>{16}, {16, 48}, {16, 48}, {48}, {}}) {
        wait(450ms);
        EXPECT_EQ(sizesInTheAir(), sizes);
    }
}

}  // namespace
}  // namespace plimble
