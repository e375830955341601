#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plimble {

class Driver;

/// One thing that a child can have before their eyes, and how to get there from anywhere.
struct Stop {
    std::string name;
    std::function<void(Driver&)> visit;
    /// The gallery lets the screen settle before its shot; a moment of play is shot as it is left.
    bool settles = true;
};

/// Every screen that start-up registers, every Learn and Games activity at its highest level, and each standalone
/// activity at the levels that its descriptor shows. The toddler, the gallery and the benchmark all take this one tour.
std::vector<Stop> everyStop(Driver& driver);

}  // namespace plimble
