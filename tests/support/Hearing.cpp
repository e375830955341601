/*
 * Records the left channel of the engine's mixed sound and answers questions about its level by
 * time. Times become indices at the mixer's rate, counted from the first sample that reached the
 * ear, so a test must let the engine mix far enough before it asks.
 */
#include "support/Hearing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"

namespace plimble {
namespace {

std::ptrdiff_t framesIn(Millis time) { return static_cast<std::ptrdiff_t>(time * Audio::kMixRate / 1s); }

}  // namespace

std::string steadySound(Millis duration, double level) {
    // A level of .25 becomes the sample 8191, as the cast drops the fraction.
    const std::vector<std::int16_t> samples(framesIn(duration), static_cast<std::int16_t>(level * 32767));
    return encodeSound(samples, Audio::kMixRate, 1, SoundFormat::Wav).value();
}

Ear::Ear(Engine& engine) : owner_(engine) {
    engine.audio().mixed.connect(owner_, [this](std::span<const float> stereo) {
        // Left and right samples alternate, so the even indices are the left speaker.
        for (std::size_t left = 0; left < stereo.size(); left += 2) levels_.push_back(stereo[left]);
    });
}

double Ear::levelAt(Millis time) const { return levels_.at(framesIn(time)); }

// The stretch must hold at least one sample, as ranges::min has no answer for none.
double Ear::quietest(Millis from, Millis to) const { return std::ranges::min(between(from, to)); }

double Ear::loudest(Millis from, Millis to) const { return std::ranges::max(between(from, to)); }

double Ear::steepest(Millis from, Millis to) const {
    const std::vector<float> levels = between(from, to);
    double steepest = 0;
    for (std::size_t i = 1; i < levels.size(); ++i)
        steepest = std::max<double>(steepest, std::abs(levels[i] - levels[i - 1]));
    return steepest;
}

std::vector<float> Ear::between(Millis from, Millis to) const {
    // The end is exclusive, so a stretch may reach exactly to the last sample heard.
    if (framesIn(to) > std::ssize(levels_)) throw std::out_of_range("not heard yet");
    return {levels_.begin() + framesIn(from), levels_.begin() + framesIn(to)};
}

}  // namespace plimble
