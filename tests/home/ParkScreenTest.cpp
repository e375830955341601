#include "HomeTest.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::Not;

using ParkScreenTest = HomeTest;

TEST_F(ParkScreenTest, TheCurtainsOpenOnlyForATapAfterTheGreetingAndOnlyOnceARun) {
    ASSERT_TRUE(waitFor({.text = "Hello! I am Zubo. Come and play with me!"}));
    tapOn({.id = "Learn"});
    wait(8s);
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    EXPECT_TRUE(find({.asset = "zuboL1"}));
    EXPECT_FALSE(find({.text = "Learn"}));
    EXPECT_THAT(takeSounds(), Not(Contains("pop")));

    sitThroughIntro();
    EXPECT_THAT(takeSounds(), Contains("pop").Times(1));
    EXPECT_TRUE(find({.text = "Learn"}));

    gotoScene(consts::NewMenuScreenName);
    EXPECT_FALSE(find({.asset = "curtainLeft"}));
    EXPECT_TRUE(find({.text = "Learn"}));
}

}  // namespace
}  // namespace plimble
