/*
 * Checks the dots activity from its small helpers up to whole games. The helper tests write level
 * files into the documents folder and call lineDrawerDots and bgManagerDots directly. The game
 * tests put their options into the app state, open a level through the driver and join dots with
 * simulated fingers. They then read the game's count, the scene's nodes by id, the overlay's name
 * and the sounds played. A test with levels of its own opens a pack level first, then writes its
 * files and refills availableMazes, where level n is the nth entry.
 */
#include <cmath>

#include <fmt/format.h>

#include "activities/board/dots/ActivityDots.h"
#include "activities/board/dots/BgManagerDots.h"
#include "activities/board/dots/LineDrawerDots.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/json/Json.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/widgets/Alerts.h"
#include "harness/players/DotsPlayer.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;

constexpr const char* kPack = "zubodots";
// Four pages of twelve on the level page, and the length that availableMazes has once the game has
// filled it for one size.
constexpr int kLevelsOfASize = 48;

TEST(DotsLines, ALineTakesThePictureOfTheNearestNumberOfSegmentsFromOneToEight) {
    // The pairs fit a segment about 32 long: 48 / 32 = 1.5 rounds up to 2, while 47 still gives 1,
    // and 100 / 32 = 3.1 gives 3. Length 0 is held up to one segment and 900 down to eight.
    const std::vector<std::pair<double, int>> cases{{0, 1}, {10, 1}, {47, 1}, {48, 2}, {100, 3}, {271, 8}, {900, 8}};
    for (const auto& [length, segments] : cases) EXPECT_EQ(lineDrawerDots::segmentsFor(length), segments) << length;
}

class DotsFiles : public EngineTest {
protected:
    const File pack = File::document("packs/dotspack");

    // Writes a level whose dots are numbered from 1 in a row, 100 apart. The folder has to be the
    // one for the size under test, such as "medium" for Advanced. The number of dots is what the
    // sorting test varies.
    void addLevel(const std::string& folder, const std::string& name, int dots) {
        Json maze = Json::list();
        for (int i = 1; i <= dots; ++i) maze.add(Json::parse(fmt::format("[{}, {}, {}]", 100 * i, 50, i)));
        Json level = Json::parse(R"({"bg": {"id": "dotsbg1.jpg"}, "player": {"id": "x.png", "x": 512, "y": 371}})");
        documents.write("packs/dotspack/maze/" + folder + "/" + name + ".json", level.set("maze", maze).text());
    }
};

// Levels whose file reads come first, sorted by their dots: dog with 3 before cat with 5, although
// the list names cat first. Entries without a record follow in list order. Paths that leave the
// folder, other file types and a bare "thumb.png", which has no name before "thumb", are dropped.
TEST_F(DotsFiles, AListKeepsTheFormOfEachEntryAndPutsFewerDotsFirst) {
    addLevel("medium", "cat", 5);
    addLevel("medium", "dog", 3);
    documents.write("packs/dotspack/maze/medium/broken.json", "{");
    // The outer list holds one list per size. The entries stand in the second, which Advanced
    // reads, so Expert finds the empty third one.
    const Json data = Json::parse(R"({"maze": [[], ["cat.json", "pigthumb.jpg", "dog.json", "../../dog.json",
        "/etc/dog.json", "notes.txt", "thumb.png", "broken.json", "owlthumb.png"], []]})");

    const auto items = bgManagerDots::levelItems(engine.storage(), data, SizeOption::Advanced, pack);
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.id);
    // A ".json" entry whose file does not read keeps its place among those without a record.
    EXPECT_THAT(ids, ElementsAre("dog.png", "cat.png", "pig.jpg", "broken.png", "owl.png"));
    // A ".json" entry has its thumbnail in the player folder, but an entry that is itself a
    // thumbnail stays in the maze folder and keeps its ".jpg" ending.
    EXPECT_EQ(items[0].thumbnail, pack / "player/dogthumb.png");
    EXPECT_EQ(items[2].thumbnail, pack / "maze/pigthumb.jpg");
    EXPECT_EQ(items[1].mazeData->maze.size(), 5u);
    EXPECT_FALSE(items[2].mazeData);
    EXPECT_TRUE(bgManagerDots::levelItems(engine.storage(), data, SizeOption::Expert, pack).empty());
    EXPECT_TRUE(bgManagerDots::levelItems(engine.storage(), Json::parse("{}"), SizeOption::Starter, pack).empty());
}

