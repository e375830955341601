/*
 * Runs two animations side by side on one picture: a step at every frame that strengthens its
 * filter, and a sequence that spins, scales and fades it. Both belong to the owner, and the
 * sequence stops the frame step before it calls back.
 */
#include "play/ending/Distortion.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "media/Music.h"

namespace plimble {
namespace {

struct Distortion {
    Filter filter;
    double growth;  ///< Multiplies the filter's amount at every frame.
};

constexpr std::array<Distortion, 3> kDistortions{{
    {Filter::pixelate(1), 1.018},
    {Filter::wobble(100), 1.005},
    {Filter::swirl(0.1), 1.015},
}};

constexpr Millis kSpinTime = 3500ms;
constexpr Millis kFadeTime = 500ms;
constexpr double kFinalScale = 2;

Distortion takeNext(AppState& state) {
    // The stored index counts from 1 and wraps: 1 leads to 2, 2 to 3, and 3 to 3 % 3 + 1 = 1. The
    // old value is the one used, so it must lie between 1 and 3, or at() throws.
    const int index = std::exchange(state.currFilterIndex, state.currFilterIndex % std::ssize(kDistortions) + 1);
    return kDistortions.at(index - 1);
}

}  // namespace

void distort(Owner& owner, const Ref<>& picture, Callback onGone) {
    App& app = App::of(owner);
    app.music().playEventSound(app.random().coinFlip() ? "ohoh1" : "ohoh2");

    auto step = [picture, distortion = takeNext(app.state())]() mutable {
        distortion.filter.amount *= distortion.growth;
        picture->setFilter(distortion.filter);
    };
    // Run once by hand, so that the filter is on before the first frame comes.
    step();
    const Task steps = owner.eachFrame(step);

    // On a very wide screen the picture is larger than that already.
    const double scale = std::max(kFinalScale, picture->xScale());
    owner.sequence()
        .tween(picture, {.scale = scale, .rotation = 360, .time = kSpinTime})
        .alongside(picture, {.alpha = 0, .time = kFadeTime, .delay = kSpinTime - kFadeTime})
        .call([steps] { steps.cancel(); })
        .call(std::move(onGone));
}

}  // namespace plimble
