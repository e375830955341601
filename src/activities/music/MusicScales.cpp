#include "activities/music/MusicScales.h"

#include "app/ScreenMetrics.h"

namespace plimble::music {

MusicScales musicScales(const ScreenMetrics& screen) {
    const double ui = screen.screenH / kArtHeight;
    return {.ui = ui, .art = (ui + screen.screenW / kArtWidth) / 2};
}

}  // namespace plimble::music
