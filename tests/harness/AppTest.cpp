/*
 * Runs the app inside a driver for each test and offers ways to look at it, touch it and let time
 * pass. Nearly everything goes through `driver()`, which starts the app on first use. Lookups
 * filter the driver's tree of objects, and waits step the app frame by frame on its own clock.
 * Ending a run, by `TearDown` or before a new launch, also checks what the engine reported.
 */
#include "harness/AppTest.h"

#include "boot/Boot.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {
namespace {

// A field left empty matches everything, so an empty query finds every object in the tree.
bool matches(const Sighting& seen, const Query& query) {
    return (query.asset.empty() || seen.asset == query.asset) && (query.text.empty() || seen.text == query.text) &&
           (query.id.empty() || seen.node->id() == query.id) && (!query.frame || seen.frame == query.frame);
}

std::string stemOf(const std::string& path) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, the start of the name.
    // For "a/pop.mp3" the start is 2 and the dot is at 5, which leaves "pop".
    const std::size_t start = path.rfind('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

}  // namespace

void AppTest::TearDown() { quit(); }

void AppTest::launch() {
    quit();
    driver_ = std::make_unique<Driver>(options);
}

void AppTest::start() {
    launch();
    // `launch` has set `driver_` by now, so `app()` in the condition does not start the app again.
    ASSERT_TRUE(waitUntil([this] { return app().module<Boot>().started(); }));
}

void AppTest::quit() {
    if (!driver_) return;
    // The engine is reached through the driver, so it is asked before the reset. These checks do
    // not return on failure, so the driver is ended either way.
    EXPECT_THAT(engine().errors(), testing::IsEmpty());
    if (!expectsMissing) {
        EXPECT_THAT(engine().missing(), testing::IsEmpty());
    }
    driver_.reset();
}

Driver& AppTest::driver() {
    if (!driver_) start();
    return *driver_;
}

TrackedScene& AppTest::blankScene() {
    engine().scenes().go("blank", [this] { return std::make_unique<TrackedScene>(app(), SceneParams{}); });
    // The cast relies on `go` having made the new scene the current one by the time it returns.
    return static_cast<TrackedScene&>(*engine().scenes().current());
}

std::string AppTest::sceneName() {
    const Scene* scene = engine().scenes().current();
    return scene ? scene->name() : "";
}

std::string AppTest::overlayName() {
    const Scene* overlay = engine().scenes().overlay();
    return overlay ? overlay->name() : "";
}

bool AppTest::waitUntil(const std::function<bool()>& condition, Millis limit) {
    const Millis end = engine().clock().now() + limit;
    // The condition is tried before the first step and once more at the limit, so it can hold
    // without any time passing.
    while (!condition()) {
        if (engine().clock().now() >= end) return false;
        driver().step();
    }
    return true;
}

bool AppTest::waitFor(const Query& query, Millis limit) {
    return waitUntil([&] { return static_cast<bool>(find(query)); }, limit);
}

bool AppTest::waitForScene(std::string_view name, Millis limit) {
    return waitUntil([&] { return sceneName() == name; }, limit);
}

std::vector<Ref<>> AppTest::findAll(const Query& query) {
    std::vector<Ref<>> found;
    for (const Sighting& seen : driver().tree()) {
        if (matches(seen, query)) found.push_back(seen.node);
    }
    return found;
}

Ref<> AppTest::find(const Query& query) {
    const auto found = findAll(query);
    return found.empty() ? Ref<>{} : found.back();
}

void AppTest::tap(const Ref<>& object) {
    // A failure returns from this function only; the calling test goes on unless it checks for it.
    ASSERT_TRUE(object) << "nothing to tap in " << sceneName();
    tap(object->bounds().center());
}

void AppTest::tapOn(const Query& query) {
    SCOPED_TRACE(testing::Message() << "looking for " << query.asset << query.text << query.id);
    tap(find(query));
}

void AppTest::drag(const Ref<>& object, Vec2 to, Millis time) {
    ASSERT_TRUE(object) << "nothing to drag in " << sceneName();
    driver().drag(object->bounds().center(), to, time);
}

void AppTest::pressBack() { engine().input().pressKey(Key::Back); }

std::vector<std::string> AppTest::takeSounds() {
    std::vector<std::string> names;
    // All events are taken, so those that are not sounds are dropped here.
    for (const DriverEvent& event : driver().takeEvents()) {
        if (const auto* sound = std::get_if<DriverEvent::SoundPlayed>(&event.what))
            names.push_back(stemOf(sound->file));
    }
    return names;
}

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.push_back(key);
    return keys;
}

}  // namespace plimble
