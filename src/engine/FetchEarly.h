#pragma once

#include <cstddef>

namespace plimble {

/// Asks for an object's memory ahead of its use, in a loop over many objects that lie all over the heap. By the next
/// frame the graphics driver has pushed them out of the caches, and the waits for them would otherwise come in turn.
inline void fetchEarly(const void* object, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const auto* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(start + offset);
}

}  // namespace plimble
