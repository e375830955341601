/*
 * Finds a motion sensor by the files in its folder and works out gravity from them, reading the
 * values afresh for each call.
 */
#include "engine/device/Accelerometer.h"

#include <filesystem>
#include <fstream>

namespace plimble {

std::optional<Accelerometer> Accelerometer::find(const std::string& devices) {
    std::error_code ignored;
    for (const auto& device : std::filesystem::directory_iterator(devices, ignored)) {
        // The first folder with a raw x value wins; a missing parent folder gives nothing to
        // iterate.
        if (std::filesystem::exists(device.path() / "in_accel_x_raw", ignored)) return Accelerometer(device.path());
    }
    return std::nullopt;
}

Vec2 Accelerometer::gravity() const {
    constexpr double kMetresPerSecondSquaredInG = 9.80665;
    // The sensor feels what holds the device up, which is the opposite of gravity.
    return Vec2{read("in_accel_x_raw"), read("in_accel_y_raw")} *
           (-read("in_accel_scale") / kMetresPerSecondSquaredInG);
}

double Accelerometer::read(const char* name) const {
    // A file that cannot be opened leaves this 0.
    double value = 0;
    std::ifstream(folder_ + "/" + name) >> value;
    return value;
}

}  // namespace plimble
