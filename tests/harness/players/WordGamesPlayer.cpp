/*
 * Plays the odd-word and slingshot games by touch, reading the game objects to choose where and
 * when. A slingshot round goes from shootWord to shootAt, which steps frame by frame until it
 * predicts a hit, and on to pullAndLetGo. The flight is then timed and the result kept in
 * flightTimes, so later shots aim with measured times. As the scene may change while time passes,
 * shootAt looks up the current game again on each frame.
 */
#include "harness/players/WordGamesPlayer.h"

#include <cmath>

#include "activities/words/oddword/ActivityFindOddWord.h"
#include "app/AppState.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {
namespace {

template <class Game>
Game* current(AppTest& test) {
    return dynamic_cast<Game*>(test.engine().scenes().current());
}

constexpr double kPull = 150;
constexpr double kDuckSpeed = 0.15, kTargetSpeed = 0.16;  // as they are seen to move, in units a millisecond
constexpr double kAimWithin = 12, kClearOf = 75;

/// How long a balloon takes to reach each row of targets, as last seen.
struct FlightTimes {
    double duckRow = 110, targetRow = 160;  // milliseconds
};
// Shared by all shots in the process, so a later test starts from the times an earlier one
// measured.
FlightTimes flightTimes;

// Ducks swim left and the other targets move right: after 110 ms a duck at 500 is expected at
// 483.5.
double predictedX(const SlingTarget& target, double ms) {
    return target.x() + (target.duck() ? -kDuckSpeed : kTargetSpeed) * ms;
}

}  // namespace

void dragOddOneOut(AppTest& test) {
    auto* game = current<ActivityFindOddWord>(test);
    ASSERT_TRUE(game) << "is in " << test.sceneName();
    const int question = game->questionNumber();
    Ref<WordTile> odd;
    ASSERT_TRUE(test.waitUntil(
        [&] {
            for (const Ref<WordTile>& tile : game->tiles()) {
                // Full alpha and the exact home position mean the tile has finished both fading in
                // and moving.
                if (tile->id() == "oddTile" && tile->alpha() == 1 && tile->position() == Vec2{tile->origX, tile->origY})
                    odd = tile;
            }
            return static_cast<bool>(odd);
        },
        5s))
        << "no odd picture stands at home";
    test.drag(odd, game->placeholder()->toScreen(), 300ms);
    test.driver().step();
    EXPECT_EQ(odd->state, "matched");
    ASSERT_TRUE(test.waitUntil(
        [&] {
            // The lookup gives null while another kind of scene is current, so it is repeated and
            // tested on each check.
            game = current<ActivityFindOddWord>(test);
            return game && game->questionNumber() != question && !game->tiles().empty() &&
                   game->tiles().front()->alpha() == 1;
        },
        10s))
        << "no question follows question " << question;
}

void pullAndLetGo(AppTest& test, Vec2 to) {
    auto* game = current<ActivitySlingshot>(test);
    ASSERT_TRUE(game && game->balloon());
    Input& input = test.engine().input();
    const Vec2 from = game->balloon()->position();
    // All four touches fall between two frames, so no time passes during the pull and the aim just
    // computed still holds.
    input.fingerDown(1, from);
    input.fingerMoved(1, (from + to) / 2);
    input.fingerMoved(1, to);
    input.fingerUp(1, to);
}

bool shootAt(AppTest& test, const std::function<bool(const SlingTarget&)>& wanted) {
    constexpr int kPatience = 60 * 60;  // frames
    for (int frame = 0; frame < kPatience; ++frame) {
        test.driver().step();
        auto* game = current<ActivitySlingshot>(test);
        if (!game) return false;
        const Ref<Group>& balloon = game->balloon();
        // A shot needs a balloon lying exactly at its rest point; until there is one, each frame
        // uses up some patience.
        if (!game->playing() || !balloon || game->balloonFlying() || balloon->position() != game->restPoint()) continue;
        const double x = game->restPoint().x;
        Ref<SlingTarget> aim;
        for (const Ref<SlingTarget>& target : game->targets()) {
            const double arrival = target->duck() ? flightTimes.duckRow : flightTimes.targetRow;
            if (target->notHit && wanted(*target) && std::abs(predictedX(*target, arrival) - x) < kAimWithin) {
                aim = target;
                break;
            }
        }
        if (!aim) continue;
        // No other duck may swim in the way.
        const bool clear = std::ranges::none_of(game->targets(), [&](const Ref<SlingTarget>& target) {
            // A duck predicted within 75 of the sling when the balloon reaches the duck row could
            // be hit in place of the aim.
            return target != aim && target->notHit && target->duck() &&
                   std::abs(predictedX(*target, flightTimes.duckRow) - x) < kClearOf;
        });
        if (!clear) continue;
        const double duckY = game->targets().front()->y();
        const double targetY = game->targets().back()->y();
        pullAndLetGo(test, game->restPoint() + Vec2{0, kPull});
        const Ref<SlingTarget> target = aim;
        const Ref<Group> shot = game->balloon();
        for (int flying = 1; flying < 120 && shot->alive(); ++flying) {
            const double before = shot->y();
            test.driver().step();
            if (!shot->alive()) break;
            const double ms = flying * test.engine().clock().frameTime().count();
            // The balloon flies up, so y falls; the step on which it crosses a row gives that
            // row's time, for example 7 steps of 16 ms make 112.
            if (before > duckY && shot->y() <= duckY) flightTimes.duckRow = ms;
            if (before > targetY && shot->y() <= targetY) flightTimes.targetRow = ms;
        }
        return !target->notHit;
    }
    return false;
}

void shootWord(AppTest& test) {
    auto* game = current<ActivitySlingshot>(test);
    ASSERT_TRUE(game) << "is in " << test.sceneName();
    const std::size_t word = game->wordIndex();
    const auto needed = [](const SlingTarget& target) { return target.type == TargetType::Letter; };
    // The result of a shot is not looked at: a miss, like a 100 ms pause, just uses up one of the
    // 40 rounds.
    for (int shot = 0; shot < 40 && game->wordIndex() == word; ++shot) {
        if (!game->playing()) {
            test.wait(100ms);
            continue;
        }
        shootAt(test, needed);
        game = current<ActivitySlingshot>(test);
        ASSERT_TRUE(game);
    }
    ASSERT_TRUE(test.waitUntil([&] { return game->wordIndex() != word && game->playing(); }, 20s))
        << "the word \"" << game->word().word << "\" is not followed by another";
}

}  // namespace plimble::players
