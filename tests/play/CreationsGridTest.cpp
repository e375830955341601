/*
 * Lays out plain cards in a creations grid on a blank scene and works it with taps and raw finger
 * events. The grid reports through three callbacks, which the fixture turns into lists of id and
 * place, and the sounds taken since the last look tell what else it did. The tests go from the
 * layout of a page through swipes and buttons to erasing, where places, pages and dots all have to
 * follow the shrinking list.
 */
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "play/levels/MyCreationsItemSelectView.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// How far a button's bounds may reach past the visible area and still pass as on the screen.
constexpr double kButtonMargin = 8;

// The lists of calls are not emptied by open(), so they run on if a test opens a second grid. Only
// the sounds start anew.
class CreationsGridTest : public AppTest {
protected:
    /// `count` plain cards with the ids "1", "2" and so on; those in `builtIn` are the app's own.
    Ref<CreationsGrid> open(const FileType& type, int count, int rows, std::vector<int> builtIn = {}) {
        TrackedScene& scene = blankScene();
        std::vector<GridItem> items;
        for (int i = 1; i <= count; ++i) {
            // Twice the cell's size, so that the grid has to scale it.
            const auto card = scene.view()->add<Rect>(Size{type.thumbWidth * 2, type.thumbHeight * 2}, kWhite);
            items.push_back({card, std::to_string(i), std::ranges::count(builtIn, i) > 0});
        }
        // Makes a callback that appends to the given list. It holds a reference, so the list must
        // still be there whenever the grid calls back, as the fixture's fields are.
        const auto record = [](std::vector<std::pair<std::string, int>>& calls) {
            return [&calls](const std::string& id, int index) { calls.emplace_back(id, index); };
        };
        grid = myCreationsItemSelectView::create(app(), std::move(items),
                                                 {.fileType = &type,
                                                  .parent = scene.view(),
                                                  .x = app().state().sceneX,
                                                  .y = app().state().center.y - 30,
                                                  .rows = rows,
                                                  .onSelect = record(selected),
                                                  .onEdit = record(edited),
                                                  .onErase = record(erased)});
        // Lets the grid settle, then drops the sounds made so far, so that a test hears only what
        // its own steps cause.
        wait(600ms);
        takeSounds();
        return grid;
    }
    FileTypes& types() { return app().consts().fileTypes; }
    Ref<Group> item(const std::string& id) { return find({.id = id}).as<Group>(); }
    // Looks among the item's direct children and gives an empty reference if there is no such
    // button, which is how the tests show its absence. The item itself must exist.
    Ref<> button(const std::string& id, const char* which) {
        for (const Ref<>& part : item(id)->children())
            if (part->id() == which) return part;
        return {};
    }
    /// Its picture.
    bool isOnScreen(const std::string& id) {
        // The picture is the item's first child. Buttons are left out of account, and an item that
        // has been erased counts as not on the screen.
        return item(id) && app().state().visible().contains(item(id)->children().front()->bounds());
    }
    // One for each page, but none at all when everything fits on a single page.
    std::size_t pageDots() { return findAll({.asset = "stripPoint", .frame = 1}).size(); }
    /// A finger that comes down on the item and is lifted `dx` to the side.
    void slide(const std::string& id, double dx) {
        // The move goes half the way and the lift the whole, so the grid has to judge by where the
        // finger leaves. With a `dx` of 0 this is a plain tap. The wait at the end covers a page's
        // turning.
        const Vec2 from = item(id)->bounds().center();
        engine().input().fingerDown(1, from);
        wait(20ms);
        engine().input().fingerMoved(1, from + Vec2{dx / 2, 0});
        engine().input().fingerUp(1, from + Vec2{dx, 0});
        wait(600ms);
    }

    Ref<CreationsGrid> grid;
    std::vector<std::pair<std::string, int>> selected, edited, erased;
};

