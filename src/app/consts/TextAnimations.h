#pragma once

#include <array>

#include "engine/motion/Tween.h"

namespace plimble {

/// The order in which the characters of a bitmap-font text animate.
enum class TextAnimationMode { LEFT_RIGHT, RIGHT_LEFT, RANDOM, ALL };

namespace consts {

/// Where a character comes from, and where it goes, on a screen of this size.
std::array<Tween, 8> InAnimations(Size screen);
std::array<Tween, 7> OutAnimations(Size screen);

}  // namespace consts
}  // namespace plimble
