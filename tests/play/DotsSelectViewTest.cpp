/*
 * Opens the level page of a dot-to-dot pack inside the app's level select scene, with made-up
 * thumbnails and without the game behind it. The fixture writes the pack and makes it current,
 * registers the view under the pack's type and enters the scene, which then builds the page from
 * that view. The tests read the page from the node tree and a choice from two places, the recorded
 * number and the list of levels left in the app's state.
 */
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "harness/AppTest.h"
#include "play/levels/DotsSelectView.h"

namespace plimble {
namespace {

class DotsSelectViewTest : public AppTest {
protected:
    /// A downloaded dot-to-dot pack, made the current one.
    void install() {
        // The file has to be there and the pack marked available before it is made current. Its
        // pack type, "Dots", is the key under which openPage() registers the view.
        documents.write("packs/zoopuzzle/levels.json",
                        R"({"scene_type": "standalone", "pack_type": "Dots", "thumbWidth": 180, "thumbHeight": 160})");
        app().packManager().findEntry("zoopuzzle")->status = PackStatus::Available;
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(app().packManager().SetCurrentPackName("zoopuzzle"));
    }

    /// Its level page, which shows `count` pictures of each size.
    void openPage(int count, const dotsSelectView::Layout& layout) {
        // Leaves any page opened before, as one test opens several in turn, so that the scene is
        // entered anew with the new view.
        blankScene();
        wait(600ms);
        install();
        // Takes the count by value, since the view uses it after openPage() has returned. The ids
        // carry the size and a number from 1, such as "3-13.png", so a test can tell whose list it
        // got.
        const auto thumbnails = [count](App&, SizeOption size) {
            // Any picture will do.
            const File picture = File::resource(consts::controlsDir) / "introMask2.png";
            std::vector<LevelThumbnail> listed;
            for (int i = 1; i <= count; ++i)
                listed.push_back({std::to_string(static_cast<int>(size)) + "-" + std::to_string(i) + ".png", picture});
            return listed;
        };
        auto view = dotsSelectView::levelView(thumbnails, &AppState::dotsNumSize, layout);
        // The game itself is not here: a choice is only recorded.
        view.create = [create = view.create, this](App& app, const LevelViewParams& params) {
            // The `create` called below is the view's own, captured before this lambda took its
            // place, so the call does not come back here. The parameters are const, hence the
            // copy.
            LevelViewParams recorded = params;
            recorded.onItemSelected = [this](const LevelChoice& choice) { chosen.push_back(choice.id); };
            return create(app, recorded);
        };
        app().module<LevelSelectViews>().byPackType["Dots"] = view;
        gotoScene(consts::LevelSelectScreenName);
        wait(800ms);
    }

    Ref<> level(int number) { return find({.id = "level" + std::to_string(number)}); }
    bool isOnScreen(int number) { return level(number) && app().state().visible().contains(level(number)->bounds()); }
    std::size_t pageDots() { return findAll({.asset = "stripPoint", .frame = 1}).size(); }

    // The numbers of the levels chosen, in order. It is not emptied when another page is opened.
    std::vector<int> chosen;
};

// The dots follow from count and page size: 12 levels in 3 x 4 fit exactly and show none, a 13th
// makes two pages, and 12 in 2 x 3 make two full ones.
TEST_F(DotsSelectViewTest, APageHoldsRowsTimesColumnsFilledColumnByColumn) {
    struct Case {
        int count, rows, cols;
        std::size_t dots;
    };
    // As dot-to-dot and mazes lay them out.
    for (const auto& [count, rows, cols, dots] :
         {Case{12, 3, 4, 0}, Case{13, 3, 4, 2}, Case{12, 2, 3, 2}, Case{6, 2, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << count << " in " << rows << " x " << cols);
        openPage(count, {.rows = rows, .cols = cols});
        EXPECT_EQ(pageDots(), dots);
        const int perPage = rows * cols;
        for (int number = 1; number <= count; ++number) EXPECT_EQ(isOnScreen(number), number <= perPage) << number;
        // Down the first column, then along to the next.
        EXPECT_DOUBLE_EQ(level(2)->bounds().center().x, level(1)->bounds().center().x);
        EXPECT_GT(level(2)->bounds().top, level(1)->bounds().bottom);
        // The first level after a full column: with three rows, level 4 stands beside level 1.
        EXPECT_DOUBLE_EQ(level(rows + 1)->bounds().center().y, level(1)->bounds().center().y);
        EXPECT_GT(level(rows + 1)->bounds().left, level(1)->bounds().right);
        EXPECT_FALSE(level(count + 1));
    }
}

TEST_F(DotsSelectViewTest, AnEmptySizeShowsNothingToChoose) {
    openPage(0, {});
    EXPECT_FALSE(level(1));
    EXPECT_EQ(pageDots(), 0u);
    // The page is still built around the empty list, so there is a way out.
    EXPECT_TRUE(find({.id = "back"}));
}

TEST_F(DotsSelectViewTest, ATapHandsOnTheWholeListOfTheShownSizeAndOnlyFinishedLevelsAreUncovered) {
    app().state().dotsNumSize = SizeOption::Starter;
    // Comes first so that the progress below is booked while the dot pack is the current one.
    // openPage() then installs it once more.
    install();
    app().character().SetLevel(2);
    app().character().SetCompletedItem();
    openPage(13, {});
    for (int number = 1; number <= 3; ++number) {
        bool covered = false;
        // An unfinished level has a placeholder picture among its parts; only level 2 was
        // completed.
        for (const Ref<>& part : level(number).as<Group>()->children())
            covered |= part->describe().asset == "placeholder";
        EXPECT_EQ(covered, number != 2) << number;
    }

    // Gives the ids of the levels handed on, and checks on the way that each is predefined and of
    // the size now chosen.
    const auto written = [this] {
        std::vector<std::string> ids;
        for (const MazeLevelRef& each : app().state().availableMazes) {
            EXPECT_TRUE(each.isPreDefined);
            EXPECT_EQ(each.size, app().state().dotsNumSize);
            ids.push_back(each.id);
        }
        return ids;
    };
    // Drops earlier sounds, so that the check after the tap shows the page itself plays none.
    takeSounds();
    tapOn({.id = "level5"});
    EXPECT_EQ(chosen, std::vector{5});
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
    // All 13 are handed on, not just the one tapped, and "1-5.png" is at index 4 because the list
    // counts from 0.
    ASSERT_EQ(written().size(), 13u);
    EXPECT_EQ(written().front(), "1-1.png");
    EXPECT_EQ(written()[4], "1-5.png");

    // The labels count from 0 and the sizes in the ids from 1, so label 2 is Expert, whose ids
    // begin with "3-".
    tapOn({.text = app().i10l().getList("dotsRangeSize")[2]});
    wait(800ms);
    tapOn({.id = "level1"});
    EXPECT_EQ(chosen, (std::vector{5, 1}));
    EXPECT_EQ(app().state().dotsNumSize, SizeOption::Expert);
    ASSERT_EQ(written().size(), 13u);
    EXPECT_EQ(written().back(), "3-13.png");
}

}  // namespace
}  // namespace plimble
