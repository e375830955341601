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

/// The shape of a picture's ink in a translucent dark colour: the hole that it fits into.
Bitmap silhouetteOf(Bitmap picture);

}  // namespace plimble::content
