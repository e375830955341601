#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace plimble {

/// The source of chance. A seed gives the same draws with every compiler and library.
class Random {
public:
    /// A fixed seed is kept for the whole run, so that the same run can be played again.
    explicit Random(std::uint64_t seed, bool fixed = false) : state_(seed), fixed_(fixed) {}

    /// Starts afresh from `seed`, unless the run was given a fixed one.
    void reseed(std::uint64_t seed) {
        if (!fixed_) state_ = seed;
    }

    /// A whole number, both ends included; `low` where the range is empty.
    int draw(int low, int high);
    /// From 0 up to, and not including, 1.
    double fraction();
    double between(double low, double high) { return low + (high - low) * fraction(); }
    bool coinFlip() { return draw(0, 1) == 1; }
    /// A position in a list that is not empty.
    std::size_t index(std::size_t size) { return static_cast<std::size_t>(draw(0, static_cast<int>(size) - 1)); }

    decltype(auto) pick(auto& items) { return items[index(std::size(items))]; }

    void shuffle(auto& items) {
        using std::swap;
        for (std::size_t left = std::size(items); left > 1; --left) swap(items[left - 1], items[index(left)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
    bool fixed_;
};

}  // namespace plimble
