/*
 * Tests illustrated stories twice over: first the plain rules that turn a JSON record into
 * behaviour, then whole pages driven by taps inside a running app. The rule tests decode a record
 * and compare what the story functions make of it, with no scene involved. The page tests share a
 * fixture that opens a pack, looks up the current page afresh after a turn and moves on through
 * the page's own buttons. A second fixture derived from it writes pictures and recordings to the
 * documents folder and puts a story in the app state before opening its page. Waits advance the
 * app between an action and its check, so many expectations depend on the durations written beside
 * them.
 */
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "activities/stories/StoryExtension.h"
#include "activities/stories/StoryPage.h"
#include "activities/stories/StoryText.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/RemotePacks.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/audio/SoundFile.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/render/Bitmap.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/PicturePlayer.h"
#include "harness/players/StoryPlayer.h"
#include "media/ParticleEffect.h"
#include "support/EngineTest.h"
#include "toolkit/Button.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Goes through the JSON decoder, so a case can give an id or a sound as a number or a string and
// leave fields out, as a stored record may.
StoryObject objectOf(const char* json) { return decoded<StoryObject>(Json::parse(json)); }

// Each row feeds one record to actOf with ".aif" as the recording extension. A numeric sound
// becomes a file name by adding "v" in front and the extension behind, so 1700000002 gives
// "v1700000002.aif", while a textual one such as "meow" stays as it is. The rows also fix the
// default: with no action given, a valid actionEffect, even "none", still makes the object
// tappable and hinted.
TEST(StoryRules, AnObjectActsAsItsRecordOrTheToyCatalogueSays) {
    const struct {
        const char* record;
        std::optional<std::string> effect, sound;
        bool tappable, hinted, atStart, toySound;
    } cases[] = {
        {R"({"id": "cat", "action": "PlayOnTouch", "actionEffect": "up", "sound": "meow"})", "up", "meow", true, true,
         false, false},
        {R"({"id": "cat", "actionEffect": "none"})", "none", {}, true, true, false, false},
        {R"({"id": "cat", "action": "PlayAtStart", "actionEffect": "up", "sound": "meow"})",
         {},
         "meow",
         false,
         false,
         true,
         false},
        {R"({"id": "cat", "action": "Wobble", "actionEffect": "up"})", {}, {}, false, false, false, false},
        // A name that is no move is ignored, and a sound that would leave the story's folder is never looked for.
        {R"({"id": "cat", "actionEffect": "system", "sound": "../../secret.mp3"})", {}, {}, false, false, false, false},
        // A sticker with a recording and no move still plays it.
        {R"({"id": 1700000001, "isCustom": true, "sound": 1700000002})",
         {},
         "v1700000002.aif",
         true,
         false,
         false,
         false},
        // A toy of the playroom lends its move and its sound, which lies among the app's own; a recording wins.
        {R"({"id": "res1", "index": 1})", "pop", "squeak", true, false, false, true},
        {R"({"id": "res1", "index": 2, "sound": 1700000002})", "bounceRight", "v1700000002.aif", true, false, false,
         false},
        {R"({"id": "res1", "index": 999})", {}, {}, false, false, false, false},
    };
    // The trace puts the record's JSON into a failure message, which is the one way to tell which
    // row failed, as all rows share the same expectations.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.record);
        const StoryAct act = storyPage::actOf(objectOf(expected.record), ".aif");
        EXPECT_EQ(act.effect, expected.effect);
        EXPECT_EQ(act.sound, expected.sound);
        EXPECT_EQ(act.tappable, expected.tappable);
        EXPECT_EQ(act.hinted, expected.hinted);
        EXPECT_EQ(act.playsAtStart, expected.atStart);
        EXPECT_EQ(act.isToySound, expected.toySound);
    }
}

