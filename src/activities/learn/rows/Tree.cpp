/*
 * Shows a tree with a picture chosen at random, which can be made to rustle and sway when it is
 * tapped. A tap that counts plays the sound, starts the sway and then calls back.
 */
#include "activities/learn/rows/Tree.h"

#include "app/App.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr int kKinds = 6;
constexpr int kSways = 3;
constexpr double kReach = 8;
constexpr Millis kSwayTime = 200ms;
constexpr Millis kRest = 20ms;

}  // namespace

Tree::Tree(Group& parent, Vec2 position) : Group(parent) {
    App& app = App::of(*this);
    setPosition(position);
    picture_ = app.assetLoader().NewImage(this, "trees", {.frame = app.random().draw(1, kKinds)});
}

void Tree::shakeWhenTapped(Callback onShaken) {
    whenTapped([this, onShaken = std::move(onShaken)] {
        if (firstSway_.active()) return;
        App::of(*this).music().playEventSound("treerustle");
        sway();
        onShaken();
    });
}

void Tree::sway() {
    // Ends a sway still under way, and must come before the new task is set, or it would cancel
    // that too.
    cancelAll();
    // A task that does nothing but last 200 ms, during which further taps are ignored. A later tap
    // starts the swaying afresh.
    firstSway_ = after(kSwayTime, [] {});
    sequence()
        .tween(picture_, {.x = kReach, .rotation = 1, .time = kSwayTime / 4})
        .tween(picture_, {.x = -kReach, .rotation = -1, .time = kSwayTime / 2})
        .tween(picture_, {.x = 0, .rotation = 0, .time = kSwayTime / 4})
        .wait(kRest)
        .repeat(kSways);
}

}  // namespace plimble
