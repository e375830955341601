#include "engine/widgets/PhotoFile.h"

#include <algorithm>
#include <fstream>

namespace plimble {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kExifReach = 4096;

/// The quarter turns clockwise that a camera has noted for a JPEG file.
int turnsNotedIn(const std::string& path) {
    std::string head(kExifReach, '\0');
    std::ifstream{path, std::ios::binary}.read(head.data(), kExifReach);
    const std::size_t exif = head.find("Exif\0\0"sv);
    if (exif == std::string::npos) return 0;

    // The orientation entry up to the byte that holds its value, in either byte order.
    for (const std::string_view entry : {"\x01\x12\0\3\0\0\0\1\0"sv, "\x12\x01\3\0\1\0\0\0"sv}) {
        const std::size_t found = head.find(entry, exif);
        if (found == std::string::npos) continue;
        const char orientation = head[found + entry.size()];
        return orientation == 6 ? 1 : orientation == 3 ? 2 : orientation == 8 ? 3 : 0;
    }
    return 0;
}

Bitmap turnedClockwise(const Bitmap& photo) {
    Bitmap turned{photo.height(), photo.width()};
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) turned.set(photo.height() - 1 - y, x, photo.at(x, y));
    }
    return turned;
}

}  // namespace

Bitmap loadPhoto(const std::string& path, int longestSide) {
    Bitmap photo = Bitmap::load(path).value_or(Bitmap{});
    if (const int longest = std::max(photo.width(), photo.height()); longest > longestSide) {
        const auto shrunk = [&](int side) { return std::max(1, side * longestSide / longest); };
        photo = photo.resized(shrunk(photo.width()), shrunk(photo.height()));
    }
    for (int turns = turnsNotedIn(path); turns > 0; --turns) photo = turnedClockwise(photo);
    return photo;
}

}  // namespace plimble
