/*
 * Runs a private Xvfb server as a child process and plays the user through Xlib calls on a single
 * connection to it. The constructor reads the display number from the server's output and
 * connects; launch then points a program at that display. findWindow has to succeed before the
 * calls that read or drive a window, as they act on the window_ it stores. Input and window
 * changes end with XSync, so the server has handled them on return, though the program may not
 * have reacted yet.
 */
#include "desktop/VirtualDesktop.h"

#include <csignal>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace plimble {
namespace {

/// In milliseconds: a quarter of a frame at sixty a second.
constexpr double kSamePicture = 4;

/// The server prints its number on a line of its own when it is ready.
std::string displayNameIn(const std::string& output) {
    // Only a line whose newline has arrived counts, as getline sets eof on an unfinished one.
    // Output caught at "9" gives an empty string, and the constructor polls again; "99" with its
    // newline gives ":99".
    std::istringstream lines{output};
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return ":" + line;
    }
    return {};
}

bool showsWithTitle(Display* display, Window window, const std::string& title) {
    XWindowAttributes attributes{};
    XTextProperty name{};
    if (!XGetWindowAttributes(display, window, &attributes) || !XGetWMName(display, window, &name)) return false;
    const bool same = name.value && title == reinterpret_cast<const char*>(name.value);
    XFree(name.value);
    return same && attributes.map_state == IsViewable;
}

}  // namespace

VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}) {
    eventually([this] { return !(name_ = displayNameIn(server_.output())).empty(); });
    display_ = name_.empty() ? nullptr : XOpenDisplay(name_.c_str());
    if (!display_) throw std::runtime_error("Xvfb does not start: " + server_.output());
    // A window may go between being listed and being asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDesktop::~VirtualDesktop() {
    // The connection goes before the server, because Xlib by default ends the whole process when
    // it finds its server gone.
    XCloseDisplay(display_);
    server_.signal(SIGTERM);
    server_.finish();
}

// WAYLAND_DISPLAY without a value is removed, so that the program cannot open on the Wayland
// session of whoever runs this.
std::unique_ptr<Process> VirtualDesktop::launch(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{siblingProgram("plimble")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<Process>(command,
                                     std::vector<std::string>{display(), "WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null"});
}

bool VirtualDesktop::findWindow(const std::string& title) {
    Window root{}, parent{}, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    window_ = 0;
    // Only direct children of the root are looked at, which is enough while no window manager
    // wraps windows in frames. X lists them from bottom to top, so the topmost of several matches
    // is kept.
    for (const Window child : std::span{children, count}) {
        if (showsWithTitle(display_, child, title)) window_ = child;
    }
    XFree(children);
    return window_ != 0;
}

Pixel VirtualDesktop::pixelAt(Vec2 point) const {
    XImage* image =
        XGetImage(display_, window_, static_cast<int>(point.x), static_cast<int>(point.y), 1, 1, AllPlanes, ZPixmap);
    // Null when the window is unmapped or the point lies outside it.
    if (!image) return {};
    const auto rgb = static_cast<unsigned>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return Pixel::of(Color::hex(rgb));
}

Bitmap VirtualDesktop::picture() const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window_, &attributes)) return {};
    XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    Bitmap picture(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x)
            picture.set(x, y, Pixel::of(Color::hex(static_cast<unsigned>(XGetPixel(image, x, y)))));
    }
    XDestroyImage(image);
    return picture;
}

double VirtualDesktop::framesPerSecond(std::chrono::seconds time) const {
    return static_cast<double>(frameTimes(time).size()) / static_cast<double>(time.count());
}

std::vector<double> VirtualDesktop::frameTimes(std::chrono::seconds time) const {
    int firstEvent = 0, firstError = 0;
    XDamageQueryExtension(display_, &firstEvent, &firstError);
    const Damage damage = XDamageCreate(display_, window_, XDamageReportRawRectangles);
    // Throws away events queued before the watch, which would otherwise be counted in it.
    XSync(display_, /*discard=*/True);
    std::this_thread::sleep_for(time);
    XDamageDestroy(display_, damage);
    XSync(display_, False);

    // A picture comes whole in several strips, or as the few areas that changed, handed over together: those a
    // frame apart at sixty a second are a different picture.
    std::vector<double> times;
    for (XEvent event; XCheckTypedEvent(display_, firstEvent + XDamageNotify, &event);) {
        const auto time = static_cast<double>(reinterpret_cast<const XDamageNotifyEvent&>(event).timestamp);
        // Times are compared with the start of the current picture, not with its latest strip:
        // 100, 101, 103 and 117 give two pictures, at 100 and 117.
        if (times.empty() || time - times.back() > kSamePicture) times.push_back(time);
    }
    return times;
}

void VirtualDesktop::click(Vec2 point) const {
    // A faked button press lands wherever the pointer is, so the pointer moves first.
    XWarpPointer(display_, None, window_, 0, 0, 0, 0, static_cast<int>(point.x), static_cast<int>(point.y));
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void VirtualDesktop::resize(Size size) const {
    // The top left corner leaves the most room on the screen, and XGetImage fails for a window
    // that is partly off it.
    XMoveResizeWindow(display_, window_, 0, 0, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
    XSync(display_, False);
}

void VirtualDesktop::minimise() const {
    // An unmapped window is not viewable, so a findWindow before restore would fail and forget it.
    XUnmapWindow(display_, window_);
    XSync(display_, False);
}

void VirtualDesktop::restore() const {
    XMapWindow(display_, window_);
    XSync(display_, False);
}

void VirtualDesktop::close() const {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window_,
                     .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                     .format = 32};
    // A request that the program may act on or ignore, as when a user presses the close button;
    // the window is not destroyed from here.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XSync(display_, False);
}

}  // namespace plimble
