/*
 * Works the parts that menus are made of: option rows, the puzzle size slider, two drop-down
 * menus, the promo tile, the moving landscape and the review question. Tests build a part on a
 * blank scene, tap it by its visible text or id, and check the app state it writes to or the
 * callbacks it makes. `count` only tallies, while `select` keeps the chosen indices in order, so
 * repeated or extra reports show up.
 */
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "app/saves/User.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/Alerts.h"
#include "harness/AppTest.h"
#include "toolkit/Button.h"
#include "toolkit/Controls.h"
#include "toolkit/Texts.h"
#include "toolkit/menus/ExpandingDropMenu.h"
#include "toolkit/menus/Landscape.h"
#include "toolkit/menus/LangDropMenu.h"
#include "toolkit/menus/OptionRows.h"
#include "toolkit/menus/PromoButton.h"
#include "toolkit/menus/ReviewCheck.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class MenuTest : public AppTest {
protected:
    // Looks the caption up in the current language, so the tests need not repeat the wording.
    void tapItem(std::string_view list, int position) { tapOn({.text = app().i10l().getListItem(list, position)}); }

    /// Opens a drop-down menu and chooses from it.
    void choose(const Ref<>& button, std::string_view text) {
        tap(button);
        // Lets the menu finish opening before its entry is tapped; the wait after the tap does the
        // same for closing.
        wait(600ms);
        tapOn({.text = text});
        wait(600ms);
    }

    TrackedScene& scene = blankScene();
    AppState& state = app().state();
    int changes = 0;
    Callback count = [this] { ++changes; };
    std::vector<int> selected;
    std::function<void(int)> select = [this](int index) { selected.push_back(index); };
};

TEST_F(MenuTest, OptionRowsWriteThroughAndTellOfWhatChangesTheLevels) {
    state.mazeSize = SizeOption::Expert;
    const auto maze = utilsUI::createMazeOptions(app(), scene.view(), count).at(512, 100);
    // The row must start from the state it finds. Expert is the first segment here and Starter the
    // third.
    EXPECT_EQ(maze->children().back().as<SegmentedControl>()->selected(), 1);
    tapItem("mazeSize", 3);
    EXPECT_EQ(state.mazeSize, SizeOption::Starter);

    utilsUI::createTraceABCOptions(app(), scene.view(), count).at(512, 200);
    tapItem("abcOptions", 2);
    EXPECT_EQ(state.abcOption, ABCOption::SmallLetters);
    EXPECT_EQ(changes, 2);

    utilsUI::createDotsOptions(app(), scene.view(), count).at(512, 300);
    tapItem("seqMode", 2);
    EXPECT_EQ(state.seqMode, SeqMode::EnABC);
    // The kind of sequence is stored without a call, while the range of dots below both stores and
    // calls.
    EXPECT_EQ(changes, 2);
    // In this row Expert comes third, the reverse of the maze row.
    tapItem("dotsRangeSize", 3);
    EXPECT_EQ(state.dotsNumSize, SizeOption::Expert);
    EXPECT_EQ(changes, 3);
}

TEST_F(MenuTest, OptionsKeepClearOfTheirNeighboursInEveryLanguage) {
    // Languages are numbered from 1, so the last index equals the size of the list.
    for (int language = 1; language <= std::ssize(app().i10l().supportLangs()); ++language) {
        app().i10l().userSetLanguage(language);
        wait(50ms);
        for (const bool dyslexic : {false, true}) {
            SCOPED_TRACE(app().i10l().currentLanguage() + (dyslexic ? " dyslexic" : ""));
            setDyslexicFont(app(), dyslexic);
            for (const auto create : {utilsUI::createMazeOptions, utilsUI::createDotsOptions}) {
                const Bounds row = create(app(), scene.view(), {}).at(512, 50)->bounds();
                // The row is centred on 512 and may reach 412 to either side.
                EXPECT_TRUE((Bounds{100, 0, 924, 100}.contains(row)));
            }
            const auto slider = utilsUI::createPuzzleSizeSlider(app(), scene.view()).at(1048, 60);
            // Skips the slider's first child and holds the remaining parts to the space right of x
            // 614.
            for (const Ref<>& part : std::span{slider->children()}.subspan(1)) {
                EXPECT_TRUE((Bounds{614, 0, 1024, 140}.contains(part->bounds())));
            }
            // Clears the view so that parts do not pile up from one round to the next.
            scene.view()->removeChildren();
        }
    }
}

TEST_F(MenuTest, TheSliderSetsTheSizeOfTheNextPicture) {
    // Starts from Range so that the switch to Exact at the end can only come from using the
    // slider.
    app().character().SetDiffType(DifficultyType::Range);
    utilsUI::createPuzzleSizeSlider(app(), scene.view()).at(900, 100);
    const auto slider = find({.id = "puzzleSize"}).as<SliderControl>()->slider();
    EXPECT_EQ(slider->value(), 25);

    const Bounds track = slider->bounds();
    // The ends of the track stand for sizes 1 and 9 and its middle for 5. Staying 1 inside each
    // end keeps the finger on the track.
    const std::tuple<double, int, const char*> cases[]{
        {track.center().x, 5, "12"}, {track.left + 1, 1, "2"}, {track.right - 1, 9, "30"}};
    for (const auto& [x, sizeId, pieces] : cases) {
        drag(slider, {x, track.center().y});
        EXPECT_EQ(app().character().GetDiffId(), sizeId);
        EXPECT_TRUE(find({.text = pieces}));
    }
    EXPECT_EQ(app().character().GetDiffType(), DifficultyType::Exact);
}

