#pragma once

#include "content/packs/pictures/Scene.h"

namespace plimble::content {

/// Where a figure's ink goes in a picture.
struct Spot {
    double x = 0;     ///< of its middle
    double foot = 0;  ///< its lower edge
    double width = 0;
    double height = 0;
    bool flipped = false;

    double left() const { return x - width / 2; }
    double right() const { return x + width / 2; }
    double top() const { return foot - height; }

    /// A spot of this shape (width over height) that covers as much as a square with sides of `size`.
    static Spot ofSize(double size, double aspect);

    /// Whether the two meet once each has lost a share of its size on every side.
    bool overlaps(const Spot& other, double margin) const;
};

/// What the layout needs to know of a figure.
struct Actor {
    Place place = Place::Ground;
    double size = 1;
    double aspect = 1;
    bool travels = false;
};

/// Gives each actor a spot in its band, as large as they can be without covering one another, and turned towards the
/// middle of the stage or with the traffic. The first stands nearest to the middle. Every place that is asked for must
/// have a band.
std::vector<Spot> arrange(const std::vector<Actor>& cast, const Bands& bands, double prominence, Dice& dice,
                          const Stage& stage = {});

}  // namespace plimble::content
