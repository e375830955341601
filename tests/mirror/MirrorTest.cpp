#include <filesystem>

#include <fmt/format.h>

#include "Nginx.h"
#include "app/App.h"
#include "app/consts/RemotePacks.h"
#include "app/packs/PackManager.h"
#include "engine/display/Image.h"
#include "harness/players/PicturePlayer.h"
#include "media/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

class MirrorTest : public AppTest {
protected:
    PackManager& packs() { return app().packManager(); }

    void download(const std::string& name) {
        packs().getRemotePack(name);
        ASSERT_TRUE(waitUntil([&] { return !packs().isDownloading(name); }));
        ASSERT_EQ(packs().findEntry(name)->status, PackStatus::Available);
        ASSERT_TRUE(packs().SetCurrentPackName(name));
    }

    void openDaily() {
        packs().getDailyGame();
        ASSERT_TRUE(waitUntil([&] { return packs().isDailyPackReady(); }));
        ASSERT_TRUE(packs().SetCurrentPackName(PackManager::dailyDirName));
    }

    /// As whichever picture activity's turn it is.
    bool opens(const std::string& pack, int level) {
        driver().play(pack, level);
        return waitFor({.asset = fmt::format("p{}", level)}, 1s);
    }

    bool shows(const std::string& id) { return static_cast<bool>(app().assetLoader().NewImage(engine().stage(), id)); }
};

TEST_F(MirrorTest, EveryPicturePackOfTheCatalogueComesFromTheBundledMirror) {
    for (const RemotePackEntry& entry : consts::remotePacks) {
        if (entry.group != std::string_view("Puzzle")) continue;
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(download(entry.name));

        const PackData& data = *packs().GetCurrentPackData();
        EXPECT_EQ(std::ssize(data.levelZones), entry.levels);
        EXPECT_TRUE(opens(entry.name, 1) && opens(entry.name, entry.levels));
        EXPECT_TRUE(shows("intro1") && shows(data.players.at(0).id));
        EXPECT_EQ(std::filesystem::exists(fmt::format("{}/mirror/data/packs/{}@2x.zip", builtContent(), entry.name)),
                  entry.hasLib2x);
    }
}

TEST_F(MirrorTest, ThePictureOfTheDayNeedsNoNetwork) {
    ASSERT_TRUE(opens(PackManager::dailyDirName, 1));
    players::finishPicture(*this);
}

TEST_F(MirrorTest, NginxServesItToASharpScreen) {
    const Nginx nginx(builtContent() + "/mirror");
    options.server = nginx.url() + "/data/";
    options.size = {1920, 1080};

    ASSERT_NO_FATAL_FAILURE(download("christmaspuzzle"));
    EXPECT_TRUE(documents.has("packs/christmaspuzzle/levels/p18@2x.jpg"));
    EXPECT_TRUE(shows("p18"));
    ASSERT_NO_FATAL_FAILURE(openDaily());
    EXPECT_TRUE(shows("p1"));
}

}  // namespace
}  // namespace plimble
