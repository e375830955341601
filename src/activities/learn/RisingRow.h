#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/display/Node.h"

namespace plimble {

/// Where the choices of a question come to stand.
struct RisingRow {
    Vec2 first;
    double pitch = 0;
    double depth = 240;  ///< How far below its place each choice starts.
};

/// Brings the choices up one after another, and tells of each, by its position, when it is in place.
void raiseInTurn(const std::vector<Ref<>>& choices, const RisingRow& row,
                 const std::function<void(std::size_t)>& onRisen);

}  // namespace plimble
