/*
 * Compares a stretch of sound with itself shifted by a growing lag, and takes the first peak that
 * scores at least nine tenths of the best. The lag of that peak, refined between samples, is the
 * period.
 */
#include "support/Pitch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plimble {

double pitchOf(std::span<const float> x, double sampleRate) {
    const auto correlation = [&](std::size_t lag) {
        double product = 0, first = 0, second = 0;
        for (std::size_t i = 0; i + lag < x.size(); ++i) {
            product += x[i] * x[i + lag];
            first += x[i] * x[i];
            second += x[i + lag] * x[i + lag];
        }
        // Dividing by both energies makes the score independent of loudness, and the small term
        // keeps the divisor above zero.
        return product / std::sqrt(first * second + 1e-12);
    };
    constexpr double kLowest = 50, kHighest = 2500;
    const auto shortest = static_cast<std::size_t>(sampleRate / kHighest);
    const auto longest = static_cast<std::size_t>(sampleRate / kLowest);
    // At 48000 samples a second the lags run from 19 to 960. Their neighbours are scored too, so
    // at least 962 samples are needed.
    if (x.size() <= longest + 1) return 0;
    std::vector<double> scores(longest + 2);
    for (std::size_t lag = shortest - 1; lag <= longest + 1; ++lag) scores[lag] = correlation(lag);
    const double best = *std::max_element(scores.begin() + static_cast<std::ptrdiff_t>(shortest), scores.end() - 1);
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        const bool isPeak = scores[lag] >= scores[lag - 1] && scores[lag] >= scores[lag + 1];
        if (!isPeak || scores[lag] < 0.9 * best) continue;
        // Between samples, where a parabola through the three around the peak tops out.
        const double a = scores[lag - 1], b = scores[lag], c = scores[lag + 1];
        // Scores of 0.8, 1 and 0.9 put the top about 0.17 of a sample after the middle one.
        const double offset = 0.5 * (a - c) / (a - 2 * b + c);
        return sampleRate / (static_cast<double>(lag) + offset);
    }
    return 0;
}

double centsFrom(double pitch, int key) { return 1200 * std::log2(pitch / (440 * std::pow(2, (key - 69) / 12.0))); }

}  // namespace plimble
