#pragma once

#include <array>
#include <string>

namespace plimble {

class Random;

/// The ways in which a file is found damaged: 0 cuts it short, 1 garbles bytes at random, and from 2 on one JSON value
/// in so many becomes a value of another type. A file that is no JSON is garbled instead.
inline constexpr std::array kDamages{0, 1, 2, 5, 12};

/// The bytes as the damage leaves them.
std::string damaged(std::string bytes, int how, Random& random);

}  // namespace plimble
