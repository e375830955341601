/*
 * Tests the picture-sorting game from its plain rules up to whole sets played by touch. The rules
 * for dealing, for drawing recycling sets and for reading item lists are called directly, and the
 * scrolling scenery and the summary layout are checked without a game around them. The SortWords
 * fixture then enters the real scene through start(), which puts pack, zone and level into the
 * child's profile before the scene opens. There pictures are dragged into bins, a sorted set ends
 * in a summary, and the button of that summary deals the next set. Progress and coins are read
 * back from the profile.
 */
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "activities/words/lib/WordGamesData.h"
#include "activities/words/sorting/ActivitySortWords.h"
#include "activities/words/sorting/Parallax.h"
#include "activities/words/sorting/SortRules.h"
#include "activities/words/sorting/SortScenes.h"
#include "activities/words/sorting/SortSummary.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/json/Json.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "engine/storage/Storage.h"
#include "harness/AppTest.h"
#include "harness/players/WordsPlayer.h"

namespace plimble {
namespace {

constexpr const char* kPack = consts::SortWordsPackName;

TEST(SortRules, EachBinIsDealtItsOwnPicturesUpToTheCapOfTheScene) {
    struct Case {
        std::size_t slots, categories;
        int cap;
    };
    // In these rows the cap is the slots shared out among the bins, but six at most: 54 / 2 = 27
    // is cut to 6, 12 / 2 is just 6, 12 / 3 gives 4, and no slots give 0.
    for (const Case& c : std::vector<Case>{{54, 2, 6}, {54, 3, 6}, {12, 2, 6}, {12, 3, 4}, {0, 2, 0}}) {
        EXPECT_EQ(sorting::capPerCategory(c.slots, c.categories), c.cap) << c.slots << " slots, " << c.categories;
    }
    std::vector<SortItem> items;
    // Eight pictures each of b and s are more than the cap of four for 12 slots and three bins,
    // while m has a single one. That makes 4 + 4 + 1 = 9 deals: the places m cannot fill are not
    // handed to the other bins.
    for (int i = 0; i < 8; ++i) {
        items.push_back({.sort = "b", .file = "b" + std::to_string(i) + ".png"});
        items.push_back({.sort = "s", .file = "s" + std::to_string(i) + ".png"});
    }
    items.push_back({.sort = "m", .file = "m.png"});
    // The two fields of the third category differ in case. The deals carry the small m, the one
    // that matches the sort of the items.
    const std::vector<sorting::Deal> deals = sorting::dealSet(items, {{"b", "b"}, {"s", "s"}, {"M", "m"}}, 12);
    ASSERT_EQ(deals.size(), 9u) << "four each of b and s, and the one m";
    std::set<std::size_t> slots;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_EQ(items[deals[i].item].sort, deals[i].category);
        // The set swallows repeats, so it ends up smaller than the deals if two pictures share a
        // slot.
        slots.insert(deals[i].slot);
    }
    EXPECT_EQ(slots.size(), deals.size()) << "each on a slot of its own";
    EXPECT_EQ(deals.front().item, 0u) << "the first of the list first";
    EXPECT_EQ(deals.back().category, "m");
}

TEST(SortRules, RecyclingHasTwoBinsUntilTheChildHasAnsweredEnoughThenTwoOrThreeInTableOrder) {
    Random random(11, true);
    std::set<std::size_t> sizes;
    // Gives the place of a name in wasteCategories, so that two categories of a set can be
    // compared by table order. A name missing from the table would give the table's size.
    const auto order = [](const std::string& name) {
        return std::ranges::find(sorting::wasteCategories, name, &WasteCategory::name) -
               sorting::wasteCategories.begin();
    };
    // The draw is random, so it is repeated 200 times with a fixed seed; both sizes have to turn
    // up in that many draws.
    for (int i = 0; i < 200; ++i) {
        // 119 and 120 stand on either side of the limit: up to the first there are two bins, and
        // from the second on there may be three.
        EXPECT_EQ(sorting::drawWasteSet(random, 119).size(), 2u);
        const SortSet set = sorting::drawWasteSet(random, 120);
        sizes.insert(set.size());
        for (std::size_t k = 1; k < set.size(); ++k) EXPECT_LT(order(set[k - 1].sort), order(set[k].sort));
        for (const SortCategory& category : set) EXPECT_EQ(category.letter, category.sort);
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3}));
}

