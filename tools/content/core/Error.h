#pragma once

#include <stdexcept>
#include <string>

namespace plimble::content {

/// A fault in a source, told as "content/art/ui.xml:12: reason".
///
/// A stage throws it while planning. A job may throw any exception: the build puts the job's source in front.
class Error : public std::runtime_error {
public:
    Error(const std::string& source, const std::string& reason) : std::runtime_error(source + ": " + reason) {}
};

}  // namespace plimble::content
