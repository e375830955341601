/*
 * Plays balloon pop through the running scene, whose score, due colour and list of balloons it
 * reads directly, while every pop is a real tap. `reachableBalloon` picks the target, and the
 * other players wait on it frame by frame, since balloons come into reach only as they rise.
 */
#include "harness/players/BalloonPlayer.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {
namespace {

constexpr int kPopsInARound = 5;
constexpr Millis kLook = 100ms;

// Only the point where the lower one has its origin is tested, not its whole area.
bool covers(const Ref<>& above, const Ref<>& below) { return above->bounds().contains(below->toScreen()); }

}  // namespace

ActivityBalloonPop* balloonGame(AppTest& test) {
    // In another scene this gives null and marks the test failed without stopping it, so callers
    // must check the pointer.
    auto* game = dynamic_cast<ActivityBalloonPop*>(test.engine().scenes().current());
    EXPECT_TRUE(game) << test.sceneName() << " is no balloon game";
    return game;
}

void openBalloonTheme(AppTest& test, BalloonTheme theme) {
    test.driver().play(consts::BalloonPopPackName, 1);
    test.gotoScene(consts::LevelSelectScreenName);
    // The entry for a theme has the theme's number as its id.
    ASSERT_TRUE(test.waitFor({.id = std::to_string(static_cast<int>(theme))}, 2s));
    test.tapOn({.id = std::to_string(static_cast<int>(theme))});
    ASSERT_TRUE(test.waitUntil([&] { return test.sceneName().starts_with(consts::balloonPopSceneName); }, 5s));
}

Ref<RisingBalloon> reachableBalloon(AppTest& test, std::optional<int> index) {
    ActivityBalloonPop* game = balloonGame(test);
    if (!game) return {};
    const Bounds room = test.app().state().visible();
    const auto& balloons = game->balloons();
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        const Ref<RisingBalloon>& balloon = balloons[i];
        if (index && balloon->index != *index) continue;
        if (balloon->popped || balloon->hit || !room.contains(balloon->bounds().center())) continue;
        // The top 100 units of the visible area are left out: with the area starting at 0, a
        // balloon whose top is at 99 is passed over and one at 100 is taken.
        if (balloon->bounds().top < room.top + 100 || balloon->bounds().bottom > room.bottom) continue;
        // Later balloons in the list are taken to lie above earlier ones, so only those after this
        // one can hide it.
        const bool hidden = std::any_of(balloons.begin() + static_cast<std::ptrdiff_t>(i) + 1, balloons.end(),
                                        [&](const Ref<>& later) { return covers(later, balloon); });
        if (!hidden) return balloon;
    }
    return {};
}

void popInOrder(AppTest& test, int pops) {
    ActivityBalloonPop* game = balloonGame(test);
    ASSERT_TRUE(game);
    // Counted from the present score, so this also works in the middle of a round.
    const int goal = game->score() + pops;
    while (game->score() < goal) {
        Ref<RisingBalloon> balloon;
        ASSERT_TRUE(test.waitUntil(
            [&] { return (balloon = reachableBalloon(test, game->expectedIndex())) || game->isGameOver(); }, 60s))
            << "no balloon of colour " << game->expectedIndex() << " comes";
        ASSERT_FALSE(game->isGameOver()) << "a balloon reached the spikes first";
        test.tap(balloon);
        test.wait(kLook);
    }
}

void playBalloonRound(AppTest& test) {
    ActivityBalloonPop* game = balloonGame(test);
    ASSERT_TRUE(game);
    ASSERT_TRUE(test.waitUntil([&] { return !game->balloons().empty(); }, 5s));
    // Without an order there is no due balloon to miss, so any that can be reached will do.
    if (!game->level().mode().popInOrder) {
        for (int pop = 0; pop < kPopsInARound; ++pop) {
            Ref<RisingBalloon> balloon;
            ASSERT_TRUE(test.waitUntil([&] { return static_cast<bool>(balloon = reachableBalloon(test)); }, 20s));
            test.tap(balloon);
            test.wait(kLook);
        }
        return;
    }
    ASSERT_NO_FATAL_FAILURE(popInOrder(test, kPopsInARound));
    // The next that is due is left to rise into the spikes.
    ASSERT_TRUE(test.waitUntil([&] { return game->isGameOver(); }, 120s)) << "no balloon reaches the spikes";
}

}  // namespace plimble::players