TEST(SortRules, AnItemListNamesNoFileOutsideItsPack) {
    const Json list = Json::parse(R"([
        {"sort": "Glass", "file": "glass2.png", "width": 200, "height": 200, "audio": "glass2.mp3", "name": "jar"},
        {"sort": "Glass", "file": "../../../../etc/passwd", "width": 1, "height": 1},
        {"sort": "..", "file": "x.png", "width": 1, "height": 1},
        {"sort": "Metal", "file": "a/b.png", "width": 1, "height": 1},
        {"sort": "Metal", "file": "can.png", "width": 1, "height": 1, "audio": "../../../sound/x.mp3"},
        {"sort": "b", "file": "bear.png", "width": 300, "height": 280}
    ])");
    // Two of the six entries remain. The others are refused for a file that climbs out of the
    // folder, a sort of two dots, a file in a subfolder, and an audio path that climbs out. One
    // bad field costs the whole entry: can.png would do by itself, but its audio does not.
    const std::vector<SortItem> items = sorting::readItems(list);
    ASSERT_EQ(items.size(), 2u);
    // The first item has a name of its own. The second has none, so it is called after its file
    // without the extension: bear.png gives bear.
    EXPECT_EQ(sorting::itemName(items[0]), "jar");
    EXPECT_EQ(sorting::itemName(items[1]), "bear");
    EXPECT_EQ(sorting::zoneNumber("pack3"), 3);
    // A pack name without a number counts as zone 1.
    EXPECT_EQ(sorting::zoneNumber("pack"), 1);
}

class Parallax : public AppTest {
protected:
    // Builds the scenery in a blank scene. With repeated left at None the scrolling has two ends,
    // which the first test below relies on; the tiled test asks for Horizontal instead.
    Ref<ParallaxScene> scene(double width, Tiling repeated = Tiling::None) {
        return blankScene().view()->add<ParallaxScene>(
            app(), ParallaxOptions{.width = width, .height = 742, .bottom = 742, .repeated = repeated});
    }
};

TEST_F(Parallax, TheBaseLayerStaysWithinTheSceneAndLayersFollowAtTheirSpeeds) {
    const double screen = app().state().screenFullW;
    // Three screens wide leaves two to scroll, so the prop runs from 0 at the left end to -2 *
    // screen at the right.
    const auto parallax = scene(screen * 3);
    const Ref<Group> nearGroup = parallax->newLayer({.width = 400, .height = 300, .bottom = 742, .speed = 1}).group;
    const Ref<Group> farGroup = parallax->newLayer({.width = 400, .height = 300, .bottom = 742, .speed = 0.5}).group;
    const auto object = parallax->add();
    parallax->insertObj(object);
    // move() takes a distance, not a position. The near layer follows at full speed and the far
    // one at half, so a shift of one screen moves it by half a screen.
    parallax->move(-screen);
    EXPECT_DOUBLE_EQ(parallax->prop()->x(), -screen);
    EXPECT_DOUBLE_EQ(nearGroup->x(), -screen);
    EXPECT_DOUBLE_EQ(farGroup->x(), -screen / 2);
    parallax->move(-5 * screen);
    EXPECT_DOUBLE_EQ(parallax->prop()->x(), -2 * screen) << "stops at its right end";
    parallax->move(10 * screen);
    EXPECT_DOUBLE_EQ(parallax->prop()->x(), 0) << "and at its left";
    // The prop is moved here without move(), so the layers are left behind. A move by nothing then
    // brings them into line with it: 0.5 * -300 = -150.
    parallax->prop()->setX(-300);
    parallax->move(0, 0);
    EXPECT_DOUBLE_EQ(farGroup->x(), -150);
    // Later layers lie behind earlier ones, and what is put in lies in front of them all.
    const auto& children = parallax->children();
    EXPECT_LT(*parallax->indexOf(farGroup), *parallax->indexOf(nearGroup));
    EXPECT_EQ(children.back(), Ref<>{parallax->prop()});
    EXPECT_EQ(object->parent(), parallax->prop().get());
}

