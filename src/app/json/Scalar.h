#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace plimble {

/// A single value whose type someone else chooses, such as an id that a server hands out.
using Scalar = std::variant<bool, std::int64_t, double, std::string>;

/// Marks a field that holds a number, which a file may also spell as a text of digits.
struct AlsoAsText {};

}  // namespace plimble
