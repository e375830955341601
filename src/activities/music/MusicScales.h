#pragma once

namespace plimble {
struct ScreenMetrics;
}

namespace plimble::music {

/// The music activities' art is drawn for a screen of this size, in its own units.
inline constexpr double kArtWidth = 2732;
inline constexpr double kArtHeight = 2048;

/// How the art is scaled to the screen: the top bar's buttons by the height alone, the instruments by the mean of the
/// height's and the width's scales, so that they use some of a wide screen's room without outgrowing a narrow one. On
/// a screen taller than the art the width's scale stands for the height's.
struct MusicScales {
    double ui = 1;
    double art = 1;
};

MusicScales musicScales(const ScreenMetrics& screen);

}  // namespace plimble::music
