#pragma once

#include <string>
#include <utility>

namespace plimble {

/// True when an operation succeeded; otherwise it says why not.
struct Outcome {
    std::string reason;  ///< Empty on success.

    static Outcome success() { return {}; }
    static Outcome failure(std::string reason) { return {std::move(reason)}; }
    explicit operator bool() const { return reason.empty(); }
};

}  // namespace plimble
