#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "engine/physics/Body.h"

namespace plimble {

/// A numbered cube that falls, can be dragged, and can be one storey of a stack.
class Cube : public Group {
public:
    /// From the making of a cube until it is active.
    static constexpr Millis kSettleTime = 1s;

    using Listener = std::function<void(const Ref<Cube>& cube, const Ref<Cube>& other)>;

    Cube() = default;
    /// It shows `rank` times `step`. `onMeet` is told when it begins to touch another cube and both are active.
    Cube(Group& parent, int rank, int step, Listener onMeet);

    /// 1 for a cube of the rain, and one more after each merge.
    int rank() const { return rank_; }
    const Ref<>& picture() const { return picture_; }

    bool isStack() const { return top_ || bottom_; }
    /// All the cubes of its stack from the bottom up, or this one alone.
    std::vector<Ref<Cube>> stack();
    bool mergesWith(const Cube& other) const { return rank_ == other.rank_ && !isStack() && !other.isStack(); }
    /// Whether it is the next in order, and lies squarely enough on the other.
    bool fitsOn(const Cube& lower) const;
    /// Moves into place, with all that it carries, and stays there. Add to the sequence to go on from then.
    Sequence stackOn(const Ref<Cube>& lower);

    /// It follows the finger until that lifts.
    void pickUp(const Touch& touch);
    void follow(const Touch& touch);

protected:
    void onRemove() override { top_ = bottom_ = {}; }

private:
    void letGo();
    /// This cube and those above it, with where each belongs when this one stands on `bottom_`.
    std::vector<std::pair<Ref<Cube>, Vec2>> storeys();

    int rank_ = 0;
    bool isActive_ = false;
    Ref<> picture_;
    Body body_;
    Ref<Cube> top_, bottom_;
    Vec2 finger_;
    Task pull_;
};

}  // namespace plimble
