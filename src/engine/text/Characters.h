#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace plimble {

/// The byte offsets between the characters that a reader sees in a UTF-8 text, 0 and its length included: a letter
/// with its marks, a Thai syllable's stack, a Devanagari conjunct, a flag or an emoji of several code points is one.
/// A caret stands only there, and editing removes whole characters.
std::vector<std::size_t> characterStops(std::string_view text);

/// The stop before `at`, or 0.
std::size_t stopBefore(const std::vector<std::size_t>& stops, std::size_t at);
/// The stop after `at`, or the last.
std::size_t stopAfter(const std::vector<std::size_t>& stops, std::size_t at);

}  // namespace plimble
