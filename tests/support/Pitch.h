#pragma once

#include <span>

namespace plimble {

/// The pitch, in hertz, of a stretch of a note: the shortest period at which it nearly repeats itself. Taking the
/// shortest of the good ones keeps an octave low from passing for the note. 0 when it repeats at no period from 50 to
/// 2500 hertz.
double pitchOf(std::span<const float> samples, double sampleRate);

/// How far a pitch lies from a key, numbered as in MIDI (60 is middle C, at 440 hertz for A above it), in cents.
double centsFrom(double pitch, int key);

}  // namespace plimble