// The size picks the folder (small, medium or large) and the id's image ending gives way to
// ".json". The flag picks the root: the pack when true, the base folder when false.
TEST_F(DotsFiles, ALevelIdNamesAFileOfItsSizeFolderAndNothingElsewhere) {
    const File base = File::document();
    EXPECT_THAT(bgManagerDots::levelFile("cat.png", true, SizeOption::Starter, pack, base),
                Optional(pack / "maze/small/cat.json"));
    EXPECT_THAT(bgManagerDots::levelFile("pig.jpg", true, SizeOption::Expert, pack, base),
                Optional(pack / "maze/large/pig.json"));
    EXPECT_THAT(bgManagerDots::levelFile("cat.png", false, SizeOption::Advanced, pack, base),
                Optional(base / "maze/medium/cat.json"));
    // These ids climb out, start at the root, name a subfolder or have no name before the ending.
    // Each must give no path at all, rather than one that merely fails to open later.
    for (const char* id : {"../../../settings.png", "/etc/passwd.png", "a/b.png", ".png", "", ".."})
        EXPECT_FALSE(bgManagerDots::levelFile(id, true, SizeOption::Starter, pack, base)) << id;
}

TEST_F(DotsFiles, ADotWithoutANumberAnswersToTheNumberBeforeIt) {
    // Traced: the first dot has no number and nothing before it, so it counts as 1. The second
    // says 2, the third repeats that 2, and the last says 4. Gaps such as the missing 3 are kept.
    documents.write("packs/dotspack/maze/small/odd.json", R"({"maze": [[1, 2], [3, 4, 2], [5, 6], [7, 8, 4]]})");
    const auto record = bgManagerDots::loadMaze(engine.storage(), pack / "maze/small/odd.json");
    ASSERT_TRUE(record);
    EXPECT_THAT(record->numbers(), ElementsAre(1, 2, 2, 4));
    EXPECT_FALSE(bgManagerDots::loadMaze(engine.storage(), pack / "maze/small/none.json"));
}

class Dots : public AppTest {
protected:
    // Opens a level and returns once its game is the current scene. The assertion in here ends
    // just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void open(int level, ConnectDotMethod method = ConnectDotMethod::Draw) {
        app().state().connectDotsMethod = method;
        app().state().activitiesPlayedInSession = 0;  // no prize is due, so the level end stays
        // Tests open a level while another dots game is showing, often the same level again.
        // Without comparing against the old scene, the wait would be satisfied at once by the game
        // that is about to go.
        const Scene* before = engine().scenes().current();
        driver().play(kPack, level);
        driver().step();
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before; }, 5s)) << "is in " << sceneName();
    }

    // Null while the current scene is something other than a dots game, which is what open() waits
    // on.
    ActivityDots* game() { return dynamic_cast<ActivityDots*>(engine().scenes().current()); }

    // Takes the place of the group's first child, not of the group itself. The dot must already be
    // in the scene, since the result of find() is used unchecked.
    Vec2 dotAt(int number) {
        return find({.id = "dot" + std::to_string(number)}).as<Group>()->children().front()->toScreen();
    }

    // A step follows the finger event, so the checks right after it see what the game made of the
    // touch.
    void press(Vec2 at, int finger = 1) {
        engine().input().fingerDown(finger, at);
        driver().step();
    }
    void lift(Vec2 at, int finger = 1) {
        engine().input().fingerUp(finger, at);
        driver().step();
    }

    Bitmap screenshot() { return engine().renderer().screenshot(); }

    // Several nodes can share an id, as the line segments do, so every match is hidden.
    void hide(std::string_view id) {
        for (const Ref<>& each : findAll({.id = id})) each->setVisible(false);
    }
};

