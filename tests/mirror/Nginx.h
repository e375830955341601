#pragma once

#include <string>

#include <sys/types.h>

#include "support/TempFolder.h"

namespace plimble {

/// A real nginx that serves a folder on a free loopback port for as long as the object lives.
class Nginx {
public:
    /// Returns once it listens. Throws if it does not start.
    explicit Nginx(const std::string& root);
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    /// Without a slash at its end.
    const std::string& url() const { return url_; }

private:
    TempFolder folder_;
    std::string url_;
    pid_t process_ = 0;
};

}  // namespace plimble
