#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "play/prizes/Prize.h"

namespace plimble {

/// Which of a wheel's slices, from 0, lies under the pointer when it has turned clockwise by `rotation`.
int sliceUnderPointer(double rotation, int slices);

/// A wheel of prizes that is spun once, by a drag or by the button on its hub. Its origin is the hub.
///
/// It has eight slices for eight prizes and otherwise twelve, over which the prizes are dealt in turn.
class BonusWheel : public Group {
public:
    BonusWheel() = default;
    BonusWheel(Group& parent, std::vector<PrizeItem> items, double scale, PrizeListener onResult);

private:
    int slices() const { return items_.size() == 8 ? 8 : 12; }
    double sliceAngle() const { return 360.0 / slices(); }
    const PrizeItem& prizeOn(int slice) const { return items_[slice % items_.size()]; }

    void addSlice(int slice, double scale);
    void addPictures(const Ref<Group>& spot, const PrizeItem& prize, double height);
    void addRim(double radius);
    void spin(double strength);
    int drawStop(double strength) const;
    Task tickAsItTurns();

    std::vector<PrizeItem> items_;
    PrizeListener onResult_;
    Ref<Group> wheel_;
    Ref<> pointer_;
    bool isRunning_ = false;
};

}  // namespace plimble
