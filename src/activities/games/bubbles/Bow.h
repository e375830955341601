#pragma once

#include "activities/games/bubbles/Shot.h"
#include "engine/display/Group.h"

namespace plimble {

/// A bow with at most one arrow. Both turn about the group's origin.
class Bow : public Group {
public:
    Bow() = default;
    explicit Bow(Group& parent);

    /// Loaded and swaying.
    bool ready() const { return ready_; }

    /// Fades a new arrow in, in place of any other.
    void load(Callback onReady);
    /// Aims and lets fly.
    void shoot(const Shot& shot, Callback onArrival);
    void fadeArrow();
    /// Upright and empty, whatever it was doing.
    void unload();

private:
    Ref<> limbs_, arrow_;
    bool ready_ = false;
};

}  // namespace plimble
