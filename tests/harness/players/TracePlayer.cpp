#include "harness/players/TracePlayer.h"

#include "activities/words/traceabc/ActivityTraceABC.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/players/DotsPlayer.h"

namespace plimble::players {

void tracePaths(AppTest& test, const TraceObject& trace, const TraceStrokes& paths, int finger) {
    Input& input = test.engine().input();
    const double scale = trace.scale();
    for (const auto& path : paths) {
        if (path.empty()) continue;
        Vec2 at = trace.toScreen(path.front().at() * scale);
        input.fingerDown(finger, at);
        test.driver().step();
        for (const TracePoint& point : path) {
            const Vec2 next = trace.toScreen(point.at() * scale);
            strokeTo(test, finger, at, next);
            at = next;
        }
        input.fingerUp(finger, at);
        test.driver().step();
    }
}

void traceLetter(AppTest& test, const TraceObject& trace, std::string_view letter, int finger) {
    const LetterDemoRecord* demo = test.app().module<TraceData>().demo(letter);
    ASSERT_NE(demo, nullptr) << letter;
    tracePaths(test, trace, demo->dots, finger);
}

void traceCurrentLesson(AppTest& test) {
    const auto activity = [&] { return dynamic_cast<ActivityTraceABC*>(test.engine().scenes().current()); };
    const auto trace = [&]() -> Ref<TraceObject> {
        if (!activity() || !activity()->lesson() || activity()->lesson()->traces().empty()) return {};
        const Ref<TraceObject>& object = activity()->lesson()->traces().back()->traceObject();
        return object && object->isActive && !object->done() ? object : Ref<TraceObject>{};
    };
    ASSERT_TRUE(test.waitUntil([&] { return static_cast<bool>(trace()); }, 60s)) << "no letter to trace";
    // The checkpoints of the first stroke have popped up.
    test.wait(500ms);
    traceLetter(test, *trace(), activity()->lesson()->letter());
}

}  // namespace plimble::players
