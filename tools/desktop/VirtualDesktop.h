#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/Process.h"
#include "engine/display/Geometry.h"
#include "engine/render/Bitmap.h"

struct _XDisplay;

namespace plimble {

/// An X server that nobody sees, on which the real program opens its real window. It stands in for the user and for
/// the window manager. Points are pixels of the window.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    /// For a process's environment.
    std::string display() const { return "DISPLAY=" + name_; }
    /// Starts `plimble` here, with no sound device.
    std::unique_ptr<Process> launch(const std::vector<std::string>& arguments) const;

    /// Whether a window with that title is showing. The rest acts on the one last found.
    bool findWindow(const std::string& title);
    Pixel pixelAt(Vec2 point) const;
    /// All that the window shows.
    Bitmap picture() const;
    /// Watches for so long, and counts the pictures that the window is given.
    double framesPerSecond(std::chrono::seconds time) const;
    /// Watches for so long: when each picture came, in milliseconds of the server's clock, whole or in part.
    std::vector<double> frameTimes(std::chrono::seconds time) const;
    void click(Vec2 point) const;
    void resize(Size size) const;
    void minimise() const;
    void restore() const;
    void close() const;

private:
    Process server_;
    std::string name_;
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace plimble
