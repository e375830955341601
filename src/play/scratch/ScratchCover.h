#pragma once

#include <optional>

#include "engine/audio/Playback.h"
#include "engine/display/Canvas.h"
#include "engine/display/Group.h"
#include "play/scratch/CoverGrid.h"

namespace plimble {

struct ScratchCoverOptions {
    /// It gives way when less than this share of it is left. By default a quarter, and a little more of a large one.
    std::optional<double> givesWayBelow;
    double margin = 0;        ///< An edge of this width is not counted.
    bool holdsTouch = false;  ///< A finger that slides off it still counts when it lifts.
    bool plate = true;        ///< Behind the invitation, since a cover can be as busy as the picture under it.
    Callback onGivingWay;
    Callback onGone;
};

/// A cover that is rubbed off with a finger. When a finger lifts and little is left, the rest fades away.
class ScratchCover : public Group {
public:
    ScratchCover() = default;
    /// It is as large as `face`, which it uses up, and has the invitation to scratch written on it.
    ScratchCover(Group& parent, const Ref<>& face, ScratchCoverOptions options);

    /// Speaks the invitation in a second, unless the child has begun by then.
    void promptSoon();

private:
    bool respondTo(const Touch& touch);
    void scratch(Vec2 point);
    void lift();

    ScratchCoverOptions options_;
    CoverGrid grid_;
    Ref<Canvas> canvas_;
    Ref<> brush_;
    std::optional<Vec2> lastPoint_;
    int soundChannel_ = kNoChannel;
};

}  // namespace plimble