TEST_F(Parallax, ATiledLayerKeepsTheScreenCoveredWhicheverWayItScrolls) {
    const AppState& state = app().state();
    const auto parallax = scene(state.screenFullW * 3, Tiling::Horizontal);
    const ParallaxLayer& layer =
        parallax->newLayer({.width = 300, .height = 200, .top = 100, .speed = 0.75, .repeated = Tiling::Horizontal});
    const auto covered = [&] {
        // The starting values lie far outside the screen on the wrong sides, so the first column
        // replaces both. What is compared with the edges of the screen is the leftmost and
        // rightmost reach of the columns, taken from the first tile of each.
        double left = 1e9, right = -1e9;
        for (const auto& column : layer.columns) {
            const Bounds bounds = column.front()->bounds();
            left = std::min(left, bounds.left);
            right = std::max(right, bounds.right);
        }
        return left <= state.sceneOriginX && right >= state.maxContentFullX;
    };
    // A hundred steps ask for 13,000 units one way and then 17,000 back, so the scroll also passes
    // its starting point. At speed 0.75 a step shifts the layer by 97.5 or 127.5 units, less than
    // half of a tile 300 wide, and coverage is checked after every step.
    for (const double step : {-130.0, 170.0}) {
        for (int i = 0; i < 100; ++i) {
            parallax->move(step);
            ASSERT_TRUE(covered()) << "after " << i + 1 << " steps of " << step;
        }
    }
}

// Adds nothing to AppTest; it gives the layout test a suite name of its own.
class SortSummaryLayout : public AppTest {};

TEST_F(SortSummaryLayout, EveryPictureAndItsNameStayInItsPanelClearOfTheLabelsAndTheButton) {
    for (const Size window : {Size{1024, 742}, Size{1920, 1080}}) {
        // Set before start(), so that the app comes up with this window and the layout is worked
        // out for it.
        options.size = window;
        start();
        for (const bool recycling : {false, true}) {
            for (const std::vector<std::size_t>& counts :
                 std::vector<std::vector<std::size_t>>{{6, 6}, {6, 3}, {6, 6, 6}, {4, 4, 4}}) {
                SCOPED_TRACE(testing::Message() << window.width << " wide, " << counts.size() << " bins of "
                                                << counts.front() << (recycling ? ", recycling" : ""));
                const SummaryLayout layout = sortSummaryView::layout(app(), counts, recycling);
                ASSERT_EQ(layout.places.size(), counts.size());
                // The button's y is its centre and y grows downwards, so its top edge lies half
                // its height above.
                const double buttonTop = layout.button.y - layout.buttonSize.height / 2;
                for (std::size_t k = 0; k < counts.size(); ++k) {
                    ASSERT_EQ(layout.places[k].size(), counts[k]);
                    // Two bins have a panel each; three bins share the first panel as rows.
                    const Bounds& panel = layout.panels[counts.size() == 2 ? k : 0].bounds;
                    for (std::size_t i = 0; i < counts[k]; ++i) {
                        const Vec2 at = layout.places[k][i];
                        EXPECT_TRUE(panel.contains(at)) << "picture " << i;
                        // The caption hangs captionBelow under the picture's centre, and a further
                        // 25 units have to fit between it and the button.
                        EXPECT_LT(at.y + layout.captionBelow + 25, buttonTop) << "name " << i;
                        if (counts.size() == 3) {
                            // Allows 60 units on either side for the picture and the label, so
                            // their centres have to be more than 120 apart.
                            EXPECT_GT(at.x - 60, layout.labels[k].x + 60) << "picture " << i;
                        }
                    }
                    // Two panels show lines of three; three rows one line each.
                    if (counts.size() == 2 && counts[k] == 6) {
                        // Pictures 0 to 2 share the first line, and picture 3 starts the second
                        // one straight below picture 0.
                        EXPECT_EQ(layout.places[k][0].y, layout.places[k][2].y);
                        EXPECT_LT(layout.places[k][2].y, layout.places[k][3].y);
                        EXPECT_EQ(layout.places[k][0].x, layout.places[k][3].x);
                    }
                    if (counts.size() == 3) {
                        EXPECT_EQ(layout.places[k].front().y, layout.places[k].back().y);
                    }
                }
            }
        }
    }
}

