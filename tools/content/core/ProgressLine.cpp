/*
 * Formats a build's running count and final totals for standard output, and its errors for
 * standard error.
 */
#include "content/core/ProgressLine.h"

#include <cstdio>

#include <fmt/format.h>
#include <unistd.h>

namespace plimble::content {

namespace {

// The first interval runs from construction, so a build shorter than this logs only its summary.
constexpr std::chrono::seconds kLogInterval{5};
// Goes back to the start of the line and erases it, so that a short line leaves no tail of a
// longer one.
constexpr const char* kClearLine = "\r\033[K";

bool onTerminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace

void ProgressLine::operator()(const Job& job, int made, int toMake) {
    const std::string line = fmt::format("[{}/{}] {}", made, toMake, job.outputs.front());
    if (onTerminal()) {
        fmt::print("{}{}", kClearLine, line);
    } else if (Clock::now() - lastLogged_ >= kLogInterval) {
        lastLogged_ = Clock::now();
        fmt::print("{}\n", line);
    }
    // The terminal line has no newline and could otherwise wait in the buffer unseen.
    std::fflush(stdout);
}

void ProgressLine::finish(const BuildResult& result) const {
    const std::chrono::duration<double> elapsed = Clock::now() - start_;
    fmt::print("{}Content: {} made, {} reused, {} removed, {} failed in {:.1f} s\n", onTerminal() ? kClearLine : "",
               result.made, result.reused, result.removed, result.errors.size(), elapsed.count());
    // Puts the summary ahead of the errors when both streams go to one place.
    std::fflush(stdout);
    for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
}

}  // namespace plimble::content
