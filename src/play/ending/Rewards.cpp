/*
 * Gives the ending screens their fireworks and their go button, both run by tasks of the owner.
 * The screen's centre and edge are read again at each use, so later bursts and the button follow a
 * resized window.
 */
#include "play/ending/Rewards.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "toolkit/Buttons.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {

void launchFireworks(Owner& owner, const Ref<Group>& parent, const FireworksOptions& options) {
    App& app = App::of(owner);
    app.music().playEventSound("fireworks");
    // Holds copies of the parent and the options, because the bursts come after this function has
    // returned, when a defaulted options argument no longer exists.
    const auto burst = [&app, parent, options] {
        const Vec2 offset{app.random().draw(-options.reachX, options.reachX),
                          app.random().draw(-options.reachY, options.reachY)};
        app.particleEffect().addPuzzleCompleteFireworks({parent, app.state().center + offset});
    };
    owner.every(options.interval, burst, options.bursts);
}

Ref<> addGoButton(Owner& owner, const Ref<Group>& parent, Callback onRelease) {
    constexpr double kMargin = 12;
    constexpr Vec2 kOvershoot{30, 0};
    App& app = App::of(owner);
    const AppState& state = app.state();
    const auto button =
        ui::newImageButton(app, parent, "go", std::move(onRelease), {.scale = 1.5}).at(state.center).with({.alpha = 0});
    const auto place = [&state, button] {
        return Vec2{state.maxContentX - button->width() / 2 - kMargin, state.center.y};
    };
    const Task arrival = utils::moveTransition(owner, button, place(), kOvershoot);
    app.engine().resized.connect(*button, [=] {
        // The slide still aims at the old place, so it has to end before the button is moved, or
        // it would pull the button back.
        arrival.cancel();
        button.at(place());
    });
    owner.tween(button, {.alpha = 1, .time = consts::appearDuration});
    return button;
}

}  // namespace plimble