class SortWords : public AppTest {
protected:
    // Null while another scene is current. start() and the tests that go back wait on that;
    // elsewhere the activity must be showing.
    ActivitySortWords* game() { return dynamic_cast<ActivitySortWords*>(engine().scenes().current()); }
    // Makes kPack the current pack as a side effect, because readPackFile() is given no pack name
    // and works on the current one. Zones count from 1 here and the levels array from 0, hence the
    // subtraction.
    int setsIn(int zone) {
        app().packManager().SetCurrentPackName(kPack);
        return static_cast<int>(
            app().packManager().readPackFile()["levels"].items()[static_cast<std::size_t>(zone - 1)].items().size());
    }
    /// As the zone page and the level page would: the zone, then the level within it.
    void start(const std::string& pack, int zone, int level) {
        const Scene* before = engine().scenes().current();
        // The order matters: the pack is downloaded and made current before its pack_type is read
        // for SetActivity(), and the profile holds zone and level before StartGame() opens the
        // scene.
        driver().download(pack);
        ASSERT_TRUE(app().packManager().SetCurrentPackName(pack));
        Character& child = app().character();
        child.SetActivity(pack, app().packManager().GetCurrentPackData()->pack_type, app().state().currentGameType);
        child.SetZone(Zone::subPack(zone));
        child.SetLevel(level);
        ASSERT_TRUE(app().navigation().StartGame(app().navigation().getMainScreenName()));
        driver().step();
        // A new scene is not enough; the helper returns once that scene is ready to sort, so that
        // callers can drag at once.
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before && game()->sorting(); }, 10s))
            << "is in " << sceneName();
    }
    // Asks about the word pack unless told otherwise; for a recycling set the pack has to be
    // named.
    bool completed(int set, const std::string& pack = kPack) { return app().character().IsCompletedItem(set, pack); }
};

