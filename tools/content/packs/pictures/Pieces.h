#pragma once

#include "content/raster/Bitmap.h"

namespace plimble::content {

/// A piece that was cut from a picture.
struct Piece {
    Bitmap pixels;
    Box box;  ///< where in the picture it lay; every edge is even, so that it halves exactly
};

/// Cuts the ink of a picture with even sides into pieces of about equal size, along wavy lines.
std::vector<Piece> cutIntoPieces(const Bitmap& picture, int count);

/// The hole that a picture fits into: dark, with a white rim that shows against the night sky. `scale` is its pixels
/// to a unit.
Bitmap silhouetteOf(const Bitmap& picture, int scale);

/// What a picture's pieces are laid on: the outline of each, on a pale ground that the picture can be printed over.
Bitmap boardOf(const Bitmap& picture, const std::vector<Piece>& pieces, int scale);

}  // namespace plimble::content
