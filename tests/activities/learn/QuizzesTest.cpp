/*
 * Opens the quiz activities in the running app, answers them by touch and checks score, speech,
 * layout and what remains after leaving. EveryQuiz repeats its tests for each listed quiz, while
 * the tests on Quizzes look at single activities. A test calls play(), waits for the choices, then
 * answers through the players or taps, or skips ahead with askAnother(). Speech is rebuilt from
 * the driver's events, and reading them uses them up, so the point at which a test takes sounds
 * decides what the next check hears.
 */
#include <algorithm>
#include <filesystem>

#include "app/AppState.h"
#include "app/profiles/Character.h"
#include "engine/render/Renderer.h"
#include "harness/players/Players.h"
#include "harness/players/QuizPlayers.h"
#include "play/host/HostedActivity.h"
#include "play/host/ScoreOverlay.h"

namespace plimble {
namespace {

using players::awaitChoices;
using testing::Contains;
using testing::IsEmpty;

class Quizzes : public AppTest {
protected:
    ActivityHost& host() { return players::hostOf(*this); }
    // Puts up another question without an answer to the current one, so a test can look at many
    // without playing them.
    void askAnother() { host().activity()->popQuestion(); }

    /// The words of questions and answers heard since the last call, with spaces between them.
    std::string takeSpeech() {
        // A file is told by its folder, which leaves out effects and music, and its stem becomes
        // the word. Files howMuchIs, nm3, plus and nm2 from those folders give "howMuchIs nm3 plus
        // nm2". Other driver events are taken and dropped as well.
        std::string speech;
        for (const DriverEvent& event : driver().takeEvents()) {
            const auto* sound = std::get_if<DriverEvent::SoundPlayed>(&event.what);
            if (!sound) continue;
            const std::filesystem::path file = sound->file;
            const std::string folder = file.parent_path().filename();
            if (folder == "sentences" || folder == "numbers" || folder == "colors" || folder == "shapes")
                speech += (speech.empty() ? "" : " ") + file.stem().string();
        }
        return speech;
    }

    void play(const std::string& id, int level = 1) {
        // The empty scene comes first so that a quiz already open is left and built anew, and the
        // sounds of that time are discarded before the new quiz can speak.
        blankScene();
        takeSounds();
        driver().play(id, level);
    }
};

struct Quiz {
    const char* id;
    const char* sentence;  ///< A pattern for what is said at the top level.
};

// The printed id also becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores.
void PrintTo(const Quiz& quiz, std::ostream* out) { *out << quiz.id; }

class EveryQuiz : public Quizzes, public testing::WithParamInterface<Quiz> {
protected:
    // Levels count from 1, so the number of difficulty levels is also the highest level.
    int topLevel() const { return static_cast<int>(consts::getActivityData(GetParam().id)->diffLevels.size()); }

    /// A cloud's picture has a wide empty margin, so there the label is what has to be seen.
    static Bounds inkOf(const Ref<>& choice) {
        const Group* parts = choice->asGroup();
        // A cloud is known by the asset of its first child, and its label is the last child; a
        // change in the order of the children would break both.
        const bool isCloud = parts && parts->children().front()->describe().asset.starts_with("cloud");
        return isCloud ? parts->children().back()->bounds() : choice->bounds();
    }

