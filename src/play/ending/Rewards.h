#pragma once

#include "engine/display/Group.h"

/// What the screens that praise a child have in common. Both last as long as `owner`.
namespace plimble {

struct FireworksOptions {
    int bursts = 4;
    Millis interval = 500ms;  ///< Before each burst.
    int reachX = 360;         ///< From the centre of the screen, either way.
    int reachY = 240;
};

/// The sound at once, and then the bursts.
void launchFireworks(Owner& owner, const Ref<Group>& parent, const FireworksOptions& options = {});

/// The big "go" button, which slides from the centre of the screen to its right edge.
Ref<> addGoButton(Owner& owner, const Ref<Group>& parent, Callback onRelease);

}  // namespace plimble
