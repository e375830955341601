#pragma once

#include <functional>
#include <optional>

#include "app/consts/Enums.h"

namespace plimble {

class App;

/// A level that the child has picked.
struct LevelChoice {
    int id = 1;             ///< Its number in the pack or the sub-pack; of a creation, its position among its kind.
    bool isCustom = false;  ///< It is one of the user's creations: a picture, unless `customType` says otherwise.
    std::optional<MyCreationType> customType;
};

using OnItemSelected = std::function<void(const LevelChoice&)>;

namespace LevelSelectUtil {

/// The one road from a chosen level of the current pack to its game, which starts when the pre-scene loader's curtains
/// have opened over the current scene, and returns to that scene. The first choice made on a scene holds.
void onItemSelected(App& app, const LevelChoice& choice);

}  // namespace LevelSelectUtil
}  // namespace plimble
