/*
 * Measures, cuts, mixes and levels sound held as interleaved floats. Times become frames through
 * `frameAt`, and frames become sample indexes when multiplied by the channel count, which keeps
 * the channels in step. `slice` and `trimmed` both cut through `framesOf`, which clamps to the end
 * of the sound. `level` derives one gain from `loudness` and then bends the peaks, so a fade or a
 * mix made after it shifts the loudness it has set.
 */
#include "content/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace plimble::content {
namespace {

/// About as long as the ear takes to judge how loud something is.
constexpr Seconds kLoudnessWindow = 0.1;
/// Windows this far below the loudest are pauses.
constexpr Decibels kPauseLevel = -15;
/// Samples this far below the peak are silence; a higher threshold would eat the "f" of "five".
constexpr Decibels kSilenceLevel = -48;
constexpr float kInaudible = 1e-5F;

/// Peaks bend from the knee towards the ceiling, which leaves room for the overshoot of MP3.
constexpr float kKnee = 0.55F;
constexpr float kCeiling = 0.8F;

std::vector<double> windowPowers(const Sound& sound) {
    const std::size_t window = frameAt(kLoudnessWindow) * sound.channels;
    std::vector<double> powers;
    for (std::span rest(sound.samples); !rest.empty();) {
        const auto part = rest.first(std::min(window, rest.size()));
        // The last part may be short but is still divided by a whole window, as if silence filled
        // the rest, so a brief click at the end does not count as a loud stretch.
        powers.push_back(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) / static_cast<double>(window));
        rest = rest.subspan(part.size());
    }
    return powers;
}

Sound framesOf(const Sound& sound, std::size_t first, std::size_t end) {
    const auto at = [&](std::size_t frame) {
        return sound.samples.begin() + static_cast<std::ptrdiff_t>(std::min(frame, sound.frames()) * sound.channels);
    };
    // An end before the start gives an empty sound instead of a reversed range.
    return {sound.channels, {at(first), at(std::max(first, end))}};
}

// Samples up to the knee pass unchanged; above it, tanh squeezes the excess into the 0.25 between
// knee and ceiling. A sample of 1.05 is 0.5 over the knee and becomes 0.55 + 0.25 * tanh(2), about
// 0.79. The curve leaves the knee with a slope of 1, so it has no corner there.
float limited(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    constexpr float kRoom = kCeiling - kKnee;
    return std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

// Negative times count as 0, since the result is unsigned.
std::size_t frameAt(Seconds time) { return static_cast<std::size_t>(std::lround(std::max(time, 0.0) * kSampleRate)); }

float gainOf(Decibels level) { return static_cast<float>(std::pow(10, level / 20)); }

float peak(const Sound& sound) {
    float largest = 0;
    for (const float sample : sound.samples) largest = std::max(largest, std::abs(sample));
    return largest;
}

float loudness(const Sound& sound) {
    std::vector<double> powers = windowPowers(sound);
    if (powers.empty()) return 0;
    // Powers are squared amplitudes, so the gain is squared too: -15 dB is a gain of about 0.178
    // and a power ratio of about 0.032. The loudest window passes its own threshold, so the
    // division below never meets an empty list.
    const double pause = std::ranges::max(powers) * std::pow(gainOf(kPauseLevel), 2);
    std::erase_if(powers, [pause](double power) { return power < pause; });
    const double total = std::accumulate(powers.begin(), powers.end(), 0.0);
    return static_cast<float>(std::sqrt(total / static_cast<double>(powers.size())));
}

Sound slice(const Sound& sound, Seconds from, Seconds to) { return framesOf(sound, frameAt(from), frameAt(to)); }

Sound trimmed(const Sound& sound) {
    const auto heard = [floor = peak(sound) * gainOf(kSilenceLevel)](float sample) { return std::abs(sample) > floor; };
    const auto& samples = sound.samples;
    const auto first = std::find_if(samples.begin(), samples.end(), heard) - samples.begin();
    // Counted from the reverse end, this is the index just past the last sample heard. If all
    // samples are 0, none exceeds the floor, so `first` is the sample count and `end` is 0, which
    // `framesOf` turns into an empty sound.
    const auto end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), heard);
    return framesOf(sound, first / sound.channels, end / sound.channels);
}

Sound mono(const Sound& sound) {
    Sound result{.samples = std::vector<float>(sound.frames())};
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        result.samples[i / sound.channels] += sound.samples[i] / static_cast<float>(sound.channels);
    }
    return result;
}

Sound spedUp(const Sound& sound, double speed) {
    Sound result;
    for (std::size_t frame = 0;; ++frame) {
        const double position = static_cast<double>(frame) * speed;
        const auto before = static_cast<std::size_t>(position);
        // Interpolation needs a frame on either side. With 4 frames and a speed of 1.5, positions
        // 0 and 1.5 give samples and position 3 ends the loop.
        if (before + 1 >= sound.frames()) return result;
        const auto between = static_cast<float>(position - std::floor(position));
        result.samples.push_back(std::lerp(sound.samples[before], sound.samples[before + 1], between));
    }
}

void amplify(Sound& sound, float gain) {
    for (float& sample : sound.samples) sample *= gain;
}

void fade(Sound& sound, Seconds in, Seconds out) {
    const auto ramp = [](std::size_t frame, std::size_t length) {
        return frame < length ? static_cast<float>(frame) / static_cast<float>(length) : 1.0F;
    };
    const std::size_t rise = frameAt(in);
    const std::size_t fall = frameAt(out);
    const std::size_t last = sound.frames() - 1;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const std::size_t frame = i / sound.channels;
        // The fall mirrors the rise by counting frames from the end. In a sound shorter than both
        // ramps together they overlap and multiply.
        sound.samples[i] *= ramp(frame, rise) * ramp(last - frame, fall);
    }
}

void mixInto(Sound& mix, const Sound& layer, Seconds at) {
    const std::size_t offset = frameAt(at) * mix.channels;
    // Added samples start at 0, so a layer placed beyond the present end leaves silence before it.
    mix.samples.resize(std::max(mix.samples.size(), offset + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) mix.samples[offset + i] += layer.samples[i];
}

void level(Sound& sound, Decibels target) {
    const float present = loudness(sound);
    // Comes before the division, where a loudness near 0 would give an enormous gain.
    if (present < kInaudible) throw std::runtime_error("nothing can be heard");
    const float gain = gainOf(target) / present;
    for (float& sample : sound.samples) sample = limited(sample * gain);
}

}  // namespace plimble::content
