#pragma once

#include <string>

#include "engine/text/BitmapText.h"

namespace plimble {

class TrackedScene;

namespace utils {

struct AnimatedTextOptions {
    double wrapWidth = 512;
    std::string font = "FONT1";  ///< "FONT2" is twice as large.
    Align align = Align::Center;
    double characterSpacing = -2;
    double lineSpacing = 8;
};

/// A bitmap-font text with a drop shadow, placed by its centre. It is one of the scene's `animatedTexts`, so it is
/// removed when the scene is stopped or paused.
Ref<BitmapText> createAnimatedText(TrackedScene& scene, const Ref<Group>& parent, std::string text,
                                   const AnimatedTextOptions& options = {});

}  // namespace utils
}  // namespace plimble