// Passing the extension's action names as the third argument replaces the playroom's moves. "pop",
// which a toy may have, then yields no effect, yet an explicit PlayOnTouch keeps the bird
// tappable; without that action the unknown move leaves it inert. An extension action also
// survives PlayAtStart: "dream" is kept there, whereas "up" under the plain rules is dropped.
TEST(StoryRules, AStoryWithAnExtensionActsOnlyByTheExtensionsOwnActions) {
    const auto actions = storyExtension::actionsOf("storyGrumbleduff");
    EXPECT_EQ(actions.size(), 18u);
    EXPECT_TRUE(storyExtension::actionsOf("storyElsewhere").empty()) << "a name outside the table chooses nothing";
    const struct {
        const char* record;
        std::optional<std::string> effect;
        bool tappable;
    } cases[] = {
        {R"({"id": "bird", "action": "PlayOnTouch", "actionEffect": "fly"})", "fly", true},
        // A move of the playroom is no action of the extension's.
        {R"({"id": "bird", "action": "PlayOnTouch", "actionEffect": "pop"})", {}, true},
        {R"({"id": "bird", "actionEffect": "pop"})", {}, false},
        {R"({"id": "dog", "action": "PlayAtStart", "actionEffect": "dream"})", "dream", false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.record);
        const StoryAct act = storyPage::actOf(objectOf(expected.record), ".aif", actions);
        EXPECT_EQ(act.effect, expected.effect);
        EXPECT_EQ(act.tappable, expected.tappable);
    }
}

// Reading and writing must agree on types: ids are held as strings of digits but have to leave as
// bare JSON numbers, and empty lists must be written rather than omitted.
TEST(StoryRules, ARecordKeepsItsIdsAsNumbersAndItsEmptyListsWhenWrittenBack) {
    const char* written = R"({"id": 1797404500, "pages": [{"id": 1797404501, "bg": "woodBG", "objs": [], "text": []}],
                              "assets": [], "sheets": [], "thumb": 1797404501})";
    const StoryRecord story = decoded<StoryRecord>(Json::parse(written));
    EXPECT_EQ(story.id, CreationId{"1797404500"}) << "an id read back is its digits";
    const std::string text = encode(story).text();
    for (const char* part : {R"("id":1797404500)", R"("thumb":1797404501)", R"("objs":[])", R"("text":[])"})
        EXPECT_THAT(text, testing::HasSubstr(part));
    // Guards against exponent notation. A double printed with six significant digits would turn
    // 1797404500 into 1.7974e+09, and the id would no longer match the files and pages named after
    // it.
    EXPECT_THAT(text, Not(testing::HasSubstr("e+")));
}

// Converting a double outside the target's range to an integer is undefined in C++, so the value
// has to be checked before it becomes a duration. 1e30 milliseconds is far beyond a 64-bit count,
// which ends near 9.2e18. NaN needs a case of its own because it compares false with both limits
// and slips through a test that merely rejects values below or above them.
TEST(StoryRules, ASpriteTimeThatNoDurationHoldsIsLeftOut) {
    EXPECT_EQ(storyPage::spriteTime(1200), Millis{1200});
    EXPECT_EQ(storyPage::spriteTime(std::nullopt), std::nullopt);
    for (const double time : {1e30, -1e30, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(storyPage::spriteTime(time), std::nullopt) << time;
}

// Empty pieces count. "One#two##" has three hashes and so four lines, the last two empty, and an
// empty text is still one empty line. Words behave differently: runs of spaces and tabs produce
// nothing, while a "$" or a "$$" standing alone each becomes a single empty word, which marks a
// beat.
TEST(StoryRules, LinesSplitAtHashesAndBeatsAreEmptyWords) {
    EXPECT_THAT(storyText::linesOf("One#two##"), ElementsAre("One", "two", "", ""));
    EXPECT_THAT(storyText::linesOf(""), ElementsAre(""));
    EXPECT_THAT(storyText::wordsOf("  $ Hello,\tbig  world $$ "), ElementsAre("", "Hello,", "big", "world", ""));
}

// Fixture for tests that need a story on screen. Its ASSERT macros return from the helper alone,
// not from the calling test, so callers wrap open() in ASSERT_NO_FATAL_FAILURE to stop before
// touching a page that never came.
class Stories : public AppTest {
protected:
    // Sets the reading mode before the pack starts, so that the first page is already built under
    // it, then waits up to ten seconds for page 1.
    void open(const std::string& pack, bool readToMe) {
        app().state().readToMe = readToMe;
        driver().play(pack, 1);
        ASSERT_TRUE(waitUntil([&] { return page() && page()->pageNumber() == 1; }, 10s)) << "is in " << sceneName();
    }
    // Null whenever the current scene is not a story page, for instance on the level select
    // screen. Wait conditions therefore test it before asking for the page number, and the result
    // is fetched anew after a turn instead of being kept.
    StoryPage* page() { return dynamic_cast<StoryPage*>(engine().scenes().current()); }
    /// Taps on each within one frame.
    void tapAtOnce(const std::vector<Vec2>& places) {
        // No step runs between the pairs, so a later tap arrives before a frame has passed since
        // the earlier one. One finger number is enough for all places because it is lifted before
        // it goes down again.
        for (const Vec2 place : places) {
            engine().input().fingerDown(1, place);
            engine().input().fingerUp(1, place);
        }
        driver().step();
    }
};

TEST_F(Stories, EveryPageOfEveryPackIsReadInBothWaysAndTheLastReturns) {
    int packs = 0;
    for (const RemotePackEntry& entry : consts::remotePacks) {
        if (entry.group != std::string_view(PackGroup::Story)) continue;
        // Packs whose archive has not been built are passed over, so the count at the end matters:
        // without its minimum of 11, a run with no content at all would succeed having read
        // nothing.
        if (!std::filesystem::exists(builtContent() + "/mirror/data/packs/" + entry.name + ".zip")) continue;
        ++packs;
        for (const bool readToMe : {true, false}) {
            SCOPED_TRACE(testing::Message() << entry.name << (readToMe ? ", read to me" : ", read alone"));
            ASSERT_NO_FATAL_FAILURE(open(entry.name, readToMe));
            EXPECT_EQ(page()->narrated(), readToMe);
            // Taken once before the loop, since the tap on the last page leads out of the story
            // and page() is then null when the loop condition is evaluated again.
            const int pages = page()->pageCount();
            for (int number = 1; number <= pages; ++number) {
                ASSERT_TRUE(waitUntil([&] { return page() && page()->pageNumber() == number; }, 10s));
                // Compares what was put on the page with what its record lists, so an object whose
                // picture could not be loaded shows up as a difference in number.
                EXPECT_EQ(page()->objects().size(), page()->page().objs.size()) << "an object is missing";
                EXPECT_EQ(page()->blocks().size(), page()->page().text.size());
                ASSERT_NO_FATAL_FAILURE(players::listenToPage(*this));
                ASSERT_NO_FATAL_FAILURE(players::touchEverything(*this));
                tap(Ref<>(page()->goButton()));
            }
            ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s)) << "the last page leads to " << sceneName();
        }
    }
    EXPECT_GE(packs, 11);
}

