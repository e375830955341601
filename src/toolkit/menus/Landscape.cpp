#include "toolkit/menus/Landscape.h"

#include <cstdlib>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Clock.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Antics.h"
#include "toolkit/Furniture.h"

namespace plimble::utilsUI {
namespace {

constexpr int kClouds = 4;
constexpr double kCloudScale = 0.55;
// Each of these is for one frame.
constexpr double kSunTurn = 0.1;
constexpr double kCloudStep = 0.2;
constexpr double kMascotStep = 8;  // at full size

Ref<> addSun(App& app, const Ref<Group>& sky) {
    const AppState& state = app.state();
    const int hour = app.engine().clock().localTime().tm_hour;
    const Ref<> sun = app.assetLoader().NewImage(sky, "sun", {.scale = 0.75});
    return sun.at(state.sceneOriginX + state.screenFullW * (0.2 + 0.8 * hour / 24),
                  state.sceneOriginY + 0.4 * sun->height() + std::abs(hour - 12) * 10);
}

void placeCloud(App& app, const Ref<>& cloud, double x) {
    cloud.at(x, app.state().sceneOriginY + cloud->height() / 2 + app.random().draw(1, 100) - 20);
}

std::vector<Ref<>> addClouds(App& app, const Ref<Group>& sky) {
    std::vector<Ref<>> clouds;
    for (int index = 0; index < kClouds; ++index) {
        clouds.push_back(app.assetLoader().NewImage(sky, "cloud" + std::to_string(index + 1), {.scale = kCloudScale}));
        placeCloud(app, clouds.back(), app.state().sceneOriginX + app.state().screenFullW * (0.1 + 0.28 * index));
    }
    return clouds;
}

void drift(App& app, const Ref<>& cloud) {
    const Bounds outside = app.state().visible().grown(cloud->width() / 2);
    cloud->moveBy({kCloudStep, 0});
    if (cloud->x() > outside.right) placeCloud(app, cloud, outside.left);
}

Ref<> addMascot(App& app, Owner& owner, const Ref<Group>& layer) {
    const SpriteSequence run{.name = "run", .count = 5, .time = 400ms, .backAndForth = true};
    const auto mascot = app.assetLoader().NewSprite(layer, "zubo", {run}).with({.scale = 0.75});
    mascot.at(-app.state().maxContentFullX, app.state().maxContentFullY - mascot->height() * mascot->yScale() / 2);
    mascot->swallowInput();
    mascot->onTap(utils::onMovingObjectTap(app, owner, mascot));
    mascot->play();
    return mascot;
}

/// It runs a screen's width past each edge before it turns, so it shows only now and then: it is hidden meanwhile, so
/// that its steps and its frames ask for no drawing.
void runToAndFro(const AppState& state, const Ref<>& mascot) {
    const double heading = mascot->xScale();
    mascot->moveBy({kMascotStep * heading, 0});
    const bool farEnough = heading > 0 ? mascot->x() > 2 * state.maxContentFullX : mascot->x() < -state.maxContentFullX;
    if (farEnough) mascot->setXScale(-heading);
    mascot->setVisible(mascot->bounds().overlaps(state.visible()));
}

}  // namespace

Callback createBackground(Owner& owner, const LandscapeLayers& layers) {
    App& app = App::of(owner);
    utils::createBG(app, layers.bgLayer, {.image = app.state().hillsName});
    const Ref<> sun = addSun(app, layers.bgLayer);
    const std::vector<Ref<>> clouds = addClouds(app, layers.bgLayer);
    const Ref<> mascot = addMascot(app, owner, layers.fgLayer);
    return [&app, sun, clouds, mascot] {
        // They move so slowly, and the mascot runs by so briefly, that they look the same at a lower rate.
        const Engine::IdleMotion idle(app.engine(), true);
        runToAndFro(app.state(), mascot);
        sun->setRotation(sun->rotation() + kSunTurn);
        for (const Ref<>& cloud : clouds) drift(app, cloud);
    };
}

}  // namespace plimble::utilsUI