TEST_F(SortWords, EachZoneSortsItsSetByTouchInItsOwnSceneMarksItAndDealsTheNext) {
    // Local to this test, where it hides the app's own Zone type that start() uses.
    struct Zone {
        int kind;
        const char* background;
        std::size_t slots;
    };
    const std::vector<Zone> zones{
        {1, "storeBackground", 54}, {2, "skyBackground", 12}, {3, "bg_sky", 12}, {4, "storeBackground", 54}};
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE(testing::Message() << "zone " << zone);
        const Zone& expected = zones[static_cast<std::size_t>(zone - 1)];
        ASSERT_NO_FATAL_FAILURE(start(kPack, zone, 1));
        ActivitySortWords& sorting = *game();
        EXPECT_EQ(sorting.sceneKind(), expected.kind);
        EXPECT_TRUE(find({.asset = expected.background}));
        const std::size_t bins = sorting.currentSet().size();
        ASSERT_EQ(sorting.bins().size(), bins);
        const double cx = app().state().center.x;
        // Once the scaled offset of 30 is taken off, the second bin stands at the centre of the
        // screen and the first one 300 units to its left.
        EXPECT_DOUBLE_EQ(sorting.bins()[0].center.x - wordGamesData::scaled(30), cx - 300);
        EXPECT_DOUBLE_EQ(sorting.bins()[1].center.x - wordGamesData::scaled(30), cx);
        const int cap = sorting::capPerCategory(expected.slots, bins);
        EXPECT_EQ(sorting.pictures().size(), static_cast<std::size_t>(cap) * bins);
        const std::size_t fillers = findAll({.id = "filler"}).size();
        // In the scenes with 54 slots the places without a picture are filled: two bins of six
        // leave 54 - 12 = 42 fillers. The scenes with 12 slots have none.
        EXPECT_EQ(fillers, expected.kind == 1 || expected.kind == 4 ? 54 - sorting.pictures().size() : 0u);
        // A bin says its sound: a letter's, or the blend's.
        takeSounds();
        tap(sorting.bins()[0].group);
        EXPECT_THAT(takeSounds(), testing::Contains(sorting.bins()[0].letter));
        // Coins are compared as a difference, because the earlier zones of this loop have already
        // paid into the same profile. A picture brings three, so a set of twelve brings 36.
        const int starsBefore = app().character().GetCurrent().coins;
        ASSERT_NO_FATAL_FAILURE(players::sortSet(*this));
        EXPECT_TRUE(completed(1));
        // No empty card is left on the shelf.
        for (const DealtPicture& picture : sorting.pictures()) {
            ASSERT_TRUE(picture.backdrop);
            EXPECT_EQ(picture.backdrop->alpha(), 0) << picture.tile->name;
        }
        EXPECT_EQ(sorting.score()->getScore().correctCount, static_cast<int>(sorting.pictures().size()));
        EXPECT_EQ(app().character().GetCurrent().coins - starsBefore, 3 * static_cast<int>(sorting.pictures().size()));
        EXPECT_EQ(findAll({.id = "caption"}).size(), sorting.pictures().size());
        ASSERT_NO_FATAL_FAILURE(players::moreSorts(*this));
        // The same scene object carries on with the next set, so the reference taken at the start
        // of the round still holds.
        EXPECT_EQ(sorting.setIndex(), 2);
        EXPECT_EQ(app().character().GetLevelID().number(), 2) << "the next visit starts at the next set";
        EXPECT_FALSE(find({.id = "caption"}));
        // The scenery is back at its left end, wherever the sorting had scrolled it.
        EXPECT_EQ(sorting.scenery()->prop()->x(), 0);
        pressBack();
        ASSERT_TRUE(waitUntil([&] { return !game(); }, 5s));
    }
}

