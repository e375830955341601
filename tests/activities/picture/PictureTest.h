#pragma once

#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/render/Renderer.h"
#include "harness/players/PicturePlayer.h"

namespace plimble {

/// Plays the levels of the built-in pack, which take turns: parts, cut, named parts.
class PictureTest : public AppTest {
protected:
    static constexpr int kPartsLevel = 1, kCutLevel = 2, kNamedPartsLevel = 3;

    void open(std::string_view activity, int level = kCutLevel, int sizeId = 3) {
        app().character().SetDiffId(sizeId);
        players::openPicture(*this, activity, consts::DefaultPackName, level);
    }

    /// The window is as large as the design space, so a pixel is a unit.
    static Pixel pixelAt(const Bitmap& shot, Vec2 point) {
        return shot.at(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static int difference(Pixel a, Pixel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    Bitmap screenshot() { return engine().renderer().screenshot(); }
};

}  // namespace plimble
