/*
 * Plays the letter tracing activity from start to finish and checks its level numbering. Levels 1
 * to 26 are the capitals and 27 to 52 the small letters, and each letter is traced twice before it
 * counts as done and the next one follows in the same scene. The fixture opens a level and can
 * play a whole letter, while the tests add straying, leaving early, clearing up, the mascot and
 * the level page. Lessons are replaced as play goes on, so the tests wait for the new one before
 * touching it.
 */
#include <string>
#include <vector>

#include "activities/words/traceabc/ActivityTraceABC.h"
#include "activities/words/traceabc/TraceABC.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/PicturePlayer.h"
#include "harness/players/TracePlayer.h"

namespace plimble {
namespace {

using testing::Contains;

constexpr const char* kPack = consts::TraceABCPackName;

class TraceABC : public AppTest {
protected:
    // Returns as soon as a new tracing scene is current. The lesson may still have no traces then,
    // so a test that touches one directly has to wait for it first.
    void open(int level) {
        const Scene* before = engine().scenes().current();
        driver().play(kPack, level);
        driver().step();
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before; }, 5s)) << "is in " << sceneName();
    }
    ActivityTraceABC* game() { return dynamic_cast<ActivityTraceABC*>(engine().scenes().current()); }
    int currentLevel() { return static_cast<int>(app().character().GetLevelID().number().value_or(0)); }
    bool completed(int level) { return app().character().IsCompletedItem(level, kPack); }
    /// Both traces of the letter in progress, and on to the next.
    void playLetter() {
        // Remembered now because the scene moves on to another level by itself while this method
        // runs.
        const int level = game()->level();
        ASSERT_NO_FATAL_FAILURE(players::solvePicture(*this));
        // The iteration alone is not enough: the second trace can be played only once the lesson
        // has its traces.
        ASSERT_TRUE(waitUntil([&] { return game()->iteration() == 2 && !game()->lesson()->traces().empty(); }, 10s));
        ASSERT_NO_FATAL_FAILURE(players::solvePicture(*this));
        EXPECT_TRUE(completed(level)) << traceABC::letterOf(level);
        // Both conditions are needed, as the level changes only with the next letter and iteration
        // 1 shows that its first trace has begun.
        ASSERT_TRUE(waitUntil([&] { return game()->iteration() == 1 && game()->level() != level; }, 10s))
            << traceABC::letterOf(level) << " is not followed by another";
    }
};

TEST(TraceABCLevels, EachCaseComesRoundFromItsLastLetterToItsFirst) {
    EXPECT_EQ(traceABC::letterOf(1), "A");
    EXPECT_EQ(traceABC::letterOf(30), "d");
    // Level 30 lies 26 past the capitals' 4, so it is the fourth small letter, "d".
    EXPECT_EQ(traceABC::letterNumberOf(30), 4);
    // The wrap stays within a case: 26 goes back to 1 and 52 to 27, so capitals never run on into
    // small letters.
    for (const auto& [level, next] : std::vector<std::pair<int, int>>{{1, 2}, {25, 26}, {26, 1}, {27, 28}, {52, 27}})
        EXPECT_EQ(traceABC::nextLevel(level), next) << level;
}

TEST_F(TraceABC, EveryLetterOfBothCasesIsTracedTwiceMarkedDoneAndFollowedByTheNext) {
    for (const int first : {1, 27}) {
        ASSERT_NO_FATAL_FAILURE(open(first));
        const LetterCase letterCase = first == 1 ? LetterCase::Upper : LetterCase::Lower;
        for (int letter = 0; letter < traceABC::kLetters; ++letter) {
            const int level = first + letter;
            SCOPED_TRACE(traceABC::letterOf(level));
            // The scene is opened once per case, so each later level is reached only by finishing
            // the letter before it.
            ASSERT_EQ(game()->level(), level);
            EXPECT_EQ(game()->letterCase(), letterCase);
            // The strip is indexed from 0 within the case, so level 30 is entry 3. The letter in
            // progress is red and goes back to the strip colour when it is finished.
            EXPECT_EQ(game()->strip()[static_cast<std::size_t>(letter)]->color(), consts::getRedColor());
            ASSERT_NO_FATAL_FAILURE(playLetter());
            EXPECT_EQ(game()->strip()[static_cast<std::size_t>(letter)]->color(), traceABC::kStripColor);
            EXPECT_EQ(currentLevel(), traceABC::nextLevel(level));
        }
        EXPECT_EQ(game()->level(), first) << "the last letter comes round to the first";
    }
}

