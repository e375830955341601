#include "content/sound/Effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "content/sound/Band.h"
#include "content/sound/BandPass.h"
#include "content/sound/Speech.h"

namespace plimble::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHarmonic = 6000;
constexpr double kHighestPitch = 9000;
constexpr int kMostHarmonics = 24;
/// The share of their length over which sampled notes fade away.
constexpr double kNotesFade = 0.4;
constexpr double kCentsInOctave = 1200;
/// What is kept of a note's head before it reaches the level where it is cut, faded in so that it does not click.
constexpr Seconds kCutLead = 0.001;

/// In hertz. Glides are even to the ear, not in frequency.
double pitchAt(const EffectLayer& layer, Seconds time) {
    const double position = time / layer.length * static_cast<double>(layer.pitches.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double from = layer.pitches[index];
    const double to = layer.pitches[std::min(index + 1, layer.pitches.size() - 1)];
    const double vibrato = 1 + layer.wobble * std::sin(kTurn * layer.wobbles * time);
    return std::min(from * std::pow(to / from, position - std::floor(position)) * vibrato, kHighestPitch);
}

double envelopeAt(const EffectLayer& layer, Seconds time) {
    if (time < layer.attack) return time / layer.attack;
    return std::pow((layer.length - time) / (layer.length - layer.attack), layer.decay);
}

/// Fills the layer's length with `next(pitch)` under its envelope.
template <typename Next>
Sound shaped(const EffectLayer& layer, Next next) {
    Sound sound;
    for (std::size_t frame = 0; frame < frameAt(layer.length); ++frame) {
        const Seconds time = static_cast<double>(frame) / kSampleRate;
        sound.samples.push_back(static_cast<float>(next(pitchAt(layer, time)) * envelopeAt(layer, time)));
    }
    return sound;
}

/// A sine and its harmonics, each `bright` times the one before.
Sound tone(const EffectLayer& layer) {
    return shaped(layer, [&layer, phase = 0.0](double pitch) mutable {
        phase += kTurn * pitch / kSampleRate;
        double sample = std::sin(phase);
        for (int harmonic = 2; harmonic <= kMostHarmonics && harmonic * pitch < kHighestHarmonic; ++harmonic) {
            sample += std::pow(layer.bright, harmonic - 1) * std::sin(harmonic * phase);
        }
        return sample;
    });
}

/// White noise through a filter that follows the pitch.
Sound noise(const EffectLayer& layer, std::minstd_rand& random) {
    return shaped(layer, [&, filter = BandPass()](double pitch) mutable {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        return filter.next(white, pitch, layer.focus);
    });
}

/// The notes start `every` apart and all ring to the end.
Sound notes(const EffectLayer& layer) {
    Musician player{layer.instrument};
    for (Seconds start = 0; const int key : layer.keys) {
        player.notes.push_back({start, layer.length - start, key});
        start += layer.every;
    }
    Sound sound = mono(perform({player}, layer.length));
    fade(sound, 0, layer.length * kNotesFade);
    if (layer.tune != 0) sound = spedUp(sound, std::pow(2, -layer.tune / kCentsInOctave));
    if (layer.cut > EffectLayer{}.cut) {  // the default cuts nothing
        const float threshold = peak(sound) * gainOf(layer.cut);
        const auto risen =
            std::ranges::find_if(sound.samples, [&](float sample) { return std::abs(sample) >= threshold; });
        const Seconds at = static_cast<double>(risen - sound.samples.begin()) / kSampleRate;
        sound = slice(sound, at - kCutLead, sound.duration());
        fade(sound, kCutLead, 0);
    }
    return sound;
}

/// Mixes one effect. Takes what its layers say from `voices`, in order.
class Mixer {
public:
    explicit Mixer(std::vector<Sound>::const_iterator& voices) : voices_(voices) {}

    void add(EffectLayer layer) {
        for (int turn = 0; turn < layer.repeat; ++turn) {
            Sound sound = render(layer);
            amplify(sound, gainOf(layer.gain) / peak(sound));
            mixInto(mix_, sound, layer.at + turn * layer.every);
            for (double& pitch : layer.pitches) pitch *= layer.rise;
        }
        if (layer.kind == EffectLayer::Kind::Say) ++voices_;
    }

    Sound finish(Decibels loudness) const {
        Sound sound = trimmed(mix_);
        level(sound, loudness);
        return sound;
    }

private:
    Sound render(const EffectLayer& layer) {
        switch (layer.kind) {
            case EffectLayer::Kind::Tone: return tone(layer);
            case EffectLayer::Kind::Noise: return noise(layer, random_);
            case EffectLayer::Kind::Notes: return notes(layer);
            case EffectLayer::Kind::Say: break;
        }
        return spedUp(*voices_, layer.speed);
    }

    std::vector<Sound>::const_iterator& voices_;
    std::minstd_rand random_;
    Sound mix_;
};

}  // namespace

std::vector<Sound> makeEffects(const std::vector<Recipe>& recipes) {
    std::vector<Phrase> phrases;
    for (const Recipe& recipe : recipes) {
        for (const EffectLayer& layer : recipe.layers) {
            if (layer.kind == EffectLayer::Kind::Say) phrases.push_back(layer.phrase);
        }
    }
    const std::vector<Sound> voices = speak(phrases);

    std::vector<Sound> effects;
    auto voice = voices.begin();
    for (const Recipe& recipe : recipes) {
        try {
            Mixer mixer(voice);
            for (const EffectLayer& layer : recipe.layers) mixer.add(layer);
            effects.push_back(mixer.finish(recipe.loudness));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("effect \"{}\": {}", recipe.name, error.what()));
        }
    }
    return effects;
}

}  // namespace plimble::content
