#pragma once

#include <optional>

#include "engine/display/Group.h"

namespace plimble {

class TrackedScene;

struct CurtainOptions {
    bool startOpen = false;
    std::optional<Millis> openTime;  ///< With it they start to open at once.
    bool silent = false;             ///< For that opening.
    Callback onOpened;
};

/// The two stage curtains. Nothing under them can be touched; their slides, and what follows, end with the scene.
namespace utils {

/// Hangs them in `group`, as the scene's `leftCurtain` and `rightCurtain`.
void loadCurtain(TrackedScene& scene, const Ref<Group>& group, CurtainOptions options = {});
void openCurtain(TrackedScene& scene, Millis time, Callback onOpened = {});
void closeCurtain(TrackedScene& scene, Millis time, Callback onClosed = {});

}  // namespace utils
}  // namespace plimble