TEST_F(TraceABC, StrayingUndoesTheAttemptWithAPromptAndTheLetterCanBeTracedAgain) {
    ASSERT_NO_FATAL_FAILURE(open(30));
    EXPECT_EQ(game()->letterCase(), LetterCase::Lower);
    EXPECT_EQ(game()->strip()[3]->text(), "d");
    EXPECT_EQ(game()->strip()[3]->color(), consts::getRedColor());
    EXPECT_EQ(game()->lesson()->letter(), "d");
    // The finger may go down only when there is a trace to take it, and front would be invalid on
    // an empty list.
    ASSERT_TRUE(waitUntil([&] { return !game()->lesson()->traces().empty(); }, 30s));
    const Ref<TraceObject> trace = game()->lesson()->traces().front()->traceObject();
    wait(500ms);
    takeSounds();
    // Checkpoints are in the trace's own coordinates, while the input takes screen positions.
    const Vec2 start = trace->toScreen(trace->checkpointAt(1, 1));
    engine().input().fingerDown(1, start);
    driver().step();
    // A single jump of 400 to the right leaves the path. Each event gets its own step, so the
    // engine handles the touch before the move.
    engine().input().fingerMoved(1, start + Vec2{400, 0});
    driver().step();
    EXPECT_FALSE(trace->tracing());
    EXPECT_THAT(takeSounds(), Contains("oopstryagain"));
    // The finger has to be lifted before playLetter starts tracing with touches of its own.
    engine().input().fingerUp(1, start + Vec2{400, 0});
    driver().step();
    ASSERT_NO_FATAL_FAILURE(playLetter());
    EXPECT_TRUE(completed(30));
    EXPECT_EQ(currentLevel(), 31);
}

TEST_F(TraceABC, LeavingBeforeTheSecondTraceStartsNothingMoreAndEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(open(2));
    // Only the first of the two traces, so the letter must not count as done.
    ASSERT_NO_FATAL_FAILURE(players::solvePicture(*this));
    EXPECT_TRUE(app().state().runMode);
    pressBack();
    ASSERT_TRUE(waitUntil([&] { return !game(); }, 3s));
    // Long enough for a second trace that was already scheduled to appear, if leaving had not
    // cancelled it.
    wait(3s);
    EXPECT_FALSE(app().state().runMode);
    EXPECT_FALSE(completed(2));
    EXPECT_EQ(currentLevel(), 2) << "the next visit starts at the same letter";
    EXPECT_FALSE(find({.id = "dragger"}));
}

