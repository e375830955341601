#include "engine/render/Together.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include <SDL_thread.h>

namespace plimble {

void shareAmongThreads(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t kMostThreads = 4;
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // What the decoders leave behind on a thread, such as the text of an error, goes with it.
    const auto shareAndTidy = [&] {
        share();
        SDL_TLSCleanup();
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(count, kMostThreads))
        others.push_back(std::async(std::launch::async, shareAndTidy));
    share();
    for (auto& other : others) other.get();
}

}  // namespace plimble