// Covers two races between taps in one frame: go with go must turn a single page, and back with go
// must leave the story.
TEST_F(Stories, PagesTurnOnceForTwoTapsAndBackLeavesFromAnyPage) {
    ASSERT_NO_FATAL_FAILURE(open("theCircus", true));
    const Vec2 go = page()->goButton()->bounds().center(), back = page()->backButton()->bounds().center();
    tapAtOnce({go, go});
    ASSERT_TRUE(waitUntil([&] { return page() && page()->pageNumber() == 2; }, 5s));
    // Gives a delayed second turn time to happen; checking at once would pass even if page 3 were
    // about to open.
    wait(2s);
    EXPECT_EQ(page()->pageNumber(), 2) << "the second tap turned another page";
    EXPECT_EQ(app().character().GetLevelIndex(), 2) << "a story pack's page is its level, past the pack's one level";

    wait(1500ms);
    ASSERT_FALSE(page()->reading().linesRead().empty());
    ASSERT_TRUE(page()->reading().linesRead().front().narration.sound);
    EXPECT_THAT(takeSounds(), Contains("page2l1"));
    tapAtOnce({back, go});
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
    EXPECT_FALSE(page());
    wait(2s);
    EXPECT_THAT(takeSounds(), Not(Contains("page2l2"))) << "the reading goes on after the page has gone";
    // Makes sure the silence proved above means something. Index 1 is page 2, and a "#" in its
    // first text block splits it into at least two lines, so "page2l2" would have been due had the
    // reading gone on.
    EXPECT_THAT(decoded<StoryRecord>(app().packManager().readPackFile()).pages.at(1).text.at(0).v,
                testing::HasSubstr("#"))
        << "the page has a second line to leave unread";
}

