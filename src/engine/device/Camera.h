#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace plimble {

struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< Opaque, in rows from the top.
};

/// A Video4Linux camera, which is on for as long as this lives. Made by `Device::openCamera`.
class Camera {
public:
    static bool isPresent();
    /// Null when there is none, or it will not start.
    static std::unique_ptr<Camera> open();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    /// The newest frame since the last call, if one has arrived. Never blocks.
    std::optional<CameraFrame> takeFrame();

private:
    explicit Camera(int descriptor) : descriptor_(descriptor) {}
    bool start();
    bool addBuffer(unsigned index);

    int descriptor_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::span<std::uint8_t>> buffers_;
};

/// Converts the packed 4:2:2 pixels that every webcam can give. Nothing when there are too few.
std::optional<CameraFrame> frameFromYuyv(std::span<const std::uint8_t> yuyv, int width, int height, int stride);

}  // namespace plimble