TEST_F(Dots, EachWayOfJoiningFinishesALevelThatIsMarkedCelebratedAndFollowedByTheNext) {
    for (const ConnectDotMethod method : {ConnectDotMethod::Draw, ConnectDotMethod::Tap}) {
        SCOPED_TRACE(static_cast<int>(method));
        ASSERT_NO_FATAL_FAILURE(open(1, method));
        const int dots = static_cast<int>(players::dotsInOrder(*this).size());
        // Drops the sounds of opening the level, so that the ones checked below come from joining
        // the dots and ending the level.
        takeSounds();
        players::joinDots(*this);
        EXPECT_EQ(game()->currNum(), dots);
        // Every segment in the order joined, and the closing one back to dot 1.
        ASSERT_TRUE(waitUntil([&] { return std::ssize(findAll({.id = "line"})) == dots; }, 1s));
        ASSERT_TRUE(waitUntil([&] { return overlayName() == consts::levelEndScreenName; }, 6s));
        EXPECT_TRUE(app().character().IsCompletedItem(1, kPack));
        const auto sounds = takeSounds();
        EXPECT_THAT(sounds, Contains("partSnap"));
        EXPECT_THAT(sounds, Contains("fireworks"));
        ASSERT_TRUE(waitFor({.id = "go"}, 10s));
        tapOn({.id = "go"});
        EXPECT_TRUE(waitForScene("activityDotsLevel2", 3s)) << "is in " << sceneName();
        EXPECT_TRUE(waitFor({.id = "dot1"}, 2s));
    }
}

// A stroke counts when it starts on the dot reached last and ends on the next number. Before
// anything is joined that start is dot 1, so the stroke from 3 to 4 leaves the count at 0.
TEST_F(Dots, OnlyTheNextDotCountsAndALiftedFingerKeepsWhatItJoined) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    players::dotsInOrder(*this);
    press(dotAt(3));
    players::strokeTo(*this, 1, dotAt(3), dotAt(4));
    lift(dotAt(4));
    EXPECT_EQ(game()->currNum(), 0);

    press(dotAt(1));
    players::strokeTo(*this, 1, dotAt(1), dotAt(2));
    const Vec2 halfway = (dotAt(2) + dotAt(3)) / 2;
    players::strokeTo(*this, 1, dotAt(2), halfway);
    lift(halfway);
    EXPECT_EQ(game()->currNum(), 2);
    // The stroke from dot 2 was let go halfway, so the segment from 1 to 2 must be the single line
    // left.
    EXPECT_EQ(findAll({.id = "line"}).size(), 1u) << "the line under the finger stays";

    // The next stroke has to start from the dot reached last.
    press(dotAt(1));
    players::strokeTo(*this, 1, dotAt(1), dotAt(3));
    lift(dotAt(3));
    EXPECT_EQ(game()->currNum(), 2);
    press(dotAt(2));
    players::strokeTo(*this, 1, dotAt(2), dotAt(3));
    lift(dotAt(3));
    EXPECT_EQ(game()->currNum(), 3);

    ASSERT_NO_FATAL_FAILURE(open(1, ConnectDotMethod::Tap));
    players::dotsInOrder(*this);
    // Dot 3 comes too early, 1 counts, 3 is still too early because 2 is due, and the second tap
    // on 1 changes nothing. The count therefore stands at 1.
    for (const int number : {3, 1, 3, 1}) tap(dotAt(number));
    EXPECT_EQ(game()->currNum(), 1);
    tap(dotAt(2));
    EXPECT_EQ(game()->currNum(), 2);
}

