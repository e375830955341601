#pragma once

#include <optional>
#include <string>

#include "engine/display/Geometry.h"

namespace plimble {

/// The motion sensor of a tablet or a convertible, as the kernel's industrial I/O layer shows it.
class Accelerometer {
public:
    static std::optional<Accelerometer> find(const std::string& devices = "/sys/bus/iio/devices");

    /// In g, with x to the right and y towards the top of the screen.
    Vec2 gravity() const;

private:
    explicit Accelerometer(std::string folder) : folder_(std::move(folder)) {}
    double read(const char* name) const;

    std::string folder_;
};

}  // namespace plimble