// The mode list ends in false twice, so reading alone is also chosen right after reading alone,
// not just as a change from the other mode.
TEST_F(Stories, TheLevelPageOffersBeingReadToAndReadingAloneEachFromTheFirstPage) {
    ASSERT_NO_FATAL_FAILURE(open("fourBalloons", false));
    for (const bool readToMe : {true, false, false}) {
        tap(Ref<>(page()->backButton()));
        ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
        EXPECT_TRUE(find({.text = "Four Balloons"}));
        // Presets the opposite of what the button should choose. If the button did not set the
        // mode itself, the page would open with the wrong narration and the check below would
        // fail.
        app().state().readToMe = !readToMe;
        tapOn({.id = readToMe ? "readittome" : "readitmyself"});
        ASSERT_TRUE(waitUntil([&] { return page(); }, 10s)) << "is in " << sceneName();
        EXPECT_EQ(page()->pageNumber(), 1);
        EXPECT_EQ(page()->narrated(), readToMe);
    }
    ASSERT_NO_FATAL_FAILURE(players::solvePicture(*this));
    EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
}

/// What can be seen of the objects' layer, to tell that an action has begun.
struct LayerLook {
    // One entry per child: position, rotation, alpha, horizontal scale and vertical scale.
    std::vector<std::tuple<Vec2, double, double, double, double>> children;
    std::size_t particles = 0;
    // Compares all fields, so a child added to the layer makes two looks differ even when nothing
    // else has moved, as does a change in the number of particles.
    bool operator==(const LayerLook&) const = default;
};

// The rows must stay in page order. The story is opened once and the loop only turns forward, so a
// row for an earlier page would be searched for on a later one and not found. A row with busy true
// and no freeAt describes an object that stays busy for good.
TEST_F(Stories, EachOfGrumbleduffsActionsPlaysWhenItsObjectIsTappedAndKeepsItBusyForItsTime) {
    const struct {
        int page;
        const char* effect;
        bool busy;                     ///< The object is running once tapped…
        std::optional<Millis> freeAt;  ///< …until then, or for good.
    } cases[] = {
        {1, "sunSpeck", false, {}},
        {1, "createAndDropApple", false, {}},
        {1, "dropApple", true, {}},
        {1, "fly", true, 2000ms},
        {2, "windowHide", true, 1400ms},
        {2, "createSmokeAndHide", true, 2700ms},
        {2, "createAndDropLeaves", false, {}},
        {2, "dropLeaf", true, {}},
        {3, "dog3run", true, 1910ms},
        {4, "dream", true, 3200ms},
        {5, "jumpCat", true, 1600ms},
        {6, "dirtFlower", true, 1000ms},
        {6, "moveBoard", true, 600ms},
        {7, "jumpAndBirdFly", false, {}},
        {8, "dog8run", true, 3000ms},
        {9, "dog9run", true, 600ms},
        {10, "pullDog", true, 640ms},
        {11, "runAll", false, {}},
    };
    std::set<std::string> seen;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.effect);
        seen.insert(expected.effect);
        if (!page()) {
            ASSERT_NO_FATAL_FAILURE(open("grumbleduff", false));
        }
        while (page()->pageNumber() < expected.page) {
            const int next = page()->pageNumber() + 1;
            tap(Ref<>(page()->goButton()));
            ASSERT_TRUE(waitUntil([&] { return page() && page()->pageNumber() == next; }, 10s));
        }
        ASSERT_TRUE(page()->extension());
        const auto& objects = page()->objects();
        // Searches by effect, not by position in the record, and takes the first object that
        // carries it; the index is then worked out because touchObject asks for one.
        const auto found = std::ranges::find(objects, std::optional<std::string>{expected.effect},
                                             [](const StoryPageObject& object) { return object.act.effect; });
        ASSERT_NE(found, objects.end());
        const std::size_t index = static_cast<std::size_t>(found - objects.begin());
        const Ref<> object = found->view;
        const Ref<Group> layer = object->parent();
        // Captures the whole layer instead of the tapped object, as some actions show themselves
        // through new children or particles while the object stays still.
        const auto look = [&] {
            LayerLook seen{.particles = app().particleEffect().particleCount()};
            for (const Ref<>& child : layer->children())
                seen.children.emplace_back(child->position(), child->rotation(), child->alpha(), child->xScale(),
                                           child->yScale());
            return seen;
        };
        const LayerLook before = look();
        ASSERT_NO_FATAL_FAILURE(players::touchObject(*this, index));
        EXPECT_EQ(found->acted, 1);
        EXPECT_EQ(page()->extension()->isRunning(object), expected.busy);
        wait(300ms);
        EXPECT_NE(look(), before) << "nothing happened";
        if (!expected.busy) continue;
        const Millis end = expected.freeAt.value_or(4000ms);
        // 300 ms have already gone by, so this lands about 200 ms before the end. For "fly", 2000
        // ms, it waits 1500 more and finds the object still busy at 1800; the 400 ms below bring
        // it to 2200, when it must be free. Rows without an end use 4000 ms and must be busy both
        // times.
        wait(end - 300ms - 200ms);
        EXPECT_TRUE(page()->extension()->isRunning(object)) << "it came free early";
        // Acting again, as a tap would have it, while it is busy: some are hidden then, out of reach of a finger.
        page()->extension()->performObjAction(object);
        wait(400ms);
        // Also shows that the second call did not restart the action: "fly" begun again at about
        // 1800 ms would still be running now.
        EXPECT_EQ(page()->extension()->isRunning(object), !expected.freeAt) << "it is busy for the wrong time";
    }
    // Ties the table to the extension's own list: an action added there without a row here makes
    // the sizes differ.
    EXPECT_EQ(seen.size(), storyExtension::actionsOf("storyGrumbleduff").size());
}

