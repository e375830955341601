#pragma once

#include "engine/display/Group.h"
#include "home/playroom/Catalogue.h"

namespace plimble {

struct Placement;
class PlacedItem;

/// The playroom's lawn, two screens wide, with all that the current child owns on it. A swipe scrolls it. Its own
/// coordinates, in which placements are saved, are the same on every screen.
class Garden : public Group {
public:
    Garden() = default;
    explicit Garden(Group& parent);

    /// Covers the screen again after a resize.
    void fitScreen();
    /// Adds a purchase, to the profile too. It starts out at that point of the screen and at that scale.
    void receive(const SaleItem& item, Vec2 onScreen, double scale);

private:
    void addLawn();
    void furnish();
    Ref<> addFacility(const SaleItem& item);
    Ref<PlacedItem> addMovable(const SaleItem& item, const Placement& placement);

    bool follow(const Touch& touch);
    void scrollBy(double shift);
    /// The nearest x at which it leaves no edge of the screen bare.
    double withinEnds(double x) const;

    Bounds lawn_;
    Ref<Group> facilities_, figures_, toys_;
    Task slide_;
};

}  // namespace plimble
