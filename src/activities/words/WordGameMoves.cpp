/*
 * Plays the back button's tap sound and animation, then runs the caller's two callbacks in order.
 */
#include "activities/words/WordGameMoves.h"

#include "activities/words/lib/WordGamesData.h"
#include "app/App.h"
#include "media/Music.h"

namespace plimble::wordGameMoves {
namespace {

constexpr Millis kBackPulse = 300ms;
constexpr double kBackShrink = 0.7, kBackTurn = 10;

}  // namespace

// `clear` runs after both pulses, 600 ms into the sequence; `leave` follows as a separate step, so
// it can count on `clear` having returned.
void leaveByBackButton(App& app, Owner& owner, const Ref<>& button, Callback clear, Callback leave) {
    app.music().playEventSoundOnce(*wordGamesData::effect("select"), wordGamesData::kSoundFolder);
    owner.sequence()
        .tween(button, {.scale = kBackShrink, .rotation = kBackTurn, .time = kBackPulse})
        .tween(button, {.scale = 1, .rotation = 0, .time = kBackPulse})
        .call(std::move(clear))
        .wait(1ms)
        .call(std::move(leave));
}

}  // namespace plimble::wordGameMoves
