#pragma once

#include <vector>

#include "engine/display/Group.h"

namespace plimble {

class Random;

/// What a row of treasures is laid out from.
struct TreasureAnchor {
    Vec2 position;
    bool inverted = false;  ///< Asks for an inverted pyramid; otherwise the shape is drawn.
};

struct TreasureSpot {
    enum class Kind { Coin, Spice, Pumpkin, Heart };

    Kind kind = Kind::Coin;
    Vec2 position;
};

/// Four to seven coins in a line, two lines or a pyramid. One row in ten has a spice or a heart among them, or a
/// pumpkin in their stead.
std::vector<TreasureSpot> drawTreasureRow(Random& random, const TreasureAnchor& anchor);

/// Draws a row and puts its items into `parent`.
void createTreasureBatch(const Ref<Group>& parent, const TreasureAnchor& anchor);

}  // namespace plimble
