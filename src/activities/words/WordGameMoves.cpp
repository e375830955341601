#include "activities/words/WordGameMoves.h"

#include "activities/words/lib/WordGamesData.h"
#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "media/Music.h"

namespace plimble::wordGameMoves {
namespace {

constexpr Millis kBackPulse = 300ms;
constexpr double kBackShrink = 0.7, kBackTurn = 10;
constexpr int kBursts = 4;
constexpr Millis kBurstsApart = 500ms;
constexpr Vec2 kBurstReach{250, 150};

}  // namespace

void leaveByBackButton(App& app, Owner& owner, const Ref<>& button, Callback clear, Callback leave) {
    app.music().playEventSoundOnce(*wordGamesData::effect("select"), wordGamesData::kSoundFolder);
    owner.sequence()
        .tween(button, {.scale = kBackShrink, .rotation = kBackTurn, .time = kBackPulse})
        .tween(button, {.scale = 1, .rotation = 0, .time = kBackPulse})
        .call(std::move(clear))
        .wait(1ms)
        .call(std::move(leave));
}

void burstAroundCentre(App& app, Owner& owner, const Ref<Group>& view,
                       void (ParticleEffect::*effect)(const EffectSource&)) {
    owner.every(
        kBurstsApart,
        [&app, view, effect] {
            Random& random = app.random();
            const Vec2 at = app.state().center + Vec2{random.between(-kBurstReach.x, kBurstReach.x),
                                                      random.between(-kBurstReach.y, kBurstReach.y)};
            (app.particleEffect().*effect)({view, at});
        },
        kBursts);
}

}  // namespace plimble::wordGameMoves
