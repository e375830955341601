#pragma once

#include <optional>

#include "engine/display/Group.h"

namespace plimble {

/// The plain, rounded button of the engine's own dialogs, placed by its centre.
class PushButton : public Group {
public:
    PushButton() = default;
    /// Round-ended unless given a smaller corner radius.
    PushButton(Group& parent, Size size, Color color, Callback action, std::optional<double> cornerRadius = {});

    /// The part that sinks under a finger: the place for a label or an icon.
    const Ref<Group>& face() const { return face_; }
    /// Adds a white stroke with round ends to the face, for drawing an icon.
    void addStroke(Vec2 from, Vec2 to);
    /// A round button with a cross.
    static Ref<PushButton> addClose(Group& parent, Callback action);

private:
    Ref<Group> face_;
};

}  // namespace plimble
