#pragma once

#include <string>

#include "desktop/Process.h"
#include "support/TempFolder.h"

namespace plimble {

/// A real nginx that serves a folder on a free loopback port for as long as the object lives.
class Nginx {
public:
    /// Returns once it listens. Throws if it does not start.
    explicit Nginx(const std::string& root);

    /// Without a slash at its end.
    std::string url() const { return "http://" + address_; }

private:
    TempFolder folder_;
    std::string address_;
    Process process_;
};

}  // namespace plimble
