/*
 * Plays the counting walkthrough: arrow taps first, checked against the number and balloons on
 * screen, then taps on the mascot until the number is gone.
 */
#include "harness/players/WalkthroughPlayer.h"

#include "app/AppState.h"
#include "harness/players/Players.h"

namespace plimble::players {

void countToTheTop(AppTest& test, int mistakes) {
    const int top = hostOf(test).level().endNum;
    for (int number = 1; number < top;) {
        // At 1 the short circuit leaves the mistakes unspent: two mistakes with a top of 4 give 1,
        // 2, 1, 2, 1, 2, 3, 4.
        const bool goesBack = number > 1 && mistakes-- > 0;
        const Query arrow{.id = goesBack ? "countBack" : "countOn"};
        ASSERT_TRUE(test.waitFor(arrow));
        ASSERT_EQ(test.find({.id = "number"})->describe().text, std::to_string(number));
        ASSERT_EQ(std::ssize(test.findAll({.id = "balloon"})), number);
        test.tapOn(arrow);
        test.wait(1500ms);
        number += goesBack ? -1 : 1;
    }
}

void playWalkthrough(AppTest& test, int mistakes) {
    ASSERT_NO_FATAL_FAILURE(countToTheTop(test, mistakes));
    const Ref<> mascot = test.find({.id = "zubo"});
    const Ref<> number = test.find({.id = "number"});
    // The reference turns false once the number has left the scene, which ends the loop.
    for (int tap = 0; number; ++tap) {
        ASSERT_LT(tap, 200) << "the mascot does not get at every balloon";
        // Higher up it is floating away, perhaps behind a button.
        if (mascot->y() > test.app().state().center.y) test.tap(mascot);
        test.wait(500ms);
    }
}

}  // namespace plimble::players
