/*
 * Looks up the player for the running activity by the activity's id, and repeats it question by
 * question until the set is over. A player returns after its last touch, so the set loop then
 * waits for the host to count the question and finish its effect before the next one starts. The
 * host is looked up afresh for each question, so one must be showing whenever a question is
 * played.
 */
#include "harness/players/Players.h"

#include <map>

#include "engine/scenes/SceneManager.h"
#include "harness/players/ArcadePlayers.h"
#include "harness/players/BoardPlayers.h"
#include "harness/players/FigurePlayer.h"
#include "harness/players/QuizPlayers.h"
#include "harness/players/WalkthroughPlayer.h"
#include "play/host/ScoreOverlay.h"

namespace plimble::players {
namespace {

// Rounds 0 to 9 are played; a set still open at round 10 fails the test instead of looping on.
constexpr int kLongestSet = 10;

const std::map<std::string_view, Player> kPlayers{
    {"LearnNumbers", playWalkthrough}, {"OrderSize", playOrderSize},   {"OrderNumbers", playOrderNumbers},
    {"MatrixMatch", playMatrix},       {"DominoGame", playDomino},     {"DivideEqually", playSharing},
    {"Colors", playFigures},           {"Shapes", playFigures},        {"CountNumbers", playCounting},
    {"AddNumbers", playSum},           {"SubtractNumbers", playSum},   {"MissingNumber", playNumberLine},
    {"TellTime", playClocks},          {"MoreLessThan", playAmounts},  {"SmallGreat", playNumerals},
    {"SmallBig", playSizes},           {"ShortLong", playSizes},       {"ShortTall", playSizes},
    {"Patterns", playPattern},         {"PopNumber", playPopNumber},   {"MatchGame", playMatchGame},
    {"MemoryGame", playMemoryGame},    {"WhackAMole", playWhackAMole}, {"ShapeRainGame", playShapeRain},
};

}  // namespace

// The cast is to a reference, so a scene of another type throws std::bad_cast rather than giving
// null.
ActivityHost& hostOf(AppTest& test) { return dynamic_cast<ActivityHost&>(*test.engine().scenes().current()); }

void playQuestion(AppTest& test, int mistakes) {
    const std::string_view id = hostOf(test).activityData().id;
    SCOPED_TRACE(testing::Message() << id << " at level " << hostOf(test).currLevelIndex());
    // Fails with the id and level in the trace, before at() could throw for an id that the table
    // lacks.
    ASSERT_TRUE(kPlayers.contains(id));
    kPlayers.at(id)(test, mistakes);
}

void playSet(AppTest& test, int mistakes) {
    const ActivityHost& host = hostOf(test);
    const std::string id = host.activityData().id;
    const int setsBefore = host.setsCompleted();
    // The address is compared first: once another scene is current, `host` must not be read any
    // more.
    const auto setIsOver = [&] {
        return test.engine().scenes().current() != &host || host.setsCompleted() > setsBefore;
    };

    for (int question = 0; !setIsOver(); ++question) {
        ASSERT_LT(question, kLongestSet) << id << " never ends its set";
        // Read before playing, so that the wait below can tell when this question has been
        // counted.
        const int asked = host.score().qCount;
        ASSERT_NO_FATAL_FAILURE(playQuestion(test, mistakes));
        ASSERT_TRUE(test.waitUntil([&] {
            return setIsOver() || (host.score().qCount > asked && !host.currEffect()->finishing());
        })) << id
            << " is stuck";
    }
}

}  // namespace plimble::players
