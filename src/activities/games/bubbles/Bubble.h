#pragma once

#include "engine/display/Group.h"

namespace plimble {

/// A soap bubble around whatever is put into `contents`. It is as round to a finger as it looks.
class Bubble : public Group {
public:
    Bubble() = default;
    /// `value` is the number that it shows, or how many things it holds.
    Bubble(Group& parent, int value, double diameter);

    int val() const { return value_; }
    double radius() const { return radius_; }
    const Ref<Group>& contents() const { return contents_; }

    void whenPoked(Callback action);

private:
    int value_ = 0;
    double radius_ = 0;
    Ref<Group> contents_;
};

}  // namespace plimble
