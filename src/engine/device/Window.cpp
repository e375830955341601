#include "engine/device/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/EngineOptions.h"
#include "engine/device/SharedFrame.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Surface.h"

namespace plimble {
namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 232;
constexpr const char* kNoDisplay =
    "there is no display to open a window on: start it from a desktop session, or without one under xvfb-run";

[[noreturn]] void failWithoutGl() {
    throw std::runtime_error(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
}

/// Where the current context draws through EGL, asks it to keep the buffer as it is when showing it.
bool keepBuffer() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

/// Of the current context: whether its driver draws in memory rather than on a graphics card.
bool drawsInMemory() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") || renderer.starts_with("Software");
}

/// SDL falls back on these where it finds no display.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

Size openingSize(const EngineOptions& options) {
    const Size wanted = options.windowSize;
    SDL_Rect desktop{};
    // A kiosk has no window manager to enlarge the window, though SDL draws as if it had been.
    if (options.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) return {desktop.w, desktop.h};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    return wanted * std::min({1.0, desktop.w / wanted.width, desktop.h / wanted.height});
}

}  // namespace

/// SDL's video, for as long as this lives.
struct Window::Video {
    explicit Video(bool headless) {
        if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without that folder there is no Wayland, and looking for it would print an error of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        // With a window, SDL turns SIGINT and SIGTERM into requests to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
        // Without a driver we say so in one line. GLX would end the process instead, and EGL add lines of its own.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
        // A software renderer would wake a thread per core for the few tiles that change; one is enough.
        SDL_setenv("LP_NUM_THREADS", "1", /*overwrite=*/0);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A composition longer than SDL's fixed buffer then arrives whole.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string(kNoDisplay) + " (" + SDL_GetError() + ")");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window::Window(const EngineOptions& options)
    : headless_(options.headless), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    if (headless_) return;
    video_ = std::make_unique<Video>(headless_);
    if (showsNothing(SDL_GetCurrentVideoDriver())) throw std::runtime_error(kNoDisplay);

    const unsigned mode = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    open(options.title.c_str(), openingSize(options), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | mode);
    SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    keepsFrames_ = keepBuffer();
    if (drawsInMemory()) shared_ = SharedFrame::open(window_.get());
}

Window::~Window() = default;

void Window::stopSharing() { shared_.reset(); }

void Window::open(const char* title, Size size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                   static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags));
    if (!window_) failWithoutGl();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) failWithoutGl();
}

void Window::setIcon(const Bitmap& icon) {
    if (!headless_ && !icon.empty()) SDL_SetWindowIcon(window_.get(), toSurface(icon).get());
}

void Window::raise() {
    if (headless_) return;
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

Size Window::pixelSize() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

Size Window::pointSize() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

void Window::makeCurrent() {
    if (!video_) video_ = std::make_unique<Video>(headless_);
    // Headless, all is drawn on textures, so the window's own size does not matter.
    if (!context_) open("", {1, 1}, SDL_WINDOW_HIDDEN);
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) failWithoutGl();
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace plimble
