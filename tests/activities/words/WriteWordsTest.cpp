/*
 * Plays the word writing activity through the app's own navigation, from opening a word to the
 * next word or the way out. open() picks the pack, zone and word and starts the game; write()
 * traces the current word and waits until the word index changes. game() looks up the running
 * scene anew and gives null outside this activity, so tests ask again after a scene change. Words
 * and active letters count from 1, the list of letters from 0.
 */
#include <string>
#include <vector>

#include "activities/words/writewords/ActivityWriteWords.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/TracePlayer.h"

namespace plimble {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Not;

constexpr const char* kPack = consts::WriteWordsPackName;

class WriteWords : public AppTest {
protected:
    void open(int zone, int word) {
        // A test may open a second game while the first still runs. Both have the same type, so
        // the wait below needs the old scene to tell them apart.
        const Scene* before = engine().scenes().current();
        ASSERT_TRUE(app().packManager().SetCurrentPackName(kPack));
        // Pack, zone and level have to be set before StartGame(), which takes no arguments and
        // relies on what is stored.
        app().character().SetActivity(kPack, kPack, app().state().currentGameType);
        app().character().SetZone(Zone::subPack(zone));
        app().character().SetLevel(word);
        app().navigation().StartGame();
        // A failed ASSERT leaves this helper but not the test, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before; }, 5s)) << "is in " << sceneName();
    }
    ActivityWriteWords* game() { return dynamic_cast<ActivityWriteWords*>(engine().scenes().current()); }
    bool completed(int word) { return app().character().IsCompletedItem(word, kPack); }
    /// Writes the word, and waits for the next.
    void write() {
        // Read before writing, because the game moves on by itself. Testing for a difference also
        // covers the step from word 12 back to 1.
        const int index = game()->wordIndex();
        ASSERT_NO_FATAL_FAILURE(players::writeCurrentWord(*this));
        ASSERT_TRUE(waitUntil([&] { return game()->wordIndex() != index; }, 10s)) << game()->word() << " stays";
    }
};

TEST(WriteWordsLayout, TheLongerTheWordTheSmallerItsLetters) {
    // The steps lie at 4, 5 and 6 letters. Words of up to 3 share 0.7, and 9 letters get no
    // smaller than 6 do.
    for (const auto& [letters, scale] :
         std::vector<std::pair<std::size_t, double>>{{1, 0.7}, {3, 0.7}, {4, 0.55}, {5, 0.46}, {6, 0.36}, {9, 0.36}})
        EXPECT_EQ(writeWords::letterScale(letters), scale) << letters;
}

TEST_F(WriteWords, ThreeWordsOfEachLengthAreWrittenInTurnMarkedDoneAndFollowedByTheNextAlsoWithoutAVoice) {
    // At volume 0 the game must not depend on hearing a clip out before it goes on, so the whole
    // course is played a second time.
    for (const double volume : {0.8, 0.0}) {
        SCOPED_TRACE(testing::Message() << "at voice volume " << volume);
        app().state().VoiceVolume = volume;
        for (int zone = 1; zone <= 4; ++zone) {
            ASSERT_NO_FATAL_FAILURE(open(zone, 1));
            for (int word = 1; word <= 3; ++word) {
                SCOPED_TRACE(game()->word());
                ASSERT_EQ(game()->wordIndex(), word);
                // Zone 1 holds words of 3 letters and zone 4 words of 6.
                EXPECT_EQ(game()->word().size(), static_cast<std::size_t>(zone + 2));
                EXPECT_EQ(game()->scale(), writeWords::letterScale(game()->word().size()));
                ASSERT_EQ(game()->letters().size(), game()->word().size());
                ASSERT_NO_FATAL_FAILURE(write());
                EXPECT_TRUE(completed(word));
                EXPECT_EQ(app().character().GetLevelIndex(), word + 1);
            }
        }
    }
}

TEST_F(WriteWords, TheLettersAreLaidOnOneBaselineInACentredRowAndOnlyTheActiveOneShowsItsCheckpoints) {
    ASSERT_NO_FATAL_FAILURE(open(2, 1));
    const std::vector<Ref<TraceObject>> letters = game()->letters();
    ASSERT_EQ(letters.size(), 4u);
    const double baseline = app().state().center.y + 120;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Bounds box = letters[i]->canvas()->bounds();
        // A letter that hangs below the line, such as g, is lowered by its own offset, at the letters' scale.
        const double offset = app().module<TraceData>().letter(letters[i]->letter)->offset;
        // Zone 2 has four letters and so a scale of 0.55: an offset of 100, for example, would
        // lower the letter by 55 on screen.
        EXPECT_NEAR(box.bottom, baseline + offset * game()->scale(), 0.01);
        if (letters[i]->letter == "g") {
            EXPECT_GT(offset, 0);
        }
        if (i > 0) {
            // The gap is 40 on screen and does not shrink with the letters; scaled by 0.55 it
            // would be 22.
            EXPECT_NEAR(box.left - letters[i - 1]->canvas()->bounds().right, 40, 0.01);
        }
    }
    const double left = letters.front()->canvas()->bounds().left, right = letters.back()->canvas()->bounds().right;
    EXPECT_NEAR((left + right) / 2, app().state().center.x, 0.01);

