/*
 * Reads a picture and limits its longer side; an unreadable file gives an empty bitmap, which
 * passes through unscaled.
 */
#include "engine/widgets/PhotoFile.h"

#include <algorithm>

namespace plimble {

Bitmap loadPhoto(const std::string& path, int longestSide) {
    Bitmap photo = Bitmap::load(path).value_or(Bitmap{});
    const int longest = std::max(photo.width(), photo.height());
    if (longest <= longestSide) return photo;
    // With a limit of 2048, 4096 by 1 becomes 2048 by 1, not by 0.
    const auto shrunk = [&](int side) { return std::max(1, side * longestSide / longest); };
    return photo.resized(shrunk(photo.width()), shrunk(photo.height()));
}

}  // namespace plimble
