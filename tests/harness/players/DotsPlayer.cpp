/*
 * Joins the dots of the running level with one unbroken stroke or with a tap on each, as the app's
 * state says. Both ways start from dotsInOrder, which waits for the dots to appear and returns the
 * path to follow. A stroke is cut into short moves with a frame after each, so that the finger
 * crosses the ground between two dots.
 */
#include "harness/players/DotsPlayer.h"

#include <cmath>

#include "app/AppState.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"

namespace plimble::players {
namespace {

constexpr double kStrokeStep = 12;  // units a frame: a brisk finger

}  // namespace

std::vector<Ref<>> dotsInOrder(AppTest& test) {
    constexpr Millis kApart = 100ms;  // from one dot's fade-in to the next one's, and more
    EXPECT_TRUE(test.waitFor({.id = "dot1"}, 2s)) << "no dots show";
    // The numbers must run without a gap: the first one that stays away for 200 ms ends the list.
    std::vector<Ref<>> dots;
    // They show one by one; the last has shown when no other follows.
    for (int number = 1; test.waitFor({.id = "dot" + std::to_string(number)}, 2 * kApart); ++number)
        dots.push_back(test.find({.id = "dot" + std::to_string(number)}).as<Group>()->children().front());
    test.wait(kApart);
    return dots;
}

void strokeTo(AppTest& test, int finger, Vec2 from, Vec2 to) {
    // Rounded up, so that no move is longer than kStrokeStep: 30 units take 3 moves of 10. Two
    // equal points still give one move and one frame.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / kStrokeStep)));
    for (int step = 1; step <= steps; ++step) {
        test.engine().input().fingerMoved(finger, from + (to - from) * (static_cast<double>(step) / steps));
        test.driver().step();
    }
}

void drawDots(AppTest& test, int finger) {
    const std::vector<Ref<>> dots = dotsInOrder(test);
    ASSERT_FALSE(dots.empty());
    Input& input = test.engine().input();
    Vec2 at = dots.front()->toScreen();
    input.fingerDown(finger, at);
    test.driver().step();
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const Vec2 next = dots[i]->toScreen();
        strokeTo(test, finger, at, next);
        at = next;
    }
    input.fingerUp(finger, at);
    test.driver().step();
}

void tapDots(AppTest& test) {
    for (const Ref<>& dot : dotsInOrder(test)) {
        test.tap(dot);
        test.wait(50ms);
    }
}

void joinDots(AppTest& test) {
    test.app().state().connectDotsMethod == ConnectDotMethod::Tap ? tapDots(test) : drawDots(test);
}

}  // namespace plimble::players
