/*
 * Hangs two curtain pictures in a scene and slides them apart or together. Both the opening and
 * the closing run through slide(), which works on the scene's leftCurtain and rightCurtain, so
 * loadCurtain() has to come before openCurtain() or closeCurtain(). The places are computed afresh
 * from the app's state for each slide.
 */
#include "toolkit/Curtains.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Numbers.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

/// The x of each curtain's left edge.
struct Places {
    double left, right;
};

Places closedPlaces(const TrackedScene& scene) {
    const double middle = scene.app().state().center.x;
    const double width = scene.leftCurtain->contentWidth();
    // The curtains overlap by two hems. With the middle at 500 and a width of 600 the hem is 18:
    // the left curtain ends at 518 and the right one starts at 482.
    const double hem = 0.03 * width;
    return {middle + hem - width, middle - hem};
}

Places openPlaces(const TrackedScene& scene) {
    constexpr double kClearance = 20;
    const AppState& state = scene.app().state();
    // Places hold left edges, so the left curtain has to go back by its whole width to be out of
    // sight, while the right one only has to start at the far edge.
    return {state.sceneOriginX - scene.leftCurtain->contentWidth() - kClearance, state.maxContentFullX};
}

Ref<> hang(App& app, const Ref<Group>& group, std::string_view image) {
    const AppState& state = app.state();
    const auto curtain = app.assetLoader().NewImage(group, image).with({.anchor = anchor::kTopLeft});
    // In a tall window it must still reach the floor.
    curtain->setScale(std::max(state.screenFullW / consts::designSize.width, state.screenFullH / curtain->height()));
    curtain->swallowInput();
    return curtain;
}

void slide(TrackedScene& scene, Places to, Millis time, Callback onArrived) {
    // A slide that is still under way gives way, and what was to follow it is dropped.
    scene.leftCurtain->cancelAll();
    scene.rightCurtain->cancelAll();
    scene.tween(scene.rightCurtain, {.x = to.right, .time = time});
    // Both slides take the same time, and just one of them carries the callback, so that it runs
    // once for the pair.
    scene.tween(scene.leftCurtain, {.x = to.left, .time = time, .onComplete = std::move(onArrived)});
}

void slideOpen(TrackedScene& scene, Millis time, Callback onOpened) {
    slide(scene, openPlaces(scene), time, [&scene, onOpened = std::move(onOpened)] {
        // Or a window that is made wider would show them again.
        scene.leftCurtain->setVisible(false);
        scene.rightCurtain->setVisible(false);
        if (onOpened) onOpened();
    });
}

void playRunners(const TrackedScene& scene) { scene.app().music().playEventSound("conveyor"); }

}  // namespace

void utils::loadCurtain(TrackedScene& scene, const Ref<Group>& group, CurtainOptions options) {
    // The new curtain takes the old one's place in the scene before the old one is removed. On a
    // first load there is nothing to remove.
    if (const auto old = std::exchange(scene.leftCurtain, hang(scene.app(), group, "curtainLeft"))) old->remove();
    if (const auto old = std::exchange(scene.rightCurtain, hang(scene.app(), group, "curtainRight"))) old->remove();

    const Places start = options.startOpen ? openPlaces(scene) : closedPlaces(scene);
    const double top = scene.app().state().sceneOriginY;
    scene.leftCurtain.at(start.left, top);
    scene.rightCurtain.at(start.right, top);
    // Without an opening time `onOpened` is dropped, even if the curtains start open.
    if (!options.openTime) return;
    if (!options.silent) playRunners(scene);
    slideOpen(scene, *options.openTime, std::move(options.onOpened));
}

void utils::openCurtain(TrackedScene& scene, Millis time, Callback onOpened) {
    playRunners(scene);
    slideOpen(scene, time, std::move(onOpened));
}

void utils::closeCurtain(TrackedScene& scene, Millis time, Callback onClosed) {
    // A finished opening has hidden both. One still under way is cancelled in slide(), or its end
    // would hide them during the closing.
    scene.leftCurtain->setVisible(true);
    scene.rightCurtain->setVisible(true);
    playRunners(scene);
    slide(scene, closedPlaces(scene), time, std::move(onClosed));
}

}  // namespace plimble
