#pragma once

#include <memory>

struct SDL_Surface;

namespace plimble {

class Bitmap;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// Pixels as SDL holds them: not premultiplied.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Shares the bitmap's memory as it is, and must not outlive it.
Surface surfaceOver(Bitmap& bitmap);
Surface toSurface(Bitmap bitmap);

}  // namespace plimble