TEST_F(Dots, TheFirstDotIsHintedAfterFiveSecondsUnlessHintsAreOff) {
    for (const bool hints : {true, false}) {
        SCOPED_TRACE(hints);
        app().state().showNextHint = hints;
        ASSERT_NO_FATAL_FAILURE(open(1));
        // The two waits lie either side of the five seconds: 4.5 seconds with no hint yet, then
        // 5.5 in all.
        wait(4500ms);
        takeSounds();
        EXPECT_FALSE(find({.id = "hint"}));
        wait(1000ms);
        // The "pop" is expected in both rounds. Turning hints off removes the "hint" node, not the
        // sound.
        EXPECT_THAT(takeSounds(), Contains("pop"));
        const Ref<> hint = find({.id = "hint"});
        EXPECT_EQ(static_cast<bool>(hint), hints);
        if (hint) {
            EXPECT_LT((hint->toScreen() - dotAt(1)).length(), 1);
        }
        // Touching dot 1 after the hint starts the game as ever.
        press(dotAt(1));
        players::strokeTo(*this, 1, dotAt(1), dotAt(2));
        lift(dotAt(2));
        EXPECT_EQ(game()->currNum(), 2);
    }
}

TEST_F(Dots, InLetterModeTheDotsShowAndSayLetters) {
    app().state().seqMode = SeqMode::EnABC;
    app().state().voiceOver = true;
    ASSERT_NO_FATAL_FAILURE(open(1, ConnectDotMethod::Tap));
    const std::size_t dots = players::dotsInOrder(*this).size();
    std::vector<std::string> shown, expected;
    // Compares the texts in the order findAll returns them, so the labels must also stand in dot
    // order. The expected letters run from 'A' and so suit levels of up to 26 dots.
    for (const Ref<>& number : findAll({.id = "number"})) shown.push_back(number.as<Text>()->text());
    for (std::size_t i = 0; i < dots; ++i) expected.push_back(std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(shown, expected);
    takeSounds();
    tap(dotAt(1));
    tap(dotAt(2));
    wait(1500ms);
    const auto sounds = takeSounds();
    // The spoken sounds are numbered by the dot, so dot 1, shown as A, plays "abc1".
    EXPECT_THAT(sounds, Contains("abc1"));
    EXPECT_THAT(sounds, Contains("abc2"));
}

// Two dots are the smallest level that can finish: the segment from 1 to 2 and the closing one
// back make two lines. With one dot the count reaches 1 but there is nothing to join.
TEST_F(Dots, ALevelOfTwoDotsEndsOnTheSecondAndOneOfOneDotNeverEnds) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    documents.write("packs/zubodots/maze/small/pair.json", R"({"maze": [[300, 371, 1], [700, 371, 2]]})");
    documents.write("packs/zubodots/maze/small/single.json", R"({"maze": [[512, 371, 1]]})");
    app().state().availableMazes = {{"pair.png", true, SizeOption::Starter}, {"single.png", true, SizeOption::Starter}};
    ASSERT_NO_FATAL_FAILURE(open(1));
    players::drawDots(*this);
    ASSERT_TRUE(waitUntil([&] { return findAll({.id = "line"}).size() == 2; }, 1s)) << "no closing line";
    EXPECT_TRUE(waitUntil([&] { return overlayName() == consts::levelEndScreenName; }, 6s));

    ASSERT_NO_FATAL_FAILURE(open(2));
    players::drawDots(*this);
    EXPECT_EQ(game()->currNum(), 1);
    // As long as other tests allow for the level end to appear, so a late overlay would be caught
    // too.
    wait(6s);
    EXPECT_EQ(overlayName(), "");
}

