#pragma once

#include <optional>
#include <vector>

#include "engine/display/Node.h"

namespace plimble {

class App;

struct BloomOptions {
    int count = 1;     ///< Or `kForever`.
    Millis time = 1s;  ///< Up, and as long again down.
    Callback onEach;
};

struct PathPoint {
    Vec2 position;
    std::optional<Millis> time;        ///< Of the leg that ends here.
    std::optional<Ease> easingMethod;  ///< For that leg and the later ones.
};

struct PathOptions {
    bool useDelta = false;  ///< The points are offsets from where the object is.
    /// The first leg takes this long, and the others keep its speed.
    std::optional<Millis> constantTime;
    Ease easingMethod = Ease::Linear;
    Tag tag;  ///< For the owner's `cancelTagged`.
    Millis delay{};
    bool spin = false;  ///< It turns back by 30 degrees at each point.
    Callback callBack;
};

/// Small things for a display object to do.
namespace utils {

/// Makes an image glow and dim again.
Task bloom(Owner& owner, const Ref<>& image, BloomOptions options = {});

/// Moves an object through the points in straight legs. One that is transparent is shown, if there are two or more.
void setPath(Owner& owner, const Ref<>& object, const std::vector<PathPoint>& points, const PathOptions& options = {});

/// The tap listener of a figure in the scenery: `figure->onTap(utils::onMovingObjectTap(app, scene, figure))`. It hops
/// or spins, and lets taps pass meanwhile. A hop also turns it to `restRotation`.
Node::TapListener onMovingObjectTap(App& app, Owner& owner, const Ref<>& figure, double restRotation = 0);

/// Of its bounds on the screen, edges included.
inline bool isInBounds(Vec2 point, const Ref<>& object) { return object && object->bounds().contains(point); }

}  // namespace utils
}  // namespace plimble