TEST_F(CreationsGridTest, ColumnsFollowTheScreenAndTheThumbnailAndFillTopToBottom) {
    struct Case {
        Size window;
        const char* type;
        int rows, columns;
    };
    for (const auto& [window, name, rows, columns] :
         {Case{{1024, 742}, "puzzleThumb", 2, 4}, Case{{1024, 742}, "mazeThumb", 2, 3},
          Case{{1024, 742}, "story", 1, 2}, Case{{1920, 1080}, "mazeThumb", 2, 4},
          Case{{1920, 1080}, "puzzleThumb", 2, 5}}) {
        SCOPED_TRACE(testing::Message() << name << " at " << window.width << "x" << window.height);
        // Set before start() so that the app comes up in this window. The file type is looked up
        // after it, from the app then running.
        options.size = window;
        start();
        // The std::string makes this compare the text; two plain character pointers would compare
        // addresses.
        const FileType& type = name == std::string{"puzzleThumb"} ? types().puzzleThumb
                               : name == std::string{"mazeThumb"} ? types().mazeThumb
                                                                  : types().story;
        const int perPage = rows * columns;
        // One item more than a page holds, to force a second page: 2 rows of 4 columns get 9
        // items, and "9" is the one out of sight.
        open(type, perPage + 1, rows);
        EXPECT_EQ(grid->columnsPerPage(), columns);
        EXPECT_EQ(pageDots(), 2u);
        // Every item of the first page is whole on the screen, with its buttons, and the next page's are beyond it.
        for (int i = 1; i <= perPage + 1; ++i) {
            const std::string id = std::to_string(i);
            EXPECT_EQ(isOnScreen(id), i <= perPage) << id;
            EXPECT_DOUBLE_EQ(item(id)->children().front()->bounds().width(), type.thumbWidth) << id;
        }
        // A button's ink lies well within its square.
        const Bounds inked = app().state().visible().grown(kButtonMargin);
        // The page's last item is in its bottom right corner and the first in its top left, so
        // these two cover the page's extremes.
        EXPECT_TRUE(inked.contains(button(std::to_string(perPage), "trash")->bounds()));
        EXPECT_TRUE(inked.contains(button("1", "edit")->bounds()));
        // With a single row, item 2 already starts the second column, so there is nothing below
        // item 1 to compare.
        if (rows > 1) {
            EXPECT_DOUBLE_EQ(item("2")->x(), item("1")->x());
            EXPECT_GT(item("2")->children().front()->bounds().top, item("1")->children().front()->bounds().bottom);
        }
        // The item after a full column heads the next one: with two rows, "3" stands level with
        // "1" and to its right.
        EXPECT_DOUBLE_EQ(item(std::to_string(rows + 1))->y(), item("1")->y());
        EXPECT_GT(item(std::to_string(rows + 1))->children().front()->bounds().left,
                  item("1")->children().front()->bounds().right);
    }
}

TEST_F(CreationsGridTest, ASwipeTurnsOnePageWithinTheStripAndAShorterTravelIsATap) {
    open(types().puzzleThumb, 9, 2);  // three pages of eight, eight and one
    // Nine items at eight to a page: "9" is alone on the second page.
    ASSERT_EQ(pageDots(), 2u);
    // A travel of 30 is just enough for a swipe, so this must not select the item either, though
    // there is no page to turn to.
    slide("1", 30);  // towards a page before the first
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_TRUE(isOnScreen("1"));

    slide("1", -30);
    EXPECT_EQ(grid->page(), 2);
    EXPECT_THAT(takeSounds(), ElementsAre("draw"));
    EXPECT_TRUE(isOnScreen("9"));
    slide("9", -60);  // past the last
    // Still the second page and no sound, and the list of choices stays empty: a swipe that leads
    // nowhere does not turn into a tap.
    EXPECT_EQ(grid->page(), 2);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_THAT(selected, IsEmpty());

    // A swipe that starts between the items turns the page too.
    const Vec2 between = item("9")->bounds().center() + Vec2{0, grid->items().front()->bounds().height()};
    // No move is sent in between, so the 40 from press to lift must be enough by itself.
    engine().input().fingerDown(1, between);
    engine().input().fingerUp(1, between + Vec2{40, 0});
    wait(600ms);
    EXPECT_EQ(grid->page(), 1);
    EXPECT_THAT(takeSounds(), ElementsAre("draw"));

    // One short of 30, so it is a tap. Places count from 1, hence "2" at 2.
    slide("2", -29);
    EXPECT_THAT(selected, ElementsAre(Pair("2", 2)));
    EXPECT_THAT(takeSounds(), ElementsAre("select2"));
    // One choice a grid; the edit buttons always answer.
    slide("3", 0);
    tap(button("3", "edit"));
    tap(button("3", "edit"));
    EXPECT_THAT(selected, ElementsAre(Pair("2", 2)));
    EXPECT_THAT(edited, ElementsAre(Pair("3", 3), Pair("3", 3)));
}

