#pragma once

#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

/// Keeps count of how much of a cover has been rubbed off, in cells 10 units apart. Points are from the cover's centre.
class CoverGrid {
public:
    CoverGrid() = default;
    explicit CoverGrid(Size size);

    /// Uncovers the 7 by 7 cells around the point, as far as they exist.
    void rub(Vec2 point);

    int count() const { return static_cast<int>(bare_.size()); }
    int covered() const { return covered_; }

private:
    int halfCols_ = 0;
    int halfRows_ = 0;
    std::vector<bool> bare_;
    int covered_ = 0;
};

}  // namespace plimble
