#pragma once

#include <string>

namespace plimble {

class Driver;

struct Reply {
    std::string json;  ///< One line, without its end.
    bool quit = false;
};

/// Carries out one line of the driver's language (docs/driver.md). A malformed one is answered with its error.
Reply runCommand(Driver& driver, const std::string& line);

}  // namespace plimble