TEST_F(CreationsGridTest, BuiltInItemsHaveNoButtonsAndTheFileTypeDecidesTheRest) {
    // The first two are built in and the third is the user's own, so the same grid shows both
    // kinds side by side.
    open(types().mazePlayer, 3, 1, {1, 2});
    EXPECT_FALSE(button("1", "edit"));
    EXPECT_FALSE(button("1", "trash"));
    EXPECT_FALSE(button("3", "edit"));  // a figure can only be erased
    EXPECT_TRUE(button("3", "trash"));
    EXPECT_EQ(pageDots(), 0u);

    open(types().mazeThumb, 1, 2);
    EXPECT_TRUE(button("1", "edit"));
    EXPECT_TRUE(button("1", "trash"));
}

TEST_F(CreationsGridTest, ATrashedItemLeavesAtOnceSoThatASecondPressOrATapFindsTheNextOneRightly) {
    open(types().puzzleThumb, 5, 2);
    const Ref<> trash = button("2", "trash");
    // Kept as a point, because the second tap must land on this place whatever is there by then.
    const Vec2 at = trash->bounds().center();
    tap(at);
    tap(at);  // within the vanishing, on the same place
    // One press makes both sounds. A second pair would mean that item 3, which moves into the
    // place of item 2, had been trashed too.
    EXPECT_THAT(takeSounds(), ElementsAre("select2", "trash"));
    // The grid leaves the list at once but reports the erasing only when the vanishing is over.
    EXPECT_THAT(erased, IsEmpty());
    // The later items have already moved up one place.
    tap(item("4")->bounds().center());
    EXPECT_THAT(selected, ElementsAre(Pair("4", 3)));
    wait(400ms);
    // The place is the one the item had when it was pressed.
    EXPECT_THAT(erased, ElementsAre(Pair("2", 2)));
    EXPECT_FALSE(item("2"));
    // Item 3 now stands right below item 1, one row down, and a row is 1.4 times the thumbnail's
    // height.
    EXPECT_EQ(item("3")->position(), (item("1")->position() + Vec2{0, types().puzzleThumb.thumbHeight * 1.4}));
    tap(button("3", "edit"));
    EXPECT_THAT(edited, ElementsAre(Pair("3", 2)));
}

TEST_F(CreationsGridTest, ErasingTheLastPagesItemGoesBackAPageAndOnePageLeftHidesTheDots) {
    open(types().puzzleThumb, 17, 2);  // three pages
    ASSERT_EQ(pageDots(), 3u);
    // Each swipe starts on the first item of the page then shown, 1 and then 9, since an item off
    // the screen cannot be touched.
    slide("1", -40);
    slide("9", -40);
    ASSERT_EQ(grid->page(), 3);
    // Item 17 is alone on the third page, so erasing it leaves no such page to stand on.
    tap(button("17", "trash"));
    wait(600ms);
    EXPECT_EQ(grid->page(), 2);
    EXPECT_EQ(pageDots(), 2u);
    EXPECT_TRUE(isOnScreen("16"));

    tap(button("16", "trash"));
    wait(600ms);
    EXPECT_EQ(pageDots(), 2u);  // eight still fill the second page
    // Goes backwards from the end, so that the items still to be pressed keep their places. Once 9
    // has gone, the eight left fit on one page.
    for (int i = 15; i >= 9; --i) {
        tap(button(std::to_string(i), "trash"));
        wait(400ms);
    }
    wait(200ms);  // the strip slides back to the first page
    EXPECT_EQ(grid->page(), 1);
    EXPECT_EQ(pageDots(), 0u);
    // No wait between the presses this time: each comes while earlier items may still be
    // vanishing, and the count of 17 below shows that no report is lost.
    for (int i = 8; i >= 1; --i) tap(button(std::to_string(i), "trash"));
    wait(600ms);
    EXPECT_THAT(grid->items(), IsEmpty());
    EXPECT_EQ(erased.size(), 17u);
    EXPECT_EQ(erased.back(), (std::pair<std::string, int>{"1", 1}));
}

}  // namespace
}  // namespace plimble
