/*
 * Drives a webcam through the kernel's video interface and turns its frames into RGBA. Opening
 * settles on a device that offers YUYV, agrees on a size, then maps and queues the driver's
 * buffers before streaming starts. From then on a buffer is either queued, for the driver to fill,
 * or taken out by `takeFrame`, which has to queue it again or the driver runs out of them.
 */
#include "engine/device/Camera.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace plimble {
namespace {

constexpr int kDevicesTried = 16;
constexpr unsigned kBufferCount = 3;
// The largest that a USB 2 webcam gives uncompressed at full speed.
constexpr unsigned kWantedWidth = 640;
constexpr unsigned kWantedHeight = 480;

// Repeats a call that a signal interrupted. Other failures come back as false, among them the one
// that says no frame is ready yet.
bool control(int descriptor, unsigned long request, void* argument) {
    int result = 0;
    while ((result = ioctl(descriptor, request, argument)) < 0 && errno == EINTR) continue;
    return result == 0;
}

v4l2_format wantedFormat() {
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    format.fmt.pix = {.width = kWantedWidth, .height = kWantedHeight, .pixelformat = V4L2_PIX_FMT_YUYV};
    return format;
}

v4l2_buffer describeBuffer(unsigned index = 0) {
    return {.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
}

/// Passes over the devices that give only metadata, infrared or compressed frames. Negative when none is left.
int openFirstCamera() {
    for (int number = 0; number < kDevicesTried; ++number) {
        // Non-blocking, so that asking for a frame when none is ready fails at once instead of
        // waiting.
        const int descriptor = open(("/dev/video" + std::to_string(number)).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        v4l2_format format = wantedFormat();
        // A driver may succeed and put another pixel format in place of the one asked for, so the
        // answer has to be checked as well.
        if (control(descriptor, VIDIOC_TRY_FMT, &format) && format.fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV) {
            return descriptor;
        }
        close(descriptor);
    }
    return -1;
}

// Adding 128 rounds to the nearest before the shift drops the fraction. The clamp is needed
// because bright pixels overshoot: a luma byte of 255 gives 298 * 239 = 71222, which rounds to 278
// and becomes 255.
std::uint8_t toByte(int fixedPoint) { return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255)); }

}  // namespace

bool Camera::isPresent() {
    const int descriptor = openFirstCamera();
    return descriptor >= 0 && close(descriptor) == 0;
}

std::unique_ptr<Camera> Camera::open() {
    const int descriptor = openFirstCamera();
    if (descriptor < 0) return nullptr;
    // The camera owns the descriptor from here on, so when `start` fails halfway its destructor
    // unmaps what was mapped and closes the device.
    std::unique_ptr<Camera> camera(new Camera(descriptor));
    return camera->start() ? std::move(camera) : nullptr;
}

Camera::~Camera() {
    for (const auto& buffer : buffers_) munmap(buffer.data(), buffer.size());
    close(descriptor_);
}

bool Camera::start() {
    v4l2_format format = wantedFormat();
    if (!control(descriptor_, VIDIOC_S_FMT, &format)) return false;
    // The driver writes back the size and row length that it chose, which may differ from the
    // wanted ones.
    width_ = static_cast<int>(format.fmt.pix.width);
    height_ = static_cast<int>(format.fmt.pix.height);
    stride_ = static_cast<int>(format.fmt.pix.bytesperline);

    v4l2_requestbuffers request{.count = kBufferCount, .type = format.type, .memory = V4L2_MEMORY_MMAP};
    if (!control(descriptor_, VIDIOC_REQBUFS, &request)) return false;
    // The count is the driver's answer too, and may not be the number requested.
    for (unsigned index = 0; index < request.count; ++index) {
        if (!addBuffer(index)) return false;
    }
    return control(descriptor_, VIDIOC_STREAMON, &format.type);
}

bool Camera::addBuffer(unsigned index) {
    v4l2_buffer buffer = describeBuffer(index);
    if (!control(descriptor_, VIDIOC_QUERYBUF, &buffer)) return false;
    void* memory = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor_, buffer.m.offset);
    if (memory == MAP_FAILED) return false;
    // Recorded before it is queued, so that the destructor unmaps it even if queueing fails.
    buffers_.emplace_back(static_cast<std::uint8_t*>(memory), buffer.length);
    return control(descriptor_, VIDIOC_QBUF, &buffer);
}

std::optional<CameraFrame> Camera::takeFrame() {
    std::optional<v4l2_buffer> newest;
    // Empties the queue and keeps the last frame. With A, B and C waiting, A goes back when B
    // arrives, B when C does, and C is left in `newest`.
    for (v4l2_buffer next = describeBuffer(); control(descriptor_, VIDIOC_DQBUF, &next); newest = next) {
        if (newest) control(descriptor_, VIDIOC_QBUF, &*newest);
    }
    if (!newest) return std::nullopt;
    // Converted before the buffer is queued again, since the driver may overwrite it from then on.
    auto frame = frameFromYuyv(buffers_[newest->index].first(newest->bytesused), width_, height_, stride_);
    control(descriptor_, VIDIOC_QBUF, &*newest);
    return frame;
}

std::optional<CameraFrame> frameFromYuyv(std::span<const std::uint8_t> yuyv, int width, int height, int stride) {
    // Colour is stored per pair of pixels, hence the even width. Rows may be padded, so the stride
    // counts: 640 by 480 at a stride of 1280 needs 614400 bytes.
    if (width % 2 != 0 || stride < width * 2 || std::ssize(yuyv) < stride * height) return std::nullopt;
    CameraFrame frame{width, height, std::vector<std::uint8_t>(width * height * 4)};
    std::uint8_t* out = frame.rgba.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &yuyv[y * stride];
        for (int x = 0; x < width; ++x) {
            // ITU-R BT.601 in 8.8 fixed point. Two pixels share their colour.
            const int luma = 298 * (row[x * 2] - 16);
            // A pair takes four bytes: luma, blue, luma, red. For x = 3 the luma is at 6, blue at
            // 5 and red at 7.
            const int blue = row[x / 2 * 4 + 1] - 128;
            const int red = row[x / 2 * 4 + 3] - 128;
            *out++ = toByte(luma + 409 * red);
            *out++ = toByte(luma - 100 * blue - 208 * red);
            *out++ = toByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return frame;
}

}  // namespace plimble
