#pragma once

#include <memory>

#include <cairo.h>

#include "content/raster/Bitmap.h"

namespace plimble::content {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A Cairo context that draws straight into the bitmap, which must outlive it.
inline Canvas canvasOn(Bitmap& bitmap) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(&bitmap.at(0, 0)), CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
        bitmap.width() * static_cast<int>(sizeof(std::uint32_t)));
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

}  // namespace plimble::content
