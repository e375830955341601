#pragma once

#include "app/profiles/CharacterProfile.h"
#include "engine/display/Group.h"
#include "home/playroom/Catalogue.h"
#include "home/playroom/ResizeHandle.h"

namespace plimble {

/// A toy or a figure in the garden. It is dragged about, shows off at a tap, and after a double tap is in edit mode,
/// where it can only be resized. It keeps its placement in the current child's profile.
class PlacedItem : public Group {
public:
    PlacedItem() = default;
    /// Its centre stays within `ground`.
    PlacedItem(Group& parent, const SaleItem& item, const Placement& placement, const Bounds& ground);

    /// Grows to its placement's scale.
    void growFrom(double scale);

private:
    void setPlacement(Vec2 position, double scale);
    Vec2 restPosition() const { return {placement_.x, placement_.y}; }

    bool drag(const Touch& touch);
    bool answer(const Tap& tap);
    void toggleEditMode();
    void act();
    Sequence showOff();

    SaleItem item_;
    Bounds ground_;
    Placement placement_;  ///< Where it rests, whatever it is doing at the moment.
    Task motion_;
    Ref<ResizeHandle> handle_;  ///< Only in edit mode.
};

}  // namespace plimble
