#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/display/Geometry.h"

struct SDL_Window;

namespace plimble {

/// The window's picture in memory that the X server shares with us. A graphics driver that draws in memory sends the
/// whole window to the server with every frame it shows; with this, only the areas that changed are read from the
/// frame and handed over, and the server copies just those into the window.
class SharedFrame {
public:
    /// Where the window is on an X display that shares memory with us and shows 32-bit pixels of blue, green, red and
    /// a fourth byte, in that order in memory; otherwise null.
    static std::unique_ptr<SharedFrame> open(SDL_Window* window);
    ~SharedFrame();
    SharedFrame(const SharedFrame&) = delete;
    SharedFrame& operator=(const SharedFrame&) = delete;

    /// The rows of a picture of this size, from the top, four bytes a pixel, `rowLength` pixels apart: once the
    /// server has taken what was last shown, so that they may be written.
    std::span<std::byte> rows(Size size);
    int rowLength() const;
    /// Has the server copy these areas of the rows, in pixels from the top left, into the window.
    void show(std::span<const Bounds> areas);

private:
    struct Connection;
    struct Image;

    explicit SharedFrame(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Image> image_;
    bool showing_ = false;
};

}  // namespace plimble
