#pragma once

#include <memory>

namespace plimble {

struct GObjectRelease {
    void operator()(void* object) const;
};

/// Holds one reference to an object of Pango.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

}  // namespace plimble