/// The dots stand on the edge of the picture that shows at the end: within a finger's width of each, some of the
/// screen has changed and some has not.
TEST_F(Dots, ThePictureThatTheDotsOutlineAppearsWhereTheyOutlineIt) {
    constexpr double kReach = 16;
    constexpr int kChanged = 24;
    for (const auto& [size, level] :
         {std::pair{SizeOption::Starter, 1}, {SizeOption::Starter, kLevelsOfASize}, {SizeOption::Expert, 20}}) {
        SCOPED_TRACE(level);
        app().state().dotsNumSize = size;
        // The size changes between the rounds, and a list that is already filled is what levels
        // are taken from. Clearing it keeps entries of the previous size out.
        app().state().availableMazes.clear();
        ASSERT_NO_FATAL_FAILURE(open(level));
        const std::vector<Ref<>> dots = players::dotsInOrder(*this);
        std::vector<Vec2> places;
        // Places are noted before playing. The dots are then hidden for the first screenshot, so
        // that their own pixels don't count as a change, and shown again for the game.
        for (const Ref<>& dot : dots) places.push_back(dot->toScreen());
        const Ref<> dotLayer = find({.id = "interactive"});
        dotLayer->setVisible(false);
        const Bitmap before = screenshot();
        dotLayer->setVisible(true);

        players::joinDots(*this);
        // Waits for full opacity, as a picture still fading in would differ less from the
        // background.
        ASSERT_TRUE(waitUntil([&] { return find({.id = "picture"}) && find({.id = "picture"})->alpha() == 1; }, 3s));
        // Lines and the other named layers are taken out of the second screenshot, so that what
        // differs near a dot comes from the picture.
        for (const char* id : {"interactive", "line", "fg", "back"}) hide(id);
        const Bitmap after = screenshot();

        for (const Vec2 place : places) {
            int changed = 0, same = 0;
            for (double dy = -kReach; dy <= kReach; ++dy) {
                for (double dx = -kReach; dx <= kReach; ++dx) {
                    // Cuts the square down to a circle: an offset of (12, 12) is 17 away and
                    // skipped, (11, 11) is 15.6 away and kept.
                    if (std::hypot(dx, dy) > kReach) continue;
                    const int x = static_cast<int>(place.x + dx), y = static_cast<int>(place.y + dy);
                    const Pixel a = before.at(x, y), b = after.at(x, y);
                    const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    // A pixel counts as changed above the threshold and as the same at exactly 0.
                    // A difference of 10 counts for neither, so faint blending at the edge proves
                    // nothing either way.
                    changed += difference > kChanged;
                    same += difference == 0;
                }
            }
            EXPECT_GT(changed, 0) << "no picture at " << place.x << ", " << place.y;
            EXPECT_GT(same, 0) << "deep in the picture at " << place.x << ", " << place.y;
        }
        blankScene();
    }
}

TEST_F(Dots, TheFirstAndLastLevelsOfASizePlayWithNoNetwork) {
    // Opens a level while the server can still be reached, before the app is started again with an
    // address that serves nothing. Both levels must then play from what is stored.
    ASSERT_NO_FATAL_FAILURE(open(1));
    options.server = "http://127.0.0.1:9/data/";
    start();
    for (const int level : {1, kLevelsOfASize}) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(open(level));
        players::joinDots(*this);
        EXPECT_TRUE(waitUntil([&] { return overlayName() == consts::levelEndScreenName; }, 6s));
    }
    EXPECT_EQ(app().state().availableMazes.size(), static_cast<std::size_t>(kLevelsOfASize));
    EXPECT_EQ(app().character().GetNextLevelIds().level, 1) << "the last level does not lead round to the first";
}

TEST_F(Dots, ALevelThatIsMissingBrokenOrOutsideThePackLeavesOnlyTheWayBack) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    documents.write("packs/zubodots/maze/small/broken.json", "{\"maze\": [");
    documents.write("levels.json", R"({"maze": [[512, 371, 1], [600, 371, 2]]})");
    app().state().availableMazes = {{"gone.png", true, SizeOption::Starter},
                                    {"broken.png", true, SizeOption::Starter},
                                    {"../../../levels.png", true, SizeOption::Starter},
                                    {"apple.png", true, SizeOption::Starter}};
    // Levels 1 to 3 are the bad entries and 5 lies past the end of the list of four. Level 4 is
    // the good one, opened afterwards to show that its neighbours don't spoil it.
    for (const int level : {1, 2, 3, 5}) {
        SCOPED_TRACE(level);
        driver().play(kPack, level);
        wait(1500ms);
        std::vector<std::string> controls;
        // Gathers every node that listens for touches, so a leftover dot or button would fail the
        // check as well as a missing "back".
        for (const Sighting& seen : driver().tree()) {
            if (seen.node->listens()) controls.push_back(seen.node->id());
        }
        EXPECT_THAT(controls, ElementsAre("back"));
    }
    ASSERT_NO_FATAL_FAILURE(open(4));
    EXPECT_TRUE(waitFor({.id = "dot1"}, 2s));
    EXPECT_EQ(app().character().GetNextLevelIds().level, 1);
}

