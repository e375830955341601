#pragma once

#include <memory>

#include "engine/display/Geometry.h"

struct SDL_Window;

namespace plimble {

class Bitmap;
class SharedFrame;
struct EngineOptions;

/// The app's one window and its graphics context. Where there is no display or no OpenGL ES it throws an error of one
/// line. A headless one is never seen and needs no display, and starts nothing until it is first made current.
class Window {
public:
    explicit Window(const EngineOptions& options);
    ~Window();

    bool headless() const { return headless_; }
    void setIcon(const Bitmap& icon);
    /// Brings it before the other windows, restored if it was minimised.
    void raise();

    // Of a window that is not headless. On a dense display it has more pixels than the desktop gives it points.
    Size pixelSize() const;
    Size pointSize() const;

    /// Before any drawing.
    void makeCurrent();
    /// Shows what was drawn, in step with the display.
    void present();
    /// Whether what was drawn stays in the window's buffer after it is shown, so that the next frame need only draw
    /// what changes. Never for a headless one.
    bool keepsFrames() const { return keepsFrames_; }
    /// Where the graphics driver draws in memory and the display shares memory with us, frames are drawn on a texture
    /// and shown through this, area by area, rather than by `present`. Null otherwise.
    SharedFrame* sharedFrame() const { return shared_.get(); }
    /// From now on, frames are shown by `present`.
    void stopSharing();

private:
    struct Video;

    void open(const char* title, Size size, unsigned flags);

    bool headless_;
    bool keepsFrames_ = false;
    // In the order of their making.
    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<SharedFrame> shared_;
};

}  // namespace plimble
