/*
 * Passes bitmaps to SDL, either over the same memory or as a copy that is no longer premultiplied.
 */
#include "engine/render/Surface.h"

#include <SDL_surface.h>

#include "engine/render/Bitmap.h"

namespace plimble {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Surface surfaceOver(Bitmap& bitmap) {
    constexpr int kBytes = sizeof(Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(),
                                                      8 * kBytes, bitmap.width() * kBytes, SDL_PIXELFORMAT_BGRA32));
}

Surface toSurface(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        const std::uint8_t alpha = pixel.a;
        if (alpha == SDL_ALPHA_OPAQUE) continue;
        // Made opaque first, so that `of` does not multiply by alpha again.
        pixel = Pixel::of(pixel.color().withAlpha(1));
        pixel.a = alpha;
    }
    // The bitmap dies on return, so the surface needs its own pixels.
    return Surface(SDL_DuplicateSurface(surfaceOver(bitmap).get()));
}

}  // namespace plimble
