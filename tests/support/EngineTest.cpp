/*
 * Runs an engine without a display in fresh temporary folders, with a fixed seed and launch time,
 * so that runs start alike. Tests move time on by stepping the engine, and the teardown compares
 * the errors it gathered with the number the test expects.
 */
#include "support/EngineTest.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/motion/Scheduler.h"

namespace plimble {

std::string builtContent() {
    // A program at build/tests/run gives build/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

EngineTest::EngineTest(const std::string& resourceFolder, bool mixSound)
    : engine({.headless = true,
              .resources = resourceFolder.empty() ? resources.path() : resourceFolder,
              .documents = documents.path(),
              .temporary = temporary.path(),
              .mixSound = mixSound,
              .seed = 1,
              .launchTime = 1'700'000'000}) {}

void EngineTest::TearDown() { EXPECT_THAT(engine.errors(), testing::SizeIs(expectedErrors)); }

void EngineTest::wait(Millis time) {
    const Millis end = engine.clock().now() + time;
    while (!hasReached(engine.clock().now(), end)) engine.step();
}

void EngineTest::tap(Vec2 position) {
    engine.input().fingerDown(1, position);
    engine.input().fingerUp(1, position);
}

}  // namespace plimble
