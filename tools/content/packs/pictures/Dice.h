#pragma once

#include <random>
#include <string_view>

namespace plimble::content {

struct Range {
    double from = 0;
    double to = 0;

    double at(double share) const { return from + (to - from) * share; }
    bool isEmpty() const { return to <= from; }
    bool operator==(const Range&) const = default;
};

/// Chance that depends only on a text. It avoids the standard distributions, which differ between libraries.
class Dice {
public:
    explicit Dice(std::string_view text) {
        std::seed_seq seeds(text.begin(), text.end());
        engine_.seed(seeds);
    }

    /// From 0 up to, but not including, 1.
    double share() { return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0); }
    double within(Range range) { return range.at(share()); }
    std::size_t below(std::size_t count) { return engine_() % count; }
    bool toss() { return below(2) == 1; }

private:
    std::mt19937 engine_;
};

}  // namespace plimble::content
