#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"

/// What the number activities count, and the mascot eats.
namespace plimble::fruit {

/// Whatever has this id and a body is eaten when the mascot runs into it.
inline constexpr const char* kId = "fruit";

/// It turns when it is tapped.
Ref<> New(const Ref<Group>& parent, int frame, Vec2 position, double scale = 1);
/// Gives any picture a fruit's body, its tap and its sound of appearing.
void makeLive(const Ref<>& image);
void consume(const Ref<>& food);
/// How all that the mascot has taken fades away.
void driftAway(const Ref<>& taken);

enum class Layout { Line, Pyramid, TwoLines, ThreeLines, FourLines };

/// Where each of `count` fruits goes around `anchor`. `scale` spaces the columns, and `size` the rows.
std::vector<Vec2> layOut(int count, Layout layout, Vec2 anchor, double scale, double size);

struct BatchOptions {
    std::optional<Layout> layout;  ///< Chosen by the count, unless given.
    std::optional<int> frame;      ///< Drawn, unless given; the same for all.
    std::optional<int> darkFrom;   ///< Those after so many are dark.
    double scale = 1;
    std::optional<double> maxWidth;  ///< A longer line is drawn closer together, and smaller if need be.
    Callback onLast;                 ///< A moment after the last has appeared.
};

/// Pops fruits in one after another, as the children of the group returned, which lies at its parent's origin.
Ref<Group> CreateFruitBatch(const Ref<Group>& parent, int count, Vec2 anchor, const BatchOptions& options = {});

}  // namespace plimble::fruit