    void expectAllInSight() {
        std::vector<Ref<>> things = awaitChoices(*this);
        // These are the things that may stand beside the choices. An id that a quiz doesn't use
        // simply adds nothing.
        for (const char* id : {"fruit", "onLine", "clock", "pattern", "question"}) {
            std::ranges::copy(findAll({.id = id}), std::back_inserter(things));
        }
        for (std::size_t i = 0; i < things.size(); ++i) {
            // One of each pair is shrunk by 1, so things whose edges just touch don't count as
            // covering each other. With j below i, each pair is compared once and nothing with
            // itself.
            const Bounds ink = inkOf(things[i]).grown(-1);
            EXPECT_TRUE(app().state().visible().contains(ink)) << things[i]->id();
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(ink.overlaps(inkOf(things[j]))) << things[i]->id() << " covers " << things[j]->id();
            }
        }
    }
};

// The sentences are matched as a whole, words in spoken order with single spaces between them, so
// an extra or missing word fails.
INSTANTIATE_TEST_SUITE_P(
    , EveryQuiz,
    testing::Values(Quiz{"Colors", "(Find|WhereIs|Touch)The [A-Za-z]+ [A-Za-z]+"},
                    Quiz{"Shapes", "(Find|WhereIs|Touch)The [A-Za-z]+ [A-Za-z]+"},
                    Quiz{"MoreLessThan", "whichCardHas (least|most) items"},
                    Quiz{"SmallGreat", "whichNumberIs (smallest|greatest)"},
                    Quiz{"SmallBig", "which(Shape|Toy)Is (smallest|largest|biggest)"},
                    Quiz{"ShortLong", "whichToolIs (shortest|longest)"},
                    Quiz{"ShortTall", "whichToolIs (shortest|tallest)"},
                    Quiz{"Patterns", "What(Missing|Next|ItemMissing)"}, Quiz{"CountNumbers", "howManyFruitsAreThere"},
                    Quiz{"AddNumbers", "howMuchIs nm[0-9]+ plus nm[0-9]+"},
                    Quiz{"SubtractNumbers", "howMuchIs nm[0-9]+ minus nm[0-9]+"},
                    Quiz{"MissingNumber", "WhatMissing|WhatNext|findMissingNumber"},
                    Quiz{"TellTime", "whatIsTheTime|whichClockShows (nm[0-9]+ oclock|halfPast nm[0-9]+)"}),
    testing::PrintToStringParamName());

TEST_P(EveryQuiz, ASetIsFinishedByTouchAtEveryLevelWithOrWithoutAVoice) {
    for (int level = 1; level <= topLevel(); ++level) {
        // Level 1 runs with the voice switched off and level 2 with it on but at volume 0. A quiz
        // that waited for the end of a sentence to go on would get stuck in one of them.
        app().state().voiceOver = level != 1;
        app().state().VoiceVolume = level == 2 ? 0 : 0.8;
        const int coins = app().character().GetAvailableCoins();
        const int mistakes = level == topLevel() ? 2 : 1;
        play(GetParam().id, level);
        ASSERT_NO_FATAL_FAILURE(players::playSet(*this, mistakes));
        // One mistake leaves 5 * (3 - 1) = 10 coins for the set, two leave 5. The difference is
        // taken because coins add up from level to level.
        EXPECT_EQ(app().character().GetAvailableCoins() - coins, 5 * (3 - mistakes));
        if (level == 1) {
            EXPECT_THAT(takeSpeech(), IsEmpty());
        }
    }
}

TEST_P(EveryQuiz, NothingIsOffScreenOrCovered) {
    for (const Size size : {Size{1024, 742}, Size{1024, 768}, Size{1920, 1080}}) {
        engine().resize(size);
        for (int level = 1; level <= topLevel(); ++level) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << ", level " << level);
            // Opened again after each resize, so the quiz is laid out for the new size.
            play(GetParam().id, level);
            for (int question = 0; question < 3; ++question, askAnother()) expectAllInSight();
        }
    }
}

TEST_P(EveryQuiz, TheQuestionIsSpokenWholeAndAgainForATapOnTheMascot) {
    play(GetParam().id, topLevel());
    awaitChoices(*this);
    wait(4s);
    const std::string sentence = takeSpeech();
    EXPECT_THAT(sentence, testing::MatchesRegex(GetParam().sentence));
    tapOn({.id = "zubo"});
    wait(4s);
    // The first call emptied the events, so this one hears nothing but the repetition.
    EXPECT_EQ(takeSpeech(), sentence);
}

TEST_P(EveryQuiz, LeavingOrChangingTheLevelAtAnyMomentLeavesNothingBehind) {
    // The counts are taken in an empty scene after a short wait, which makes them comparable
    // whatever was open before.
    const auto countsOnceAway = [this] {
        blankScene();
        wait(100ms);
        const DriverStats alive = driver().counts();
        return std::array{alive.nodes, alive.timers, alive.tweens, alive.bodies};
    };
    const auto before = countsOnceAway();
    // The quiz is left once at 100ms and once at 700ms, so timers and tweens of its opening have
    // to be cancelled rather than run out.
    for (const Millis moment : {100ms, 700ms}) {
        play(GetParam().id, topLevel());
        wait(moment);
        EXPECT_EQ(countsOnceAway(), before);
    }

    // The right answer is still on its way to being counted.
    play(GetParam().id, 1);
    players::playQuestion(*this);
    // The reset follows the answer at once. After 2 seconds the old answer must not have been
    // added to the new score, nor have brought a second question onto the screen.
    host().activity()->reset();
    awaitChoices(*this);
    wait(2s);
    EXPECT_EQ(host().score().correctCount, 0);
    EXPECT_EQ(findAll({.id = "question"}).size(), 1u);
    players::playQuestion(*this);
    wait(400ms);
    EXPECT_EQ(countsOnceAway(), before);
}