TEST_F(SortWords, TheLastTwoPicturesSortedTogetherEndTheSetOnceAndTheSetsComeRound) {
    // Sets count from 1, so the number of sets is also the number of the last one, the one from
    // which the game has to come round.
    const int sets = setsIn(1);
    ASSERT_NO_FATAL_FAILURE(start(kPack, 1, sets));
    ActivitySortWords& sorting = *game();
    EXPECT_EQ(sorting.setIndex(), sets);
    // All but two, then those two within a moment of each other: two that are in sight at the start.
    const std::vector<DealtPicture>& pictures = sorting.pictures();
    const AppState& state = app().state();
    // A bin's centre is used as a point on the screen whatever the scroll, while a picture has to
    // be asked for its position through toScreen(). Without a matching bin the result is the
    // origin, and the check for matched after the drop then fails.
    const auto binOf = [&](std::size_t i) {
        for (const SortBin& bin : sorting.bins()) {
            if (bin.letter == pictures[i].beginningletter) return bin.center;
        }
        return Vec2{};
    };
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts by the distance from the centre of the screen, negated so that the farthest come
    // first. The two nearest end up last and are kept for the double drop. The distances are those
    // at the start, before the first drag scrolls the scene.
    std::ranges::sort(order, {},
                      [&](std::size_t i) { return -std::abs(pictures[i].tile->toScreen().x - state.center.x); });
    const Vec2 high{state.center.x, state.sceneOriginY + 30};
    // Written as k + 2 < size rather than with a subtraction, which would wrap round for fewer
    // than two pictures.
    for (std::size_t k = 0; k + 2 < order.size(); ++k) {
        const std::size_t i = order[k];
        players::reach(*this, pictures[i].tile);
        drag(pictures[i].tile, binOf(i), 200ms);
        wait(800ms);
        ASSERT_TRUE(pictures[i].matched);
    }
    // The sorting has scrolled the scene along. Five drags of 600 units to the right, close to the
    // top edge, bring it back to the left end, where the two pictures that were kept are in sight
    // again.
    for (int back = 0; back < 5; ++back) driver().drag(high - Vec2{300, 0}, high + Vec2{300, 0}, 700ms);
    wait(500ms);
    for (std::size_t k = order.size() - 2; k < order.size(); ++k) {
        const std::size_t i = order[k];
        // Read inside the loop, after the scene has been scrolled back, so that the finger comes
        // down where the picture is now.
        const Vec2 from = pictures[i].tile->toScreen();
        const Vec2 to = binOf(i);
        // Set straight down over its bin, as a quick finger would.
        engine().input().fingerDown(1, from);
        driver().step();
        engine().input().fingerMoved(1, to);
        driver().step();
        engine().input().fingerUp(1, to);
        driver().step();
        ASSERT_TRUE(pictures[i].matched);
    }
    ASSERT_TRUE(waitFor({.id = "moreSorts"}, 5s));
    // Gives a second ending time to appear before the endings and buttons are counted.
    wait(3s);
    EXPECT_EQ(sorting.setsEnded(), 1);
    EXPECT_EQ(findAll({.id = "moreSorts"}).size(), 1u);
    EXPECT_EQ(findAll({.id = "rect1"}).size(), 1u);
    EXPECT_TRUE(completed(sets));
    // The button answers one tap, and the last set comes round to the first.
    const Ref<> button = find({.id = "moreSorts"});
    tap(button);
    tap(button);
    ASSERT_TRUE(waitUntil([&] { return sorting.sorting(); }, 3s));
    // Waits a moment longer before the index is read: if both taps had counted, the game would be
    // on set 2 rather than set 1.
    wait(1s);
    EXPECT_EQ(sorting.setIndex(), 1);
    EXPECT_EQ(app().character().GetLevelID().number(), 1);
}

TEST_F(SortWords, DropsAreJudgedWhereverTheSceneHasScrolledAndAFlingBouncesOffTheEnd) {
    ASSERT_NO_FATAL_FAILURE(start(kPack, 1, 1));
    ActivitySortWords& sorting = *game();
    const AppState& state = app().state();
    const Ref<Group> prop = sorting.scenery()->prop();
    // Nothing is dragged until the instruction and the opening glide are over, so the fling below
    // starts from a known place, -60.
    ASSERT_TRUE(waitUntil([&] { return !sorting.instructing(); }, 20s)) << "the instruction does not end";
    wait(1s);
    EXPECT_DOUBLE_EQ(prop->x(), -60) << "the opening glide shows that the scene scrolls";
    // A fling towards the left end stops there, swings back and settles.
    const Vec2 high{state.center.x - 250, state.sceneOriginY + 30};
    // The lowest x is gathered after the drag has ended, so the -60 found here is the far point of
    // the swing back and not the place where the fling began. The scene then settles at -40.
    double least = 0;
    driver().drag(high, high + Vec2{500, 0}, 150ms);
    for (int frame = 0; frame < 60; ++frame) {
        driver().step();
        least = std::min(least, prop->x());
    }
    EXPECT_DOUBLE_EQ(prop->x(), -40);
    EXPECT_NEAR(least, -60, 1);
    // Far along the scene, a tap is no wrong answer, a short drop none either, and a long one is.
    driver().drag(high + Vec2{500, 0}, high, 700ms);
    driver().drag(high + Vec2{500, 0}, high, 700ms);
    wait(500ms);
    ASSERT_LT(prop->x(), -500);
    // Points into the game's own list, so matched can be read through it after the drop. It relies
    // on that list staying as it is meanwhile.
    const DealtPicture* seen = nullptr;
    for (const DealtPicture& picture : sorting.pictures()) {
        const double x = picture.tile->toScreen().x;
        // At least 200 units in from both sides and above 500, so the finger has room for its
        // drags. The loop does not stop at the first match, so the last picture that fits is used.
        if (x > state.sceneOriginX + 200 && x < state.maxContentFullX - 200 && picture.tile->toScreen().y < 500) {
            seen = &picture;
        }
    }
    ASSERT_TRUE(seen) << "no picture in sight";
    const Ref<WordTile> tile = seen->tile;
    const int coins = app().character().GetCurrent().coins;
    tap(tile);
    wait(1s);
    drag(tile, tile->toScreen() + Vec2{0, -150}, 300ms);
    wait(1s);
    EXPECT_DOUBLE_EQ(tile->x(), tile->origX) << "it glides home";
    // Begins as a copy of the first bin and is replaced by the one whose letter belongs to the
    // picture.
    SortBin bin = sorting.bins().front();
    for (const SortBin& each : sorting.bins()) {
        if (each.letter == seen->beginningletter) bin = each;
    }
    drag(tile, bin.center, 300ms);
    ASSERT_TRUE(waitUntil([&] { return seen->matched; }, 2s));
    EXPECT_EQ(app().character().GetCurrent().coins - coins, 3) << "neither the tap nor the short drop was wrong";
    wait(1s);
    EXPECT_TRUE(bin.backCopy->alpha() > 0) << "the picture lies inside its bin";
    // The dropped picture has left the scrolling scenery for the parent of the bins, so its place
    // in the drawing order can be compared with theirs.
    EXPECT_EQ(tile->parent(), bin.group->parent());
    // Within one parent a lower index is drawn further back, so the front of the bin covers the
    // picture.
    EXPECT_LT(*bin.group->parent()->indexOf(tile), *bin.group->parent()->indexOf(bin.group));
}

