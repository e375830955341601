#pragma once

#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "engine/input/Input.h"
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

    /// Taps on each within one frame.
    void tapAtOnce(const std::vector<Query>& queries) {
        std::vector<Vec2> places;
        for (const Query& query : queries) {
            const Ref<> object = find(query);
            ASSERT_TRUE(object);
            places.push_back(object->bounds().center());
        }
        for (const Vec2 place : places) {
            engine().input().fingerDown(1, place);
            engine().input().fingerUp(1, place);
        }
        driver().step();
    }

    /// The scenes entered since the driver's events were last taken.
    std::vector<std::string> takeScenes() {
        std::vector<std::string> names;
        for (const DriverEvent& event : driver().takeEvents()) {
            if (const auto* scene = std::get_if<DriverEvent::SceneEntered>(&event.what)) names.push_back(scene->name);
        }
        return names;
    }
};

}  // namespace plimble
