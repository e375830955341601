#pragma once

#include <array>

#include "engine/motion/Tween.h"

namespace plimble::consts {

/// Where a character comes from, and where it goes, on a screen of this size: for `CharacterAnimation::pose`.
std::array<Tween, 8> InAnimations(Size screen);
std::array<Tween, 7> OutAnimations(Size screen);

}  // namespace plimble::consts
