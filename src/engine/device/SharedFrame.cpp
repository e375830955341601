#include "engine/device/SharedFrame.h"

#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace plimble {
namespace {

constexpr int kBytesPerPixel = 4;

/// Set by the handler of the server's errors while a request that may fail is tried.
bool refused = false;

int noteRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
    refused = true;
    return 0;
}

}  // namespace

struct SharedFrame::Connection {
    Connection(Display* display, ::Window window, const XWindowAttributes& attributes)
        : display(display),
          window(window),
          visual(attributes.visual),
          depth(attributes.depth),
          gc(XCreateGC(display, window, 0, nullptr)) {}
    ~Connection() { XFreeGC(display, gc); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* display;
    ::Window window;
    Visual* visual;
    int depth;
    GC gc;
};

/// A picture in a segment of memory that both we and the server have attached.
struct SharedFrame::Image {
    /// Null where the server refuses the memory, as one on another machine does, or there is none to be had.
    static std::unique_ptr<Image> make(Connection& connection, Size size) {
        auto made = std::make_unique<Image>(connection);
        made->size = size;
        made->image = XShmCreateImage(connection.display, connection.visual, static_cast<unsigned>(connection.depth),
                                      ZPixmap, nullptr, &made->segment, static_cast<unsigned>(size.width),
                                      static_cast<unsigned>(size.height));
        if (!made->image || made->image->bits_per_pixel != kBytesPerPixel * 8) return nullptr;
        const auto bytes = static_cast<std::size_t>(made->image->bytes_per_line) * made->image->height;
        made->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (made->segment.shmid < 0) return nullptr;
        void* memory = shmat(made->segment.shmid, nullptr, 0);
        // Once both have attached it, the segment goes with the last to let go, even where the app is killed.
        const auto removed = [&] { shmctl(made->segment.shmid, IPC_RMID, nullptr); };
        if (memory == reinterpret_cast<void*>(-1)) {
            removed();
            return nullptr;
        }
        made->segment.shmaddr = made->image->data = static_cast<char*>(memory);
        made->segment.readOnly = False;

        refused = false;
        const auto before = XSetErrorHandler(noteRefusal);
        made->attached = XShmAttach(connection.display, &made->segment) != 0;
        XSync(connection.display, False);
        XSetErrorHandler(before);
        removed();
        if (refused) made->attached = false;
        return made->attached ? std::move(made) : nullptr;
    }

    explicit Image(Connection& connection) : connection(connection) {}
    ~Image() {
        if (attached) {
            XShmDetach(connection.display, &segment);
            XSync(connection.display, False);
        }
        if (image) XDestroyImage(image);  // Not the memory, which is ours.
        if (segment.shmaddr) shmdt(segment.shmaddr);
    }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    Connection& connection;
    Size size;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool attached = false;
};

std::unique_ptr<SharedFrame> SharedFrame::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    if (!XShmQueryExtension(display) || ImageByteOrder(display) != LSBFirst) return nullptr;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return nullptr;
    // A deeper visual's fourth byte would be the window's transparency.
    const Visual& visual = *attributes.visual;
    if (visual.c_class != TrueColor || attributes.depth != 24 || visual.red_mask != 0xff0000 ||
        visual.green_mask != 0xff00 || visual.blue_mask != 0xff)
        return nullptr;
    std::unique_ptr<SharedFrame> frame(
        new SharedFrame(std::make_unique<Connection>(display, info.info.x11.window, attributes)));
    if (frame->rows({1, 1}).empty()) return nullptr;
    return frame;
}

SharedFrame::SharedFrame(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

SharedFrame::~SharedFrame() {
    if (showing_) XSync(connection_->display, False);
}

std::span<std::byte> SharedFrame::rows(Size size) {
    // The server handles requests in turn: once it has answered, it has copied all that was shown.
    if (std::exchange(showing_, false)) XSync(connection_->display, False);
    if (!image_ || image_->size != size) {
        image_.reset();
        image_ = Image::make(*connection_, size);
    }
    if (!image_) return {};
    const XImage& image = *image_->image;
    return {reinterpret_cast<std::byte*>(image.data), static_cast<std::size_t>(image.bytes_per_line) * image.height};
}

int SharedFrame::rowLength() const { return image_ ? image_->image->bytes_per_line / kBytesPerPixel : 0; }

void SharedFrame::show(std::span<const Bounds> areas) {
    if (!image_) return;
    const auto whole = [](double number) { return static_cast<int>(number); };
    for (const Bounds& area : areas) {
        XShmPutImage(connection_->display, connection_->window, connection_->gc, image_->image, whole(area.left),
                     whole(area.top), whole(area.left), whole(area.top), static_cast<unsigned>(area.width()),
                     static_cast<unsigned>(area.height()), False);
    }
    XFlush(connection_->display);
    showing_ = true;
}

}  // namespace plimble
