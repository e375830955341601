/*
 * Plays an activity through all its levels on changing screen sizes and checks the coins after
 * each set, and separately taps its way through the level menu.
 */
#include "harness/players/Trials.h"

#include <array>

#include "app/profiles/Character.h"
#include "engine/input/Input.h"
#include "harness/players/Players.h"

namespace plimble::players {

void playEveryLevel(AppTest& test, const std::string& activity, int starsPerSet) {
    constexpr std::array<Size, 3> kScreens{{{1024, 742}, {1920, 1080}, {1024, 768}}};
    const int levels = static_cast<int>(consts::getActivityData(activity)->diffLevels.size());
    for (int level = 1; level <= levels; ++level) {
        // Counting down gives the last level index 0, so it runs at 1024 by 742; four levels use
        // indices 0, 2, 1, 0.
        test.engine().resize(kScreens[(levels - level) % kScreens.size()]);
        test.driver().play(activity, level);
        ASSERT_NO_FATAL_FAILURE(playSet(test, 2));
        // Coins add up over the levels, so the profile must start with none: at 3 a set, level 2
        // expects 6.
        EXPECT_EQ(test.app().character().GetAvailableCoins(), level * starsPerSet) << activity;
    }
}

void changeLevel(AppTest& test, std::string_view from, std::string_view to) {
    // With a finger of its own, as another may be busy.
    constexpr int kFinger = 9;
    for (const std::string_view label : {from, to}) {
        test.wait(600ms);
        const Ref<> entry = test.find({.text = label});
        ASSERT_TRUE(entry) << label;
        test.engine().input().fingerDown(kFinger, entry->bounds().center());
        test.engine().input().fingerUp(kFinger, entry->bounds().center());
    }
}

}  // namespace plimble::players
