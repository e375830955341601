/*
 * Builds the backdrop from back to front: the sky, then the sun and clouds, then the landscape,
 * each added over the one before. An activity with its own picture gets that alone. Only the sky
 * and the landscape follow a resize; the sun and clouds keep the places they were first given.
 */
#include "play/host/Scenery.h"

#include <utility>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Activities.h"
#include "app/consts/Colors.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "play/host/Sky.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr double kLandscapeHeight = 360;

/// Which pair of cloud pictures the next sky has. The first sky of a run has the first pair, and each sky draws the
/// pair of the one after it.
struct CloudSet {
    // Starts at 1, and `std::exchange` hands out the old value while storing the next draw. Set 1
    // stands for cloud pictures 1 and 2, set 2 for 3 and 4.
    int next = 1;
};

void addSunAndClouds(App& app, const Ref<Group>& layer, bool sunny, const Ref<Group>& rainLayer) {
    const AppState& screen = app.state();
    Random& random = app.random();
    if (sunny) layer->add<Sun>(Vec2{screen.sceneX + random.draw(80, 160), screen.sceneY + 120});

    // Beside the sun the first cloud starts further right and the second follows at a smaller
    // distance.
    const Vec2 first{(sunny ? 200 : screen.sceneX + 80) + random.draw(1, 240), screen.sceneY + random.draw(40, 80)};
    const Vec2 gap{sunny ? random.draw(400, 480) : random.draw(560, 680), random.draw(40, 80)};
    const int set = std::exchange(app.module<CloudSet>().next, random.draw(1, 2));
    layer->add<Cloud>(first, CloudOptions{.set = set, .rainLayer = rainLayer});
    // Drifts 50 units in 8 s, against the default 90 in 10 s, so the two clouds do not move in
    // step.
    layer->add<Cloud>(first + gap, CloudOptions{.set = set, .drift = 50, .driftTime = 8s, .rainLayer = rainLayer});
}

Ref<Group> addLandscape(App& app, const Ref<Group>& layer, int zoneId) {
    const auto strip = layer->add();
    // The strip shows tiles 1 and 2, or 2 and 3, so a zone needs three pictures.
    const int firstTile = app.random().draw(1, 2);
    for (int k = 0; k < 2; ++k) {
        const auto tile = app.assetLoader().NewImage(
            strip, std::string{consts::getZoneName(zoneId)} + "BG" + std::to_string(firstTile + k));
        // The second tile starts at its own width, which joins the two without a gap only if they
        // are equally wide.
        tile.at(k * tile->width(), 0)->setAnchor(anchor::kTopLeft);
    }
    return strip;
}

}  // namespace

void addScenery(App& app, const Ref<Group>& layer, const ActivityEntry& activity, const Ref<Group>& rainLayer) {
    if (activity.bg) {
        // Returns without drawing a cloud set, so the set kept for the next sky stays as it is.
        utils::createBG(app, layer, {.image = activity.bg});
        return;
    }
    const AppState& screen = app.state();
    const auto sky = layer->add<Rect>(screen.visible(), consts::getSkyColor());
    addSunAndClouds(app, layer, activity.BGHasSun, rainLayer);
    const auto landscape = addLandscape(app, layer, activity.zoneId);

    // Sets the first position as well as later ones: the landscape has none until this runs. Its
    // top is held 360 units above the bottom of the content.
    utils::nowAndOnResize(sky, [&screen, sky, landscape] {
        sky->setSize(screen.visible().size());
        landscape->setPosition({2 * screen.sceneOriginX, screen.maxContentY - kLandscapeHeight});
    });
}

}  // namespace plimble