TEST_F(TraceABC, TheEndOfALetterRemovesOnlyTheStampsThatAreSpent) {
    ASSERT_NO_FATAL_FAILURE(open(5));
    ASSERT_NO_FATAL_FAILURE(players::solvePicture(*this));
    ASSERT_TRUE(waitUntil([&] { return game()->iteration() == 2 && !game()->lesson()->traces().empty(); }, 10s));
    // Holding this Ref does not keep the lesson alive. It turns false once the lesson is gone,
    // which is how the checks at the end tell what was removed.
    const Ref<LetterLesson> lesson = game()->lesson();
    ASSERT_NO_FATAL_FAILURE(players::traceCurrentLesson(*this));
    // As a game would when it is won: some stamps are done with, and some kept.
    std::vector<PlayStamp>& stamps = game()->takeStamps(*lesson->traces().back()->traceObject());
    // With two or more stamps, front and back are different ones and can be given opposite fates.
    ASSERT_GE(stamps.size(), 2u);
    stamps.front().isAlive = false;
    stamps.back().isAlive = true;
    // The images are taken out before the letter ends, so their fate can be checked without going
    // back to the stamps.
    const Ref<Image> spent = stamps.front().image, kept = stamps.back().image;
    EXPECT_EQ(spent->parent(), game()->playGroup().get());
    // Counts the direct children of the play group that form its border. The count must be four
    // before and after, so the clearing neither removes the bars nor adds a second set.
    const auto borders = [&] {
        return std::ranges::count_if(game()->playGroup()->children(),
                                     [](const Ref<>& child) { return child->id() == "bar"; });
    };
    EXPECT_EQ(borders(), 4);
    game()->endOfLetter();
    ASSERT_TRUE(waitUntil([&] { return game()->level() == 6 && game()->lesson() != lesson; }, 5s));
    EXPECT_FALSE(lesson) << "the lesson goes";
    EXPECT_FALSE(spent);
    EXPECT_TRUE(kept);
    EXPECT_EQ(borders(), 4);
}

TEST_F(TraceABC, TheMascotHopsOnceForATapAndSaysTheLetterOnlyWithTheVoiceOn) {
    for (const bool voiceOver : {false, true}) {
        // Set before the scene opens, so the whole visit runs with this setting.
        app().state().voiceOver = voiceOver;
        ASSERT_NO_FATAL_FAILURE(open(3));
        const Ref<PlayerInstance> mascot = game()->mascot();
        // The resting height, which the mascot must regain exactly: a second tap during the hop
        // must neither shift it nor start another jump.
        const double home = mascot->y();
        takeSounds();
        tap(mascot);
        wait(100ms);
        tap(mascot);  // during the hop
        wait(1200ms);
        EXPECT_DOUBLE_EQ(mascot->y(), home);
        const std::vector<std::string> sounds = takeSounds();
        EXPECT_EQ(std::ranges::count(sounds, "jump"), 1);
        // Matches the spoken letter by the start of its sound name, expecting one with the voice
        // on and none with it off.
        EXPECT_EQ(std::ranges::count_if(sounds, [](const std::string& sound) { return sound.starts_with("abc"); }),
                  voiceOver ? 1 : 0);
    }
}

TEST_F(TraceABC, TheLevelPageOffersTheLettersOfTheChosenCaseWithTheirStars) {
    // Level 28 is "b", so finishing it earns a star among the small letters and none among the
    // capitals.
    ASSERT_NO_FATAL_FAILURE(open(28));
    ASSERT_NO_FATAL_FAILURE(playLetter());
    ASSERT_TRUE(completed(28));
    for (const auto& [option, first, letter] : std::vector<std::tuple<ABCOption, int, const char*>>{
             {ABCOption::Capitals, 1, "A"}, {ABCOption::SmallLetters, 27, "a"}}) {
        // The case and the pack are chosen before the page is opened, since they decide which
        // letters it offers.
        app().state().abcOption = option;
        app().packManager().SetCurrentPackName(kPack);
        gotoScene(consts::LevelSelectScreenName);
        ASSERT_TRUE(waitFor({.id = "letter" + std::to_string(first)}, 3s));
        EXPECT_EQ(findAll({.text = letter}).size(), 1u);
        for (int i = 0; i < traceABC::kLetters; ++i) EXPECT_TRUE(find({.id = "letter" + std::to_string(first + i)}));
        EXPECT_EQ(static_cast<bool>(find({.asset = "starFull"})), option == ABCOption::SmallLetters);
    }
    // The loop ended on the small letters, so their page is still showing and has an entry for
    // level 30. With the capitals last there would be nothing to tap.
    tapOn({.id = "letter30"});
    ASSERT_TRUE(waitForScene("activityTraceABCLevel30", 10s)) << "is in " << sceneName();
    EXPECT_EQ(game()->level(), 30);
}

}  // namespace
}  // namespace plimble
