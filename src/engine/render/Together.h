#pragma once

#include <cstddef>
#include <functional>

namespace plimble {

/// Does `work` for every number below `count`, shared among a few threads, this one with them, and waits for them all.
/// The work for different numbers must not touch the same things.
void shareAmongThreads(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace plimble
