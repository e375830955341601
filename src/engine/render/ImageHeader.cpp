/*
 * Reads an image's size and rotation from its leading bytes, without decoding a pixel. Numbers are
 * fetched through numberAt, whose zero for anything past the end turns cut-off bytes into a zero
 * size, which declaredSize refuses. peekImageSize puts the same two checks to the head of a file,
 * so a JPEG whose frame header lies beyond the first 1024 bytes gives nothing.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <fstream>

namespace plimble {
namespace {

using namespace std::string_view_literals;

// The suffix keeps the zeros inside the text, where a plain C string would end at the first. These
// 16 bytes lead right up to the width.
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

/// What follows the length of a JPEG's first segment of one of these kinds. Empty if there is none.
std::string_view jpegSegment(std::string_view bytes, unsigned firstKind, unsigned lastKind) {
    constexpr unsigned kMarker = 0xff;
    std::size_t start = kJpegStart.size();
    while (start + 4 <= bytes.size() && numberAt(bytes, start, 1) == kMarker) {
        const unsigned kind = numberAt(bytes, start + 1, 1);
        const unsigned length = numberAt(bytes, start + 2, 2);
        // The length counts its own two bytes but not the marker's two: a length of 16 means 14
        // bytes of content, and a step of 18 to the next marker.
        if (kind >= firstKind && kind <= lastKind) return bytes.substr(start + 4, length - 2);
        // A repeated 0xff is padding, so the scan moves one byte and looks for the kind again.
        start += kind == kMarker ? 1 : 2 + length;
    }
    return {};
}

Size jpegSize(std::string_view bytes) {
    constexpr unsigned kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2;
    const std::string_view frame = jpegSegment(bytes, kBaselineFrame, kProgressiveFrame);
    // After one byte of sample precision the height comes first, then the width.
    return {numberAt(frame, 3, 2), numberAt(frame, 1, 2)};
}

/// Zero where the directory of an Exif block has no such entry.
unsigned exifOrientation(std::string_view block) {
    constexpr unsigned kOrientationTag = 0x112, kEntryLength = 12, kValueOffset = 8;
    const auto number = [block](std::size_t start, std::size_t length) {
        // The start is clamped because substr throws beyond the end. Little-endian fields are
        // reversed so that numberAt can read them.
        std::string field(block.substr(std::min(start, block.size()), length));
        if (block.starts_with("II")) std::ranges::reverse(field);
        return numberAt(field, 0, length);
    };
    const std::size_t directory = number(4, 4);
    for (std::size_t i = 0; i < number(directory, 2); ++i) {
        const std::size_t entry = directory + 2 + i * kEntryLength;
        if (number(entry, 2) == kOrientationTag) return number(entry + kValueOffset, 2);
    }
    return 0;
}

}  // namespace

std::optional<Size> declaredSize(std::string_view bytes) {
    Size size;
    if (bytes.starts_with(kPngStart)) size = pngSize(bytes);
    if (bytes.starts_with(kJpegStart)) size = jpegSize(bytes);
    const double pixels = size.width * size.height;
    // Zero covers unknown and incomplete headers. The total needs its own limit: 10000 by 7000
    // passes on each side, but is 70 million pixels.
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
    // A file that is missing or shorter than eight bytes leaves the tail all zeros, and is refused
    // here.
    if (tail != kPngEnd && !tail.ends_with(kJpegEnd)) return {};
    return quarterTurnsToUpright(head) == 0 ? declaredSize(head) : std::nullopt;
}

int quarterTurnsToUpright(std::string_view bytes) {
    constexpr unsigned kExifSegment = 0xe1;
    constexpr auto kExifStart = "Exif\0\0"sv;
    constexpr unsigned kOrientationByTurns[]{1, 6, 3, 8};
    const std::string_view segment = jpegSegment(bytes, kExifSegment, kExifSegment);
    if (!bytes.starts_with(kJpegStart) || !segment.starts_with(kExifStart)) return 0;
    // The index is the number of turns, so 6 gives 1. A value not listed, such as 0 or a mirrored
    // 2, gives the end index 4, which the remainder makes 0.
    const auto* found = std::ranges::find(kOrientationByTurns, exifOrientation(segment.substr(kExifStart.size())));
    return static_cast<int>(found - kOrientationByTurns) % 4;
}

}  // namespace plimble