TEST_F(Dots, AHiddenPictureNamedOutsideItsFolderIsNotShownAndTheLevelPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    // Puts a real picture at the place the climbing name would lead to. The alert then has to come
    // from the name being refused, not from a file that isn't there.
    documents.write("packs/zubodots/escape.png", documents.read("packs/zubodots/player/tent.png"));
    documents.write("packs/zubodots/maze/small/escape.json",
                    R"({"maze": [[300, 371, 1], [700, 371, 2], [500, 200, 3]],
                        "player": {"id": "../escape.png", "isPreDefined": true, "x": 512, "y": 371}})");
    app().state().availableMazes = {{"escape.png", true, SizeOption::Starter}};
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_TRUE(engine().alerts().current());
    EXPECT_EQ(engine().alerts().current()->title, "Can't find image");
    ASSERT_TRUE(engine().alerts().answer(1));
    players::drawDots(*this);
    EXPECT_TRUE(waitUntil([&] { return overlayName() == consts::levelEndScreenName; }, 6s));
    EXPECT_FALSE(find({.id = "picture"}));
}

TEST_F(Dots, TheLevelPageShowsEveryLevelOfASizePageByPageAndHandsTheGameTheWholeList) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    app().state().availableMazes.clear();
    const Bounds screen = app().state().visible();
    // Lists the levels whose items lie wholly on the screen. Items of other pages may exist in the
    // scene, so finding one by id is not enough.
    const auto shown = [&] {
        std::vector<int> levels;
        for (int level = 1; level <= kLevelsOfASize; ++level) {
            const Ref<> item = find({.id = "level" + std::to_string(level)});
            if (item && screen.contains(item->bounds())) levels.push_back(level);
        }
        return levels;
    };
    for (const SizeOption size : {SizeOption::Starter, SizeOption::Expert}) {
        SCOPED_TRACE(static_cast<int>(size));
        app().state().dotsNumSize = size;
        gotoScene(consts::LevelSelectScreenName);
        wait(1500ms);
        for (int page = 0; page < 4; ++page) {
            std::vector<int> expected;
            // Page index 1, for example, expects levels 13 to 24.
            for (int level = page * 12 + 1; level <= page * 12 + 12; ++level) expected.push_back(level);
            EXPECT_EQ(shown(), expected) << "page " << page + 1;
            const Vec2 from = screen.center() + Vec2{200, 0};
            driver().drag(from, from - Vec2{400, 0}, 200ms);
            wait(800ms);
        }
        EXPECT_EQ(shown().back(), kLevelsOfASize) << "it turns past the last page";
    }
    driver().drag(app().state().center + Vec2{-200, 0}, app().state().center + Vec2{200, 0}, 200ms);
    wait(800ms);
    tapOn({.id = "level41"});
    ASSERT_TRUE(waitForScene("activityDotsLevel41", 5s)) << "is in " << sceneName();
    const auto& listed = app().state().availableMazes;
    // The game receives all 48 entries of the chosen size, not just the page that was showing, so
    // going on to the next level works across pages.
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kLevelsOfASize));
    for (const MazeLevelRef& each : listed) EXPECT_EQ(each.size, SizeOption::Expert);
    EXPECT_EQ(listed.front().id, bgManagerDots::getThumbnails(app(), SizeOption::Expert).front().id);
}

}  // namespace
}  // namespace plimble
