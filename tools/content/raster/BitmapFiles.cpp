/*
 * Reads image files into bitmaps of premultiplied 32-bit pixels and writes them back, with
 * gdk-pixbuf as the codec. Both directions walk a pixbuf with the same loop and differ in what
 * they do to a pixel: load premultiplies its colour, save divides the alpha out again. A failure
 * in GLib comes out as an exception.
 */
#include <span>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "content/raster/Bitmap.h"
#include "content/raster/Glib.h"

namespace plimble::content {

namespace {

constexpr const char* kJpegQuality = "90";
constexpr const char* kPngCompression = "4";  // twice as quick as the default, for files a tenth larger

using Channels = std::span<guchar>;

/// Calls `visit(x, y, channels)` for every pixel; the channels are red, green, blue and perhaps straight alpha.
void forEachPixel(GdkPixbuf* pixbuf, auto visit) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const std::size_t channels = gdk_pixbuf_get_n_channels(pixbuf);
    for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
        // Rows may be padded, so each is found by the rowstride and not by width times channels.
        // The cast keeps the offset from overflowing an int in a large image.
        guchar* row = gdk_pixbuf_get_pixels(pixbuf) + static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(pixbuf);
        for (int x = 0; x < width; ++x) visit(x, y, Channels(row + x * channels, channels));
    }
}

std::uint32_t premultiply(Channels in) {
    const std::uint32_t alpha = in.size() == 4 ? in[3] : 255;
    // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 + 127) /
    // 255 = 100.
    const auto scaled = [&](int channel) { return (in[channel] * alpha + 127) / 255; };
    return alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
}

void unpremultiply(std::uint32_t pixel, Channels out) {
    const std::uint32_t alpha = pixel >> 24;
    for (int channel = 0; channel < 3; ++channel) {
        const std::uint32_t value = pixel >> (16 - 8 * channel) & 0xff;
        // Alpha 0 has no colour to recover and would divide by zero. Otherwise 100 at alpha 128
        // gives (25500 + 64) / 128 = 199, so a trip through both conversions can lose a step. The
        // cap catches a colour that is larger than its alpha.
        out[channel] = alpha == 0 || alpha == 255 ? value : std::min((value * 255 + alpha / 2) / alpha, 255U);
    }
    if (out.size() == 4) out[3] = alpha;
}

}  // namespace

Bitmap Bitmap::load(const fs::path& file) {
    GError* error = nullptr;
    const GlibPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_file(file.c_str(), &error));
    throwIfSet(error);

    Bitmap bitmap(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
    forEachPixel(pixbuf.get(), [&](int x, int y, Channels channels) { bitmap.at(x, y) = premultiply(channels); });
    return bitmap;
}

void Bitmap::save(const fs::path& file) const {
    const bool jpeg = file.extension() == ".jpg";
    const GlibPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, !jpeg && !isOpaque(), 8, width_, height_));
    forEachPixel(pixbuf.get(), [&](int x, int y, Channels channels) { unpremultiply(at(x, y), channels); });

    GError* error = nullptr;
    if (jpeg) {
        gdk_pixbuf_save(pixbuf.get(), file.c_str(), "jpeg", &error, "quality", kJpegQuality, nullptr);
    } else {
        gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, "compression", kPngCompression, nullptr);
    }
    throwIfSet(error);
}

}  // namespace plimble::content