    // With the voice on, the first letter waits for the prompt to end.
    wait(1100ms);
    EXPECT_EQ(game()->activeLetter(), 0);
    EXPECT_THAT(takeSounds(), Contains(AnyOf("letswritetheword", "canyoutraceeachletter", "nowtraceeachletter")));
    ASSERT_TRUE(waitUntil([&] { return game()->activeLetter() == 1; }, 5s));
    wait(100ms);
    const auto shown = [](const Ref<TraceObject>& letter) {
        return std::ranges::any_of(letter->checkpoints(), [](const TraceCheckpoint& c) { return c.image->visible(); });
    };
    EXPECT_TRUE(shown(letters[0]));
    EXPECT_FALSE(shown(letters[1]));
    // A touch on a letter that waits its turn does nothing.
    const Vec2 second = letters[1]->toScreen(letters[1]->checkpointAt(1, 1));
    engine().input().fingerDown(1, second);
    driver().step();
    EXPECT_FALSE(letters[1]->tracing());
    engine().input().fingerUp(1, second);
    driver().step();

    // Straying says one of the word game's own prompts.
    const Vec2 start = letters[0]->toScreen(letters[0]->checkpointAt(1, 1));
    // Empties the log, so that the prompts found below come from the straying.
    takeSounds();
    engine().input().fingerDown(1, start);
    driver().step();
    engine().input().fingerMoved(1, start + Vec2{0, 400});
    driver().step();
    engine().input().fingerUp(1, start + Vec2{0, 400});
    driver().step();
    EXPECT_THAT(takeSounds(), AllOf(Contains(AnyOf("traceovereverynumber", "oopstryagain", "stayinthelines")),
                                    Not(Contains("onemoretime"))));

    // The next letter comes 600 + 800 ms after one is done, when its name has been said.
    Millis done{};
    // The time is taken inside the signal, since traceLetter() may return some frames after the
    // letter is done.
    letters[0]->traceCompleted.connect(*game(), [&] { done = engine().clock().now(); });
    players::traceLetter(*this, *letters[0], letters[0]->letter);
    ASSERT_TRUE(letters[0]->done());
    ASSERT_TRUE(waitUntil([&] { return game()->activeLetter() == 2; }, 3s));
    EXPECT_NEAR((engine().clock().now() - done).count(), 1400, 20);
    EXPECT_TRUE(letters[0]->complete);
    EXPECT_THAT(takeSounds(), Contains(letters[0]->letter));
    wait(50ms);
    EXPECT_TRUE(shown(letters[1]));
}

