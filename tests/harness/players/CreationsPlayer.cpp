/*
 * Acts on the creations hub by touch and looks the current scene up again on each call, so no
 * pointer to the hub outlives a change of scene. Lookups read the hub's grid, which is why
 * awaitCreations comes first after a scene change. paintPicture leaves the hub for the canvas and
 * waits until it is back, while the play, edit and trash taps return at once and leave the waiting
 * to the caller.
 */
#include "harness/players/CreationsPlayer.h"

#include "activities/create/paint/PaintCanvas.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/input/Input.h"

namespace plimble::players {
namespace {

/// Long enough for the hub's build, and for the grid's slide to its first page.
constexpr Millis kSettle = 700ms;

// Looks at the item's direct children only. A missing creation has been reported by creation()
// already, so it adds no second failure.
Ref<> buttonOf(AppTest& test, const std::string& id, std::string_view which) {
    const Ref<Group> item = creation(test, id);
    if (!item) return {};
    for (const Ref<>& part : item->children())
        if (part->id() == which) return part;
    ADD_FAILURE() << id << " has no " << which << " button";
    return {};
}

}  // namespace

MyCreations* creations(AppTest& test) { return dynamic_cast<MyCreations*>(test.app().navigation().currentScene()); }

void awaitCreations(AppTest& test) {
    ASSERT_TRUE(test.waitForScene(consts::MyCreationsScreenName));
    test.wait(kSettle);
}

void openCreations(AppTest& test, std::string_view pack) {
    test.app().packManager().SetCurrentPack(pack, test.blankScene());
    awaitCreations(test);
    // Stops here on null, as the next check reads through the pointer.
    ASSERT_TRUE(creations(test));
    ASSERT_EQ(creations(test)->kind().pack, pack);
}

Ref<Group> creation(AppTest& test, const std::string& id) {
    MyCreations* hub = creations(test);
    if (hub && hub->grid()) {
        for (const Ref<Group>& item : hub->grid()->items())
            if (item->id() == id) return item;
    }
    ADD_FAILURE() << "no creation " << id << " is listed";
    return {};
}

std::vector<std::string> listedCreations(AppTest& test) {
    std::vector<std::string> ids;
    MyCreations* hub = creations(test);
    if (!hub || !hub->grid()) return ids;
    for (const Ref<Group>& item : hub->grid()->items()) ids.push_back(item->id());
    return ids;
}

std::string paintPicture(AppTest& test) {
    test.tapOn({.id = "newCreation"});
    EXPECT_TRUE(test.waitForScene(consts::PaintScenePath));
    test.wait(100ms);
    auto* canvas = dynamic_cast<PaintCanvas*>(test.app().navigation().currentScene());
    if (!canvas) {
        ADD_FAILURE() << "New opens no canvas";
        return {};
    }
    // Read before the save, after which the canvas is no longer the current scene and its pointer
    // must not be used.
    const std::string id = canvas->level().text;
    Input& input = test.engine().input();
    const Ref<Group> paint = canvas->paintLayer();
    input.fingerDown(1, paint->toScreen({-200, -100}));
    // Eight moves, with x from -150 to 200 and y half of x, all on the line from (-200, -100) to
    // (200, 100).
    for (double x = -150; x <= 200; x += 50) input.fingerMoved(1, paint->toScreen({x, x / 2}));
    input.fingerUp(1, paint->toScreen({200, 100}));
    test.wait(50ms);
    test.tapOn({.id = "openControls"});
    test.wait(500ms);
    test.tapOn({.id = "save"});
    awaitCreations(test);
    return id;
}

void playCreation(AppTest& test, const std::string& id) {
    // The first child is the one tapped, so an item must have at least one child.
    if (const Ref<Group> item = creation(test, id)) test.tap(item->children().front()->bounds().center());
}

void editCreation(AppTest& test, const std::string& id) {
    if (const Ref<> button = buttonOf(test, id, "edit")) test.tap(button);
}

void trashCreation(AppTest& test, const std::string& id) {
    if (const Ref<> button = buttonOf(test, id, "trash")) test.tap(button);
}

}  // namespace plimble::players
