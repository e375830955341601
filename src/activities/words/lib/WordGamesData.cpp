/*
 * Turns sound keys into clip names and gives word games shared motion, fitting and reward effects.
 * The functions keep nothing between calls: what lasts longer, such as a tween or a repeating
 * burst, is started on the Node or Owner passed in. Lookups answer an unknown key with an empty
 * optional, so callers must check before they play.
 */
#include "activities/words/lib/WordGamesData.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "engine/display/Group.h"
#include "engine/display/Node.h"
#include "engine/motion/Owner.h"
#include "engine/motion/Sequence.h"
#include "formats/WordSounds.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"

namespace plimble::wordGamesData {

std::optional<std::string_view> effect(std::string_view key) {
    const auto found = std::ranges::find(sfx, key, &std::pair<std::string_view, std::string_view>::first);
    if (found == sfx.end()) return {};
    return found->second;
}

// The forms are tried in turn: "b" gives "letters/b.mp3", "b_sound" gives "sounds/b.mp3", and a
// blend such as "st" gives "sounds/st.mp3". A single capital passes neither letter test.
std::optional<std::string> letterSound(std::string_view key) {
    const auto isLetter = [](std::string_view text) { return text.size() == 1 && text[0] >= 'a' && text[0] <= 'z'; };
    constexpr std::string_view kSoundSuffix = "_sound";
    if (isLetter(key)) return "letters/" + std::string{key} + ".mp3";
    if (key.ends_with(kSoundSuffix) && isLetter(key.substr(0, key.size() - kSoundSuffix.size()))) {
        return "sounds/" + std::string{key.substr(0, 1)} + ".mp3";
    }
    if (std::ranges::find(wordSounds::blends, key) != wordSounds::blends.end())
        return "sounds/" + std::string{key} + ".mp3";
    return {};
}

double distBetween(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

void setAreaProportional(Node& image, double boxWidth, double boxHeight) {
    const double width = image.width() * std::abs(image.xScale());
    const double height = image.height() * std::abs(image.yScale());
    // An object without size is left as it is, since both sizes are divisors below.
    if (width <= 0 || height <= 0) return;
    const double heightAtBoxWidth = height * boxWidth / width;
    // A 200 by 100 object in a 100 by 40 box would be 50 high at full width, too high, so it
    // becomes 80 by 40.
    const Size fitted =
        heightAtBoxWidth > boxHeight ? Size{width * boxHeight / height, boxHeight} : Size{boxWidth, heightAtBoxWidth};
    image.setScale(fitted.width / image.width(), fitted.height / image.height());
}

Task shakeIt(const Ref<Node>& object, double amplitude) {
    constexpr Millis kFirstSwing = 100ms, kRound = 200ms, kBack = 100ms;
    constexpr int kRounds = 3;
    constexpr double kSwingFromTilt = 6, kSwingFromUpright = 4;
    if (!object) return {};
    // Read before any tween starts, because the last one returns to this angle; a call made during
    // a shake would take the tilted angle as rest.
    const double rest = object->rotation();
    const double first = rest > 0 ? -kSwingFromTilt : rest < 0 ? kSwingFromTilt : -kSwingFromUpright;
    auto shake = object->sequence();
    shake.tween(object, {.rotation = first, .time = kFirstSwing});
    for (int round = 0; round < kRounds; ++round) {
        shake.tween(object, {.rotation = rest + amplitude, .time = kRound, .ease = Ease::ThereAndBack});
    }
    shake.tween(object, {.rotation = rest, .time = kBack});
    return shake;
}

void playThen(App& app, Owner& owner, std::string_view name, std::string_view folder, double volume, Callback then) {
    // The callback is not moved here, because the fallback below still needs it when no sound
    // starts.
    const PlayedSound played = app.music().playEventSoundOnce(owner, name, folder, {.volume = volume}, then);
    if (!played.sound && then) owner.after(kSilentClip, std::move(then));
}

void praise(App& app) {
    const Praise& row = app.random().pick(textCompletion);
    app.music().playEventSoundOnce(row.audio, kPraiseFolder, {.volume = app.state().VoiceVolume});
}

void celebrate(App& app, Owner& owner, const Ref<Group>& parent, void (ParticleEffect::*burst)(const EffectSource&)) {
    constexpr int kBursts = 4;
    constexpr int kAcross = 250, kDown = 150;  // either way from the middle
    // The timer's callback holds its own Ref to parent but only a reference to app, which must
    // outlive the timer.
    owner.every(
        consts::defDuration,
        [&app, parent, burst] {
            Random& random = app.random();
            const Vec2 offset{static_cast<double>(random.draw(-kAcross, kAcross)),
                              static_cast<double>(random.draw(-kDown, kDown))};
            (app.particleEffect().*burst)({parent, app.state().center + offset});
        },
        kBursts);
    app.music().playEventSound("fireworks");
    app.music().playEventSound("cheer");
}

}  // namespace plimble::wordGamesData
