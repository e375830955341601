/*
 * Turns a share of time into progress: the ends and the two special curves are answered directly,
 * the rest from a table of ten "in" curves, from which the other forms are computed by mirroring
 * and halving.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace plimble {
namespace {

using std::numbers::pi;
using Curve = double (*)(double);

constexpr double kOvershoot = 1.70158;

// Four parabolas that join at height 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 +
// 0.75 = 1.
double outBounce(double t) {
    const auto arc = [t](double apex, double height) {
        return 7.5625 * (t - apex / 2.75) * (t - apex / 2.75) + height;
    };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

/// The "in" form of each family, in the order of `Ease`; the other three forms are made of it.
constexpr std::array<Curve, 10> kFamilies{
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](double t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075) * 2 * pi / 0.3); },
    [](double t) { return 1 - outBounce(1 - t); },
};

enum class Form { In, Out, InOut, OutIn };
constexpr std::size_t kForms = 4;

}  // namespace

double ease(Ease curve, double t) {
    // Some curves miss the ends by themselves (the exponential one gives 2^-10 at 0), so both ends
    // are settled here.
    if (t <= 0) return 0;
    if (t >= 1) return curve == Ease::ThereAndBack ? 0 : 1;
    if (curve == Ease::Linear) return t;
    if (curve == Ease::ThereAndBack) return 1 - std::abs(2 * t - 1);

    // The order of `Ease` is the lookup: OutBack is 29, so its family is 29 / 4 = 7 and its form
    // 29 % 4 = 1. Linear, at 40, would index past the table, hence the returns above.
    const auto index = static_cast<std::size_t>(curve);
    const Curve in = kFamilies[index / kForms];
    const auto out = [in](double u) { return 1 - in(1 - u); };
    switch (static_cast<Form>(index % kForms)) {
        case Form::In: return in(t);
        case Form::Out: return out(t);
        case Form::InOut: return t < 0.5 ? in(2 * t) / 2 : (1 + out(2 * t - 1)) / 2;
        case Form::OutIn: return t < 0.5 ? out(2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace plimble
