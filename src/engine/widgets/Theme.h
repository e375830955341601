#pragma once

#include "engine/display/Color.h"

/// The look of the widgets that take no skin from the app.
namespace plimble::theme {

inline constexpr Color kPaper = Color::hex(0xfffdf7);
inline constexpr Color kInk = Color::hex(0x27364b);
inline constexpr Color kSoftInk = Color::hex(0x4d5d73);
inline constexpr Color kTint = Color::hex(0xe6edf5);
inline constexpr Color kEdge = Color::hex(0xb4c2d4);
inline constexpr Color kAccent = Color::hex(0x1b93e8);
inline constexpr Color kQuiet = Color::hex(0x7488a3);
inline constexpr const char* kBodyFont = "Rubik-Medium";

}  // namespace plimble::theme