// Object 1 on the first page is the tree. The count is renewed after each tap, so the bound of one
// or two new children holds per tap, giving three to six after the loop.
TEST_F(Stories, AnAppleTreeDropsNewApplesAtEveryTapAndADroppedAppleActsNoMore) {
    ASSERT_NO_FATAL_FAILURE(open("grumbleduff", false));
    const auto& objects = page()->objects();
    const Ref<Group> layer = objects.front().view->parent();
    std::size_t count = layer->children().size();
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_NO_FATAL_FAILURE(players::touchObject(*this, 1));
        const std::size_t now = layer->children().size();
        EXPECT_GE(now, count + 1);
        EXPECT_LE(now, count + 2);
        count = now;
    }
    wait(1200ms);
    // The last child of the layer is taken as one of the dropped apples. It stays marked as
    // running after it has landed, which is why the further action below must leave its position
    // unchanged.
    const Ref<> apple = layer->children().back();
    EXPECT_TRUE(page()->extension()->isRunning(apple));
    EXPECT_NEAR(apple->y(), app().state().maxContentY - apple->height(), 1) << "it lies on the ground";
    const Vec2 fallen = apple->position();
    page()->extension()->performObjAction(apple);
    wait(1s);
    EXPECT_EQ(apple->position(), fallen);
}

TEST_F(Stories, TheBirdsFlyOneAfterAnotherWhenTheDogLandsInThePuddle) {
    ASSERT_NO_FATAL_FAILURE(open("grumbleduff", false));
    for (int next = 2; next <= 7; ++next) {
        tap(Ref<>(page()->goButton()));
        ASSERT_TRUE(waitUntil([&] { return page() && page()->pageNumber() == next; }, 10s));
    }
    ASSERT_EQ(page()->page().objs.front().actionEffect, "jumpAndBirdFly");
    ASSERT_NO_FATAL_FAILURE(players::touchObject(*this, 0));
    // The moment from which flights are measured is read straight after the touch, and the events
    // gathered until then are thrown away, so sounds from earlier pages cannot be taken for a
    // flight.
    const Millis tapped = engine().clock().now();
    driver().takeEvents();
    wait(1500ms);
    std::vector<Millis> flights;
    for (const DriverEvent& event : driver().takeEvents()) {
        const auto* sound = std::get_if<DriverEvent::SoundPlayed>(&event.what);
        // The fliers' own sound is the app's, not the story's.
        if (sound && std::filesystem::path(sound->file).stem() == "fly" &&
            sound->file.find("grumbleduff") == std::string::npos)
            flights.push_back(event.time - tapped);
    }
    // The first is heard as the dog lands; the app does not start its own sound again while it plays, so the later
    // fliers' turns fall within it.
    ASSERT_FALSE(flights.empty());
    // 300 ms of hop plus 200 ms until the first flier's turn makes 500, so anything from 460 to
    // 540 ms passes.
    EXPECT_NEAR(flights.front().count(), (300ms + 200ms).count(), 40) << "after the hop, the first flier's turn";
    for (const std::size_t bird : {1u, 2u, 3u})
        EXPECT_TRUE(page()->extension()->isRunning(page()->objects()[bird].view));
    EXPECT_FALSE(page()->extension()->isRunning(page()->objects()[0].view)) << "the dog is never busy";
}

