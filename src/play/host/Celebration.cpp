/*
 * Hangs a star image and its number in one group, so that both grow, rise and fade together, and
 * sets off bursts around them. The star also owns the burst timer: four bursts 300 ms apart take
 * about 1200 ms, well within the 600 + 1500 ms that pass before the star starts to go.
 */
#include "play/host/Celebration.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {

void celebrate(App& app, const Ref<Group>& parent, int number) {
    constexpr int kBursts = 4;
    const Vec2 center = app.state().center;
    const auto star = parent->add().at(center);
    app.assetLoader().NewImage(star, "starLarge");
    ui::newText(app, star, std::to_string(number), {.size = consts::titleFontSize, .color = consts::getTitleColor()});

    app.music().playEventSound("fireworks");
    // Holds `parent` by value, as the bursts go off after this function has returned. They are
    // placed in `parent`, not in the star, so they do not scale or fade with it.
    const auto burst = [&app, parent, center] {
        const Vec2 offset{app.random().draw(-150, 150), app.random().draw(-100, 100)};
        app.particleEffect().addPartPlacementEffect({parent, center + offset});
    };
    star->every(300ms, burst, kBursts);

    app.music().playEventSound("eqPop");
    utils::scaleTransition(*star, star, 2, 0.2, {.time = 600ms, .firstLeg = {.dy = -40}})
        .call([&app] { app.music().playEventSound("pop"); })
        .tween(star, {.dy = 30, .alpha = 0, .delay = 1500ms, .ease = Ease::InBack, .thenRemove = true});
}

}  // namespace plimble
