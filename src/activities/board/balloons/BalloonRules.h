#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Color.h"
#include "engine/motion/Time.h"

namespace plimble {

class App;
class Random;

/// One of the five themes: how large the balloons are, how fast they rise and come, and whether they must be popped
/// in the order of the row of colours.
struct BalloonPopMode {
    std::string name;
    double balloonScale = 1;
    double baseForce = 0;
    Millis bubbleDelay{};
    double bubbleDelayFactor = 1;
    bool popInOrder = false;
};

/// By the theme's number less one.
extern const std::array<BalloonPopMode, 5> balloonPopModes;

enum class BalloonTheme { Colors = 1, Shapes, Numbers, Letters, Toys };

/// A game of balloon pop: the theme that the level page chose, and the pack's settings for each game.
struct BalloonPopLevel {
    BalloonTheme theme = BalloonTheme::Colors;
    int numColorsInSeq = 4;
    int freezes = 0;
    int zaps = 0;

    const BalloonPopMode& mode() const { return balloonPopModes.at(static_cast<std::size_t>(theme) - 1); }

    /// Nothing when the theme is none of the five or the pack's data is not there.
    static std::optional<BalloonPopLevel> current(App& app);
};

/// An entry of the colour table: the tint, and the position in its own table that the burst takes.
struct BalloonColor {
    Color color;
    int id = 0;
};

/// In a theme that pops in order, the first `numColorsInSeq` colours of the palette, shuffled, which is the order to
/// pop them in; in a free one, the colours that a child learns, in their order.
std::vector<BalloonColor> balloonColors(const BalloonPopLevel& level, Random& random);

/// Deals colour indices from 1 to `count`, each once in a shuffled round before the next round begins.
class SpawnQueue {
public:
    int next(Random& random, int count);

private:
    std::vector<int> queue_;
};

/// What a balloon shows the zap: its colour index, and whether it can still be popped.
struct ZapCandidate {
    int index = 0;
    bool poppable = true;
};

inline constexpr int kZapSteps = 5;

/// The balloons, by their places in `bubbles` (oldest first), that a zap pops in its five steps: at each the oldest of
/// the colour wanted then, from `expected` on in the order of the sequence. A balloon is taken once at most, so a
/// sequence shorter than five colours comes back to the next balloon of a colour already served; a step that finds
/// none pops nothing.
std::array<std::optional<std::size_t>, kZapSteps> zapTargets(const std::vector<ZapCandidate>& bubbles, int expected,
                                                             int colorCount);

}  // namespace plimble