TEST_F(WriteWords, AfterTheLastWordComesTheFirstAndAShortWordIsLargeAgain) {
    ASSERT_NO_FATAL_FAILURE(open(4, 12));
    EXPECT_EQ(game()->scale(), 0.36);
    ASSERT_NO_FATAL_FAILURE(write());
    EXPECT_TRUE(completed(12));
    // Word 12 is the last of its zone, so the index goes back to 1 instead of 13, and the stored
    // level with it.
    EXPECT_EQ(game()->wordIndex(), 1);
    EXPECT_EQ(app().character().GetLevelIndex(), 1);

    // Opened while the game with six letter words is still running: the scale must go from 0.36 up
    // to 0.7 and not carry over.
    ASSERT_NO_FATAL_FAILURE(open(1, 12));
    const std::string word = game()->word();
    ASSERT_NO_FATAL_FAILURE(write());
    EXPECT_EQ(game()->word(), "cat");
    EXPECT_EQ(game()->scale(), 0.7);
}

TEST_F(WriteWords, APictureTapSaysTheWordOncePerHopAndTheWordIsSaidAsItIsShown) {
    ASSERT_NO_FATAL_FAILURE(open(1, 2));
    EXPECT_THAT(takeSounds(), Contains("dog"));
    const Ref<Image> picture = game()->picture();
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->bounds().left, app().state().center.x);
    EXPECT_GT(picture->bounds().top, app().state().center.y);
    const Vec2 home = picture->position();
    tap(picture);
    wait(200ms);
    // The picture is in its hop by now, so the tap goes to where it is at this moment and must not
    // say the word again.
    tap(picture->toScreen());
    wait(2500ms);
    EXPECT_EQ(std::ranges::count(takeSounds(), "dog"), 1);
    ASSERT_TRUE(waitUntil([&] { return picture->position() == home; }, 5s));
    wait(100ms);
    tap(picture);
    wait(100ms);
    EXPECT_EQ(std::ranges::count(takeSounds(), "dog"), 1);
}

TEST_F(WriteWords, LeavingDuringTheCelebrationOrMidStrokeStartsNothingMoreAndLeavesNoMarker) {
    ASSERT_NO_FATAL_FAILURE(open(1, 3));
    const int word = game()->wordIndex();
    // Not write(), which would wait for the next word; the test has to leave before that comes.
    ASSERT_NO_FATAL_FAILURE(players::writeCurrentWord(*this));
    wait(2100ms);  // the word is marked and praised
    EXPECT_TRUE(completed(word));
    tapOn({.id = "back"});
    ASSERT_TRUE(waitUntil([&] { return !game(); }, 3s)) << "is in " << sceneName();
    // With the log emptied, the 5 s give a timer left over from the celebration the chance to
    // fire. The stored level must still be 3 afterwards.
    takeSounds();
    wait(5s);
    EXPECT_EQ(app().character().GetLevelIndex(), word) << "no next word";
    EXPECT_THAT(takeSounds(), Not(Contains("dog")));

    // The back key in the middle of a stroke.
    ASSERT_NO_FATAL_FAILURE(open(1, 1));
    ASSERT_TRUE(waitUntil([&] { return game()->activeLetter() == 1; }, 5s));
    const Ref<TraceObject> letter = game()->letters().front();
    // Kept as a plain point, because the finger is lifted after the letter's scene has gone.
    const Vec2 start = letter->toScreen(letter->checkpointAt(1, 1));
    engine().input().fingerDown(1, start);
    driver().step();
    engine().input().fingerMoved(1, start + Vec2{10, 0});
    driver().step();
    // The marker must be there now, or finding none at the end would prove nothing.
    ASSERT_TRUE(find({.id = "dragger"}));
    pressBack();
    ASSERT_TRUE(waitUntil([&] { return !game(); }, 3s));
    engine().input().fingerUp(1, start);
    wait(3s);
    EXPECT_FALSE(find({.id = "dragger"}));
    EXPECT_FALSE(app().state().runMode);
}

}  // namespace
}  // namespace plimble
