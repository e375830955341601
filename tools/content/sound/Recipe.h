#pragma once

#include <string>
#include <vector>

#include "content/sound/Phrase.h"
#include "content/sound/Sound.h"
#include "content/sound/Statement.h"

namespace plimble::content {

/// One ingredient of an effect. content/sound/README.md says what each setting does to each kind.
struct EffectLayer {
    enum class Kind { Tone, Noise, Notes, Say };

    Kind kind = Kind::Tone;
    Seconds at = 0;
    Seconds length = 0.1;
    Decibels gain = 0;
    double repeat = 1;
    Seconds every = 0;
    double rise = 1;

    std::vector<double> pitches = {440};  ///< In hertz; the layer glides through them.
    Seconds attack = 0.003;
    double decay = 2;
    double bright = 0;
    double wobble = 0;
    double wobbles = 9;
    double focus = 1;

    std::string instrument;
    std::vector<int> keys;
    double tune = 0;     ///< In cents: what the instrument's recording is off its key, put right.
    Decibels cut = -60;  ///< The notes start where they have risen to this far below their peak.

    Phrase phrase;
    double rate = 1;
    double speed = 1;
};

/// How to make one effect.
struct Recipe {
    std::string name;  ///< Its path under the sound folder, without the extension.
    Decibels loudness = -20;
    std::vector<EffectLayer> layers;
};

/// Throws an Error with the line and the reason.
std::vector<Recipe> parseRecipes(const Source& source);

}  // namespace plimble::content
