#pragma once

#include <chrono>
#include <functional>

namespace plimble {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;
using Callback = std::function<void()>;

/// As a number of repeats.
inline constexpr int kForever = -1;

}  // namespace plimble