TEST_F(SortWords, TheRecyclingPackDownloadsAndPlaysAtItsOwnLevel) {
    // Another pack's level is current beforehand.
    ASSERT_NO_FATAL_FAILURE(start(kPack, 1, 3));
    pressBack();
    ASSERT_TRUE(waitUntil([&] { return !game(); }, 5s));
    ASSERT_NO_FATAL_FAILURE(start(sorting::kWastePack, 1, 1));
    ActivitySortWords& sorting = *game();
    EXPECT_TRUE(sorting.recycling());
    EXPECT_EQ(sorting.bins().size(), 2u);
    // Which of the three scenes comes up is left open here, so a range is checked instead of a
    // number.
    EXPECT_GE(sorting.sceneKind(), 1);
    EXPECT_LE(sorting.sceneKind(), 3);
    EXPECT_EQ(findAll({.id = "label"}).size(), 2u);
    takeSounds();
    tap(sorting.bins()[1].group);
    EXPECT_THAT(takeSounds(), testing::Contains(sorting.bins()[1].letter)) << "each bin names its kind of waste";
    ASSERT_NO_FATAL_FAILURE(players::sortSet(*this, 1));
    // The word pack was left at level 3. The set sorted here has to be marked as number 1 under
    // the recycling pack, and a 3 in either pack would mean that the old level had slipped in.
    EXPECT_TRUE(completed(1, sorting::kWastePack));
    EXPECT_FALSE(completed(3, sorting::kWastePack));
    EXPECT_FALSE(completed(3)) << "the word pack's set was never sorted";
    for (const Ref<>& caption : findAll({.id = "caption"})) EXPECT_FALSE(caption->describe().text->empty());
    ASSERT_NO_FATAL_FAILURE(players::moreSorts(*this));
    // The pack goes with its folder, its clips included.
    pressBack();
    ASSERT_TRUE(waitUntil([&] { return !game(); }, 5s));
    wait(1s);
    // Removed after the game has closed and a second has passed, so the pack is no longer being
    // played when its folder goes.
    EXPECT_TRUE(app().packManager().removeRemotePackFromDevice(sorting::kWastePack));
    EXPECT_FALSE(engine().storage().exists(app().packManager().packFolder(sorting::kWastePack) / "sound"));
}

}  // namespace
}  // namespace plimble