TEST_F(Quizzes, ALongQuestionStaysBetweenTheScoreAndTheChoices) {
    for (const char* locale : {"de-DE", "ru-RU", "hi-IN", "ja-JP"}) {
        // The options have to be set before start(), which runs the app anew for each locale.
        options.locale = locale;
        options.documents = {};
        start();
        for (const char* id : {"Shapes", "MoreLessThan", "ShortTall"}) {
            play(id, static_cast<int>(consts::getActivityData(id)->diffLevels.size()));
            for (int question = 0; question < 6; ++question, askAnother()) {
                SCOPED_TRACE(players::questionText(*this));
                wait(700ms);
                const Bounds text = find({.id = "question"})->bounds();
                // Positions grow downwards, so the text's top must lie below the bottom of the
                // star count, with 2 units of tolerance, and its bottom above every choice.
                EXPECT_GE(text.top, find({.id = "starCount"})->bounds().bottom - 2);
                for (const Ref<>& choice : awaitChoices(*this)) EXPECT_LT(text.bottom, choice->bounds().top);
            }
        }
    }
}

TEST_F(Quizzes, AChoiceIsJudgedOnceAndTheRightOneLocksTheRow) {
    for (const char* id : {"CountNumbers", "MissingNumber", "TellTime", "SmallGreat", "Patterns"}) {
        SCOPED_TRACE(id);
        play(id);
        const auto choices = awaitChoices(*this);
        players::playQuestion(*this);
        for (int round = 0; round < 2; ++round) {
            // The row was kept from before the answer, so these taps hit the old choices, wrong
            // ones included. When the second question comes, the score must still be one right
            // answer and no star lost.
            for (const Ref<>& choice : choices) tap(choice);
        }
        ASSERT_TRUE(waitUntil([this] { return host().score().qCount == 2; }));
        EXPECT_EQ(host().score().correctCount, 1);
        EXPECT_EQ(host().score().starCount, 3);
    }
}

TEST_F(Quizzes, ADoubleTapOnAWrongCloudCostsOneStar) {
    play("CountNumbers");
    const auto clouds = awaitChoices(*this);
    const std::size_t answer = findAll({.id = "fruit"}).size();
    // The clouds carry 1 to 5 in order, so the right one is at answer - 1 and answer % 5 is always
    // a wrong one. For 3 fruits that is index 3, the cloud with 4; for 5 it wraps to index 0, the
    // cloud with 1.
    tap(clouds[answer % 5]);
    tap(clouds[answer % 5]);
    wait(2s);
    // Drops what was said about the wrong cloud, so the speech checked below is the right number
    // alone.
    takeSounds();
    tap(clouds[answer - 1]);
    wait(1s);
    EXPECT_EQ(host().score().starCount, 2);
    EXPECT_EQ(takeSpeech(), "nm" + std::to_string(answer));
}

TEST_F(Quizzes, ALaterSumMayBeAskedInOtherWordsButNeverTheFirstOfASet) {
    play("AddNumbers");
    int otherWords = 0;
    for (int question = 0; question < 15; ++question) {
        // The count of questions runs on over the sets, and waiting for it keeps the speech of one
        // question apart from the next.
        ASSERT_TRUE(waitUntil([&] { return host().score().qCount > question; }));
        awaitChoices(*this);
        const bool inFull = takeSpeech().find("howMuchIs") != std::string::npos;
        // A set has five questions, so 0, 5 and 10 open one and must use the full sentence.
        EXPECT_TRUE(inFull || question % 5 != 0);
        otherWords += !inFull;
        players::playQuestion(*this);
    }
    EXPECT_GT(otherWords, 0);
}

