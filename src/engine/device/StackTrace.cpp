/*
 * Turns the current call stack into one line of file names, each with the offset from where that
 * file is loaded, so that the numbers hold wherever the loader put it.
 */
#include "engine/device/StackTrace.h"

#include <array>
#include <filesystem>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace plimble {

std::string stackTrace() {
    constexpr int kMostCalls = 24;
    std::array<void*, kMostCalls> calls{};
    std::string trace;
    for (void* call : std::span(calls).first(backtrace(calls.data(), kMostCalls))) {
        Dl_info place{};
        // Addresses that lie in no loaded file are left out.
        if (!dladdr(call, &place)) continue;
        trace += fmt::format("{}{}+{:#x}", trace.empty() ? "" : " ",
                             std::filesystem::path(place.dli_fname).filename().string(),
                             static_cast<char*>(call) - static_cast<char*>(place.dli_fbase));
    }
    return trace;
}

}  // namespace plimble
