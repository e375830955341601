#pragma once

#include <cstddef>
#include <cstdint>

namespace plimble {

/// Asks for an object's memory ahead of its use, in a loop over many objects that lie all over the heap. By the next
/// frame the graphics driver has pushed them out of the caches, and the waits for them would otherwise come in turn.
inline void fetchEarly(const void* object, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace plimble
