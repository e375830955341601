/*
 * Moves a bow and its arrow through timed sequences. `load` has to come before `shoot` and
 * `fadeArrow`, which work on the arrow it made.
 */
#include "activities/games/bubbles/Bow.h"

#include "app/App.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr Millis kLoadTime = 150ms;
constexpr Millis kArrowFadeTime = 300ms;
constexpr utils::SwingOptions kSway{.scale = 1, .rotation = 30, .time = 1500ms};

}  // namespace

Bow::Bow(Group& parent) : Group(parent), limbs_(App::of(parent).assetLoader().NewImage(this, "bow")) {}

void Bow::load(Callback onReady) {
    App& app = App::of(*this);
    unload();
    arrow_ = app.assetLoader().NewImage(this, "bowarrow").with({.alpha = 0});
    app.music().playEventSound("draw");
    sequence()
        .tween(arrow_, {.alpha = 1, .time = kLoadTime})
        .call([this] {
            for (const Ref<>& part : {limbs_, arrow_}) utils::transitionObjRepeat(*this, part, kSway);
            // Set before `onReady` runs, so that the callback already finds the bow ready.
            ready_ = true;
        })
        .call(std::move(onReady));
}

void Bow::shoot(const Shot& shot, Callback onArrival) {
    ready_ = false;
    // Ends the swaying, which would otherwise go on turning the parts against the aim.
    cancelAll();
    const Tween aim{.rotation = shot.rotation, .time = kAimTime};
    // The bow and the arrow aim together in two sequences side by side, so the bow can pause and
    // turn upright again while the arrow is on its way.
    sequence().tween(limbs_, aim).tween(limbs_, {.rotation = 0, .time = kAimTime, .delay = kAimTime});
    sequence()
        .tween(arrow_, aim)
        .call([this] { App::of(*this).music().playEventSound("punchMiss"); })
        .tween(arrow_, {.position = shot.travel(), .time = shot.time})
        .call(std::move(onArrival));
}

void Bow::fadeArrow() { arrow_->tween({.alpha = 0, .time = kArrowFadeTime, .thenRemove = true}); }

void Bow::unload() {
    ready_ = false;
    cancelAll();
    if (arrow_) arrow_->remove();
    limbs_->setRotation(0);
}

}  // namespace plimble
