#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {

class Scene;

struct StrokeDemoOptions {
    std::vector<Vec2> path;        ///< Along one stroke, from the letter's centre, at scale 1.
    std::optional<Vec2> position;  ///< Of the letter's centre; the centre of the content unless given.
    double scale = 1;
    /// Of the first, tiny leg onto the path, which sets the hand's speed for the rest.
    Millis time = 10ms;
    Millis delay{};
    Callback callback;  ///< When the demonstration is over.
};

/// A hand that draws one stroke of a letter with its fingertip. The group is the demonstration's handle; the hand lies
/// on the stage above it, and goes with the group or with the scene. The group removes itself a second after the
/// hand has reached the end of the stroke, and then calls back.
class StrokeDemo : public Group {
public:
    StrokeDemo(Group& parent, Scene& scene, StrokeDemoOptions options);

    const Ref<Image>& hand() const { return hand_; }

protected:
    void onRemove() override;

private:
    void finish();

    Callback callback_;
    Ref<Image> hand_;
};

}  // namespace plimble