class UserStories : public Stories {
protected:
    void SetUp() override {
        Stories::SetUp();
        // The width of 40 is what the sticker test later measures to prove that this very picture
        // was loaded. No picture is written for 1700000001, which lets that object serve as the
        // deleted photo.
        documents.write("items/i1700000002.png", Bitmap(40, 30, kWhite).encode(imageFormatOf("x.png")));
        for (const char* recording : {"v1700000003.aif", "v1700000004.aif"}) {
            // Writing an empty file first gives the full path, which SoundFile then fills: 11025
            // samples at 22050 a second last half a second.
            const std::string path = documents.write(std::string{"stories/s1700000000/sound/"} + recording, "");
            const auto file = SoundFile::create(path, 22050, 1);
            file->write(std::vector<float>(11025, 0.2f));
        }
        app().navigation().addScene(consts::MyCreationsScreenName, [this](App& app, SceneParams params) {
            // The parameters are copied before being moved into the scene on the next line; after
            // the move they could no longer be relied on.
            returnedWith = params;
            return std::make_unique<TrackedScene>(app, std::move(params));
        });
    }
    // The test must put its story in currStory first. fromScene names the screen that the last
    // page returns to.
    void openPage(int number) {
        const std::string name =
            app().navigation().CreateNewScene(consts::StorySceneName, "Level" + std::to_string(number));
        gotoScene(name, {.fromScene = consts::MyCreationsScreenName, .pageIndex = number});
        ASSERT_TRUE(page());
        ASSERT_EQ(page()->pageNumber(), number);
    }
    // Empty until the creations screen is built, so a value proves that the story really returned
    // there.
    std::optional<SceneParams> returnedWith;
};

TEST_F(UserStories, PhotosAndRecordingsComeFromTheStoryAndAMissingPhotoIsLeftOut) {
    // The first object has no picture on disk, and the second names a customPath that climbs out
    // of the story's folder. The first text holds two lines but one recording, and the second page
    // has no recording at all.
    app().state().currStory = std::make_shared<StoryRecord>(decoded<StoryRecord>(Json::parse(R"({
        "id": 1700000000, "pack_type": "Story", "pages": [
            {"id": 1700000010, "bg": "woodBG", "objs": [
                {"id": 1700000001, "isCustom": true, "x": 300, "y": 400},
                {"id": 1700000002, "isCustom": true, "customPath": "../../items/", "x": 600, "y": 400,
                 "sound": 1700000003}],
             "text": [{"v": "Once upon#a time", "sound": 1700000004, "x": "center", "y": 600}]},
            {"id": 1700000011, "bg": "woodBG", "objs": [], "text": [{"v": "The end"}]}]})")));
    ASSERT_NO_FATAL_FAILURE(openPage(1));
    EXPECT_TRUE(page()->narrated()) << "a user's story is always read aloud";
    ASSERT_EQ(page()->objects().size(), 1u) << "the deleted photo is left out";
    // This reference, like the one to the lines read below, belongs to page 1 and is not used
    // again once the go button has been tapped.
    const StoryPageObject& sticker = page()->objects().front();
    EXPECT_EQ(sticker.view->width(), 40) << "a folder that leads out falls back to the stickers' own";
    EXPECT_FALSE(sticker.hint);

    ASSERT_NO_FATAL_FAILURE(players::listenToPage(*this));
    const std::vector<ReadLine>& lines = page()->reading().linesRead();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].narration.sound) << "the recording is heard at the first line";
    EXPECT_FALSE(lines[1].narration.sound) << "and only there";
    EXPECT_THAT(takeSounds(), Contains("v1700000004").Times(1));
    ASSERT_NO_FATAL_FAILURE(players::touchEverything(*this));
    EXPECT_EQ(sticker.acted, 1) << "a sticker with a recording and no move plays it";

    tap(Ref<>(page()->goButton()));
    ASSERT_TRUE(waitUntil([&] { return page() && page()->pageNumber() == 2; }, 5s));
    ASSERT_NO_FATAL_FAILURE(players::listenToPage(*this));
    EXPECT_FALSE(page()->reading().linesRead().front().narration.sound) << "a line without a recording is silent";
    tap(Ref<>(page()->goButton()));
    ASSERT_TRUE(waitForScene(consts::MyCreationsScreenName, 5s));
    ASSERT_TRUE(returnedWith);
    EXPECT_TRUE(returnedWith->isEditMode);
}

}  // namespace
}  // namespace plimble