TEST_F(MenuTest, TheLevelMenuChangesLevelOnlyWhenTheActivityAllows) {
    constexpr std::array kLevels{1, 2, 3, 4, 5, 6};
    bool allowed = false;
    // canReset holds `allowed` by reference, so the test can change the answer after the menu is
    // built.
    const auto menu = scene.view()->add<ExpandingDropMenu>(ExpandingDropMenuOptions{.levels = kLevels,
                                                                                    .currentIndex = 2,
                                                                                    .topRight{1024, 0},
                                                                                    .canReset = [&] { return allowed; },
                                                                                    .onSelect = select});
    // The menu reports its starting level as soon as it is created.
    EXPECT_THAT(selected, ElementsAre(2));

    // Refused, because `allowed` is still false. The next choice is allowed but names the level
    // already set, so it is not reported either.
    choose(menu->collapseView(), "1-5");
    allowed = true;
    choose(menu->collapseView(), "1-10");
    EXPECT_THAT(selected, ElementsAre(2));
    EXPECT_FALSE(menu->expandView());

    choose(menu->collapseView(), "1-1000");
    EXPECT_THAT(selected, ElementsAre(2, 6));
    EXPECT_EQ(menu->collapseView()->text()->text(), "1-1000");

    // Leaves the menu open while the scene changes; its board must go too.
    tap(menu->collapseView());
    blankScene();
    EXPECT_FALSE(find({.asset = "pinboard"}));
}

TEST_F(MenuTest, TheGridIsModalAndReportsAnyChoiceOnce) {
    // Lies under the menu and would count a tap that slipped past it.
    scene.view()->add<Rect>(state.visible())->whenTapped(count);
    const auto menu = scene.view()->add<LangDropMenu>(
        LangDropMenuOptions{.entries{"One", "Two", "Three", "Four"}, .topRight{1012, 12}, .onSelect = select});
    choose(menu->collapseView(), "One");

    tap(menu->collapseView());
    wait(600ms);
    // Four stands directly below One, so the grid has three columns and a second row 104 further
    // down.
    EXPECT_EQ(find({.text = "Four"})->toScreen() - find({.text = "One"})->toScreen(), Vec2(0, 104));
    // A tap beside the grid neither closes it nor reaches the scene.
    tap(Vec2{20, 700});
    tapOn({.text = "Four"});
    // Comes while the menu is closing after Four, so it must not be reported.
    tapOn({.text = "Three"});
    wait(600ms);
    EXPECT_THAT(selected, ElementsAre(1, 4));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(menu->expandView());
}

TEST_F(MenuTest, APromoTileShowsAnyCaptionAndAnswersATap) {
    utilsUI::createMenuPromoButton(app(), scene.view(), {.image = "Colors", .textKey = "Not a key", .onTap = count})
        .at(300, 300);
    // A key without a translation is shown as it is.
    EXPECT_TRUE(find({.text = "Not a key"}));
    EXPECT_DOUBLE_EQ(find({.asset = "Colors"})->contentHeight(), 152);
    tapOn({.asset = "Colors"});
    EXPECT_EQ(changes, 1);
}

TEST_F(MenuTest, TheLandscapeKeepsItsCloudsAndItsMascotComingBack) {
    // The returned callback advances the landscape by one frame, so the loop below can run 2000
    // frames without waiting.
    const Callback update = utilsUI::createBackground(scene, {scene.view()->add(), scene.view()->add()});
    EXPECT_DOUBLE_EQ(find({.asset = "sun"})->x(), 0.6 * 1024);
    const Ref<> mascot = find({.asset = "zubo"});
    const Ref<> cloud = find({.asset = "cloud4"});
    int crossings = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        const bool wasLeft = mascot->x() < 512;
        update();
        // Adds 1 whenever the mascot changes sides of the middle, 512, in either direction.
        crossings += wasLeft != (mascot->x() < 512);
    }
    EXPECT_EQ(crossings, 4);
    EXPECT_LT(cloud->x(), 512);
}

TEST_F(MenuTest, ARatingIsAskedForEveryTenthPlayAndOnceARun) {
    // Returns whether the question was showing. Choice 2 closes it, so the next call starts
    // without an open alert.
    const auto asks = [this](int playCount, ReviewResponse response) {
        app().user().playCount = playCount;
        state.askReviewResponse = response;
        utilsUI::checkReview(app());
        return engine().alerts().answer(2);
    };
    // The order matters: 21 is no multiple of ten and the second player has already agreed, so
    // neither uses up the one question of this run. The third call does, and the same input then
    // gets none.
    EXPECT_FALSE(asks(21, ReviewResponse::Delay));
    EXPECT_FALSE(asks(20, ReviewResponse::Agree));
    EXPECT_TRUE(asks(20, ReviewResponse::Delay));
    EXPECT_FALSE(asks(20, ReviewResponse::Delay));
}

}  // namespace
}  // namespace plimble
