#include "engine/render/ImageHeader.h"

#include <fstream>

namespace plimble {
namespace {

using namespace std::string_view_literals;

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;

constexpr double kMostPixelsAcross = 16384;
constexpr double kMostPixels = 64e6;

/// Big-endian, and zero beyond the end.
unsigned numberAt(std::string_view bytes, std::size_t start, std::size_t length) {
    if (start + length > bytes.size()) return 0;
    unsigned number = 0;
    for (const char byte : bytes.substr(start, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Size pngSize(std::string_view bytes) {
    return {numberAt(bytes, kPngStart.size(), 4), numberAt(bytes, kPngStart.size() + 4, 4)};
}

Size jpegSize(std::string_view bytes) {
    constexpr unsigned kMarker = 0xff, kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2;
    std::size_t segment = kJpegStart.size();
    while (numberAt(bytes, segment, 1) == kMarker) {
        const unsigned kind = numberAt(bytes, segment + 1, 1);
        if (kind >= kBaselineFrame && kind <= kProgressiveFrame) {
            return {numberAt(bytes, segment + 7, 2), numberAt(bytes, segment + 5, 2)};
        }
        segment += kind == kMarker ? 1 : 2 + numberAt(bytes, segment + 2, 2);
    }
    return {};
}

}  // namespace

std::optional<Size> declaredSize(std::string_view bytes) {
    Size size;
    if (bytes.starts_with(kPngStart)) size = pngSize(bytes);
    if (bytes.starts_with(kJpegStart)) size = jpegSize(bytes);
    const double pixels = size.width * size.height;
    if (pixels == 0 || pixels > kMostPixels) return {};
    if (size.width > kMostPixelsAcross || size.height > kMostPixelsAcross) return {};
    return size;
}

std::optional<Size> peekImageSize(const std::string& path) {
    constexpr std::size_t kHeadLength = 1024;
    std::ifstream file(path, std::ios::binary);
    std::string head(kHeadLength, 0);
    std::string tail(kPngEnd.size(), 0);
    file.read(head.data(), std::ssize(head));
    file.clear();  // The whole file may be shorter than that.
    file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    if (tail != kPngEnd && !tail.ends_with(kJpegEnd)) return {};
    return declaredSize(head);
}

}  // namespace plimble