// The idle hint may come while the fruit is still being hung, the left-hand tree's before the right-hand one's.
TEST_F(Quizzes, TheHintOfASumPointsAtFruitThatHangsAlready) {
    play("AddNumbers");
    ASSERT_TRUE(waitFor({.id = "fruit"}));
    // The sample is asked for 20 times with no wait between, right after the first fruit appears,
    // when much may still be missing.
    for (int hint = 0; hint < 20; ++hint) EXPECT_TRUE(host().activity()->getSampleObj()) << hint;
}

TEST_F(Quizzes, ShakingATreeDropsOnlyTheFruitToTakeAway) {
    play("SubtractNumbers", 3);
    awaitChoices(*this);
    auto ripe = findAll({.id = "fruit"});
    // White marks the fruit that stays; the tinted ones are to be taken away. At least one must be
    // tinted, or the shaking would prove nothing.
    ASSERT_GT(std::erase_if(ripe, [](const Ref<>& fruit) { return fruit->color() != kWhite; }), 0u);
    const Ref<> tree = find({.asset = "trees"});
    const Bounds home = tree->bounds();

    tapOn({.id = "fruit"});  // it hangs in front of a tree
    wait(1100ms);
    EXPECT_EQ(findAll({.id = "fruit"}), ripe);
    EXPECT_THAT(takeSounds(), Contains("treerustle"));
    // The taps come faster than the shake needs to settle, and the tree must still end exactly
    // where it stood.
    for (int shake = 0; shake < 3; ++shake, wait(250ms)) tap(tree);
    wait(1s);
    EXPECT_EQ(findAll({.id = "fruit"}), ripe);
    EXPECT_EQ(tree->bounds(), home);
}

TEST_F(Quizzes, TheRightAnswerFillsTheGap) {
    play("Patterns");
    players::playQuestion(*this);
    wait(600ms);
    EXPECT_FALSE(find({.id = "gap"}));
    const auto isShown = [](const Ref<>& picture) { return picture->alpha() == 1; };
    // A pattern at this level has 6 places, so 6 opaque pictures mean that the gap is filled too.
    EXPECT_EQ(std::ranges::count_if(find({.id = "pattern"})->asGroup()->children(), isShown), 6);

    play("MissingNumber");
    players::playQuestion(*this);
    wait(600ms);
    const Bounds neighbour = find({.id = "onLine"})->bounds();
    // The right card has moved up into the line, so exactly one choice shares the top edge of a
    // number there.
    const auto isOnTheLine = [&](const Ref<>& card) { return std::abs(card->bounds().top - neighbour.top) < 0.01; };
    EXPECT_EQ(std::ranges::count_if(findAll({.id = "choice"}), isOnTheLine), 1);
}

TEST_F(Quizzes, PatternCardsAreSpacedAlikeAfterAVisitThatEndedOnThreeCards) {
    play("Patterns");
    const Vec2 second = awaitChoices(*this)[1]->position();
    // Skips on until a row of three cards comes up, and gives up after 50 questions rather than
    // loop forever.
    for (int question = 0; awaitChoices(*this).size() != 3; ++question, askAnother()) ASSERT_LT(question, 50);
    play("Patterns", 3);
    EXPECT_EQ(awaitChoices(*this)[1]->position(), second);
}

TEST_F(Quizzes, ThePictureAskedForBySizeAlsoHasTheLeastOrTheMostInk) {
    const auto ink = [this](const Ref<>& picture) {
        const Bitmap captured = engine().renderer().capture(picture, {.width = 48});
        const auto solid = std::ranges::count_if(captured.pixels(), [](Pixel pixel) { return pixel.a > 127; });
        // Every picture is captured 48 wide, so its solid pixels tell the share it fills, and the
        // width squared brings back its size. The same picture drawn twice as wide gets 4 times
        // the ink. The constant factor is left out, as only comparisons matter.
        return static_cast<double>(solid) * picture->width() * picture->width();
    };
    play("SmallBig", 3);
    for (int question = 0; question < 40; ++question, askAnother()) {
        auto pictures = awaitChoices(*this);
        std::ranges::sort(pictures, {}, [](const Ref<>& picture) { return picture->width(); });
        const bool smallest = players::questionText(*this).ends_with("smallest?");
        const double asked = ink(smallest ? pictures.front() : pictures.back());
        // The picture asked for is compared with itself as well, which is why equal ink has to
        // pass.
        for (const Ref<>& other : pictures) EXPECT_TRUE(smallest ? ink(other) >= asked : ink(other) <= asked);
    }
}

}  // namespace
}  // namespace plimble
