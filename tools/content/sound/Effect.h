#pragma once

#include <vector>

#include "content/sound/Recipe.h"

namespace plimble::content {

/// The finished effects, one for each recipe. They are made together so that the voice is started only once.
std::vector<Sound> makeEffects(const std::vector<Recipe>& recipes);

}  // namespace plimble::content
