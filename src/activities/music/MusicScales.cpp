#include "activities/music/MusicScales.h"

#include <algorithm>

#include "app/ScreenMetrics.h"

namespace plimble::music {

MusicScales musicScales(const ScreenMetrics& screen) {
    // A window taller than the art, as a desktop's may be, would scale it by the height past the width.
    const double across = screen.screenW / kArtWidth;
    const double ui = std::min(screen.screenH / kArtHeight, across);
    return {.ui = ui, .art = (ui + across) / 2};
}

}  // namespace plimble::music
