#pragma once

#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "harness/AppTest.h"

namespace plimble {

class HomeTest : public AppTest {
protected:
    /// Taps on the curtains, as an eager child does, until they have opened.
    void sitThroughIntro() {
        ASSERT_TRUE(waitUntil([this] {
            tap(app().state().center);
            wait(300ms);
            return !find({.asset = "zuboL1"});
        }));
        ASSERT_TRUE(waitUntil([this] { return !find({.asset = "curtainLeft"}); }));
    }
};

}  // namespace plimble
