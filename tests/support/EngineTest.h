#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/display/Group.h"
#include "support/TempFolder.h"

namespace plimble {

/// The folder of the built content, which holds "res" and "mirror".
std::string builtContent();

/// A headless engine with folders of its own. An unhandled error fails the test.
class EngineTest : public testing::Test {
protected:
    /// The resources are an empty folder unless others are named, such as `builtContent()`.
    explicit EngineTest(const std::string& resourceFolder = {}, bool mixSound = false);
    void TearDown() override;

    void wait(Millis time);
    void tap(Vec2 position);

    TempFolder resources, documents, temporary;
    Engine engine;
    Ref<Group> stage = engine.stage();
    Owner owner{engine};
    int expectedErrors = 0;
};

/// A plain object with a size, for tests that need no pixels.
class Block : public Node {
public:
    Block() = default;
    explicit Block(Group& parent, Size size = {100, 100}) : Node(parent, size) {}
};

}  // namespace plimble
