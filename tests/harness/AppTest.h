#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "app/TrackedScene.h"
#include "app/json/Json.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "support/TempFolder.h"

namespace plimble {

/// Which visible objects a test means: those that match every field given.
struct Query {
    std::string_view asset;
    std::string_view text;
    std::string_view id;
    std::optional<int> frame;
};

/// Plays the real app through the driver, on a documents folder of its own. An unhandled error, or an image, sound or
/// string that is asked for and missing, fails the test.
class AppTest : public testing::Test {
public:
    /// Launches the app, ending the one that runs, and waits until the splash has gone. The first call of `driver`
    /// does this by itself, so a test only calls it to restart, perhaps with other `options`.
    void start();
    /// As `start`, but no time passes.
    void launch();
    void quit();

    Driver& driver();
    App& app() { return driver().app(); }
    Engine& engine() { return driver().engine(); }

    /// Goes to a new, empty scene, for trying out one thing by itself.
    TrackedScene& blankScene();
    void gotoScene(const std::string& name, const SceneParams& params = {}) { driver().gotoScene(name, params); }
    std::string sceneName();
    std::string overlayName();

    void wait(Millis time) { driver().wait(time); }
    /// Runs frames until the condition holds; false if it does not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 30s);
    [[nodiscard]] bool waitFor(const Query& query, Millis limit = 30s);
    [[nodiscard]] bool waitForScene(std::string_view name, Millis limit = 30s);

    /// Bottom to top.
    std::vector<Ref<>> findAll(const Query& query);
    /// The topmost, or an empty handle.
    Ref<> find(const Query& query);

    void tap(Vec2 position) { driver().tap(position); }
    /// On its centre. Fails the test if there is no such object.
    void tap(const Ref<>& object);
    void tapOn(const Query& query);
    void drag(const Ref<>& object, Vec2 to, Millis time = 300ms);
    void pressBack();

    /// The sounds started since the last call, by their files' names without folder or extension.
    std::vector<std::string> takeSounds();

    TempFolder documents;
    DriverOptions options{.documents = documents.path()};
    /// For a test that takes something away on purpose.
    bool expectsMissing = false;

protected:
    void TearDown() override;

private:
    std::unique_ptr<Driver> driver_;
};

/// The keys of an object, in their order: for checking what a file or a message holds.
std::vector<std::string> keysOf(const Json& object);

}  // namespace plimble
