#pragma once

#include "activities/games/Symbols.h"
#include "engine/display/Group.h"

namespace plimble {

/// A bunny that holds up a sign. It starts out of sight, at its place of rest.
class Bunny : public Group {
public:
    Bunny() = default;
    Bunny(Group& parent, Vec2 rest, bool mirrored);

    int value() const { return value_; }
    void hold(int value, const Symbols& symbols);

    /// Up, or on its way up or down.
    bool isPopping() const { return popping_; }
    /// `onTired` runs when it has been up for long enough, unless it is zapped first.
    void popUp(Callback onTired);
    /// Keeps it up for a hammer that is on its way. False if it is out of sight, or already has one coming.
    bool zap();
    /// Slides out from under the hammer, and laughs.
    void dodge(Callback onDone);
    void duck(Callback onHidden);

private:
    Tween rise() const;

    Vec2 rest_;
    Ref<Group> sign_;
    int value_ = 0;
    bool popping_ = false;
    bool zapped_ = false;
};

}  // namespace plimble
