/*
 * Maps a texture, centred on the local origin, to local coordinates, and goes back through that
 * map to test a point.
 */
#include "engine/display/Mask.h"

#include "engine/render/Texture.h"

namespace plimble {

Transform Mask::placing() const {
    return Transform::placing(offset, 0, scale) * Transform::mapping(kUnitSquare, Bounds::around({}, texture->size()));
}

bool Mask::shows(Vec2 local) const {
    const Transform place = placing();
    const Vec2 fraction = place.inverse()(local);
    // A mask scaled to nothing gets the identity as its inverse, and (0.5, 0.5) would then pass as
    // inside.
    if (!place.invertible() || !kUnitSquare.contains(fraction)) return false;

    constexpr int kMidGray = 128;
    const Bitmap& pixels = texture->pixels();
    const int x = static_cast<int>(fraction.x * pixels.width());
    const int y = static_cast<int>(fraction.y * pixels.height());
    return pixels.at(x, y).g >= kMidGray;
}

}  // namespace plimble
