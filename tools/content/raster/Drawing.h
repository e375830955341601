#pragma once

#include <string>

#include "content/core/Key.h"

namespace plimble::content {

/// A picture that is ready to be rasterised.
struct Drawing {
    int width = 0;  ///< in content units
    int height = 0;
    std::string svg;  ///< the elements inside the <svg>: plain SVG and <clip>

    Key key() const { return Key().add(width).add(height).add(svg); }
};

}  // namespace plimble::content
