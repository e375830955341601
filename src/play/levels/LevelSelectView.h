#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/display/Group.h"
#include "play/levels/LevelSelectUtil.h"

namespace plimble {

/// What a view of the current pack's levels is built from.
struct LevelViewParams {
    Ref<Group> parent;  ///< It must lie at the origin.
    Vec2 center;
    bool visible = true;            ///< Otherwise the view waits for its `Show`.
    OnItemSelected onItemSelected;  ///< `LevelSelectUtil::onItemSelected` unless given.

    /// Hands a level on.
    void choose(App& app, const LevelChoice& choice) const;
};

/// How the levels of one type of pack are shown on the level-selection page.
struct LevelSelectView {
    std::function<Ref<>(App&, const LevelViewParams&)> create;
    Vec2 offset;  ///< From the centre of the screen.
};

/// The table of views, a module of the app, which the standalone activities fill as they are added. A pack of a type
/// that is not in it has a page without levels.
struct LevelSelectViews {
    std::map<std::string, LevelSelectView, std::less<>> byPackType;
};

/// A full or an empty star, as that level of the current pack has been completed or not.
Ref<> addCompletedStar(App& app, const Ref<Group>& item, int level, double scale);

}  // namespace plimble
