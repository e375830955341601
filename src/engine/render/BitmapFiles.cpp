/*
 * Reads PNG and JPEG bytes into upright, premultiplied bitmaps, and writes bitmaps out again. A
 * file is read whole into memory and decoded by SDL_image to a surface, whose rows are either
 * copied here byte by byte or blitted by SDL and premultiplied afterwards. Turning and then
 * resizing come last, except that a picture copied by hand that needs no turn is resized straight
 * from the surface, row by row. Writing goes through a stream that appends to a string.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <SDL_image.h>

#include "engine/render/Bitmap.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Surface.h"

namespace plimble {
namespace {

constexpr int kJpegQuality = 95;
constexpr int kFull = 255;

void premultiply(Pixel& pixel) {
    // Adding half of 255 before dividing rounds to the nearest: a level of 200 at alpha 128 gives
    // (25600 + 127) / 255 = 100.
    if (pixel.a == kFull) return;
    pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + kFull / 2) / kFull);
    pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + kFull / 2) / kFull);
    pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + kFull / 2) / kFull);
}

/// The decoders give photos, and most pictures, as bytes of red, green and blue, with or without alpha. These are
/// copied by hand, and premultiplied on the way, many times as fast as SDL converts a pixel of any layout, to the same.
/// Not one with a colour that stands for transparent.
bool copiesByHand(SDL_Surface* decoded) {
    const Uint32 layout = decoded->format->format;
    return (layout == SDL_PIXELFORMAT_RGB24 || layout == SDL_PIXELFORMAT_RGBA32) && !SDL_HasColorKey(decoded);
}

void copyLine(const SDL_Surface& decoded, int y, Pixel* out) {
    // Rows are found by the pitch, which may be more than the width times the bytes of a pixel.
    const auto* from =
        static_cast<const std::uint8_t*>(decoded.pixels) + static_cast<std::ptrdiff_t>(y) * decoded.pitch;
    if (decoded.format->format == SDL_PIXELFORMAT_RGB24) {
        constexpr int kRgb = 3;
        for (int x = 0; x < decoded.w; ++x, from += kRgb) *out++ = {from[2], from[1], from[0], kFull};
        return;
    }
    constexpr int kRgba = 4;
    for (int x = 0; x < decoded.w; ++x, from += kRgba) {
        *out = {from[2], from[1], from[0], from[3]};
        premultiply(*out++);
    }
}

Bitmap turnedClockwise(const Bitmap& bitmap) {
    Bitmap turned(bitmap.height(), bitmap.width());
    for (int y = 0; y < turned.height(); ++y) {
        // Of a bitmap 3 wide and 2 high, the bottom left pixel (0, 1) goes to (0, 0) and the top
        // left one to (1, 0).
        for (int x = 0; x < turned.width(); ++x) turned.set(x, y, bitmap.at(y, bitmap.height() - 1 - x));
    }
    return turned;
}

Bitmap overWhite(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        // The levels are premultiplied, so white adds just what alpha leaves: 100 at alpha 128
        // becomes 100 + 127 = 227. Without the cap, a level above its alpha could wrap round in a
        // byte.
        const auto lit = [gap = kFull - pixel.a](int level) {
            return static_cast<std::uint8_t>(std::min(level + gap, kFull));
        };
        pixel = {lit(pixel.b), lit(pixel.g), lit(pixel.r), kFull};
    }
    return bitmap;
}

/// A stream that can only be written, at the end of `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
    SDL_RWops stream{};
    // Only the address is kept, so the string must outlive the stream.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    return stream;
}

}  // namespace

ImageFormat imageFormatOf(std::string_view path) {
    std::string name(path);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.ends_with(".jpg") || name.ends_with(".jpeg") ? ImageFormat::Jpeg : ImageFormat::Png;
}

std::optional<Bitmap> Bitmap::load(const std::string& path, const Fit& fit) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return decode(bytes.view(), fit);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, const Fit& fit) {
    if (!declaredSize(bytes)) return {};
    // Left to themselves the decoders start on first use, which is not safe on several threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded) return {};

    const int turns = quarterTurnsToUpright(bytes);
    const Size upright = turns % 2 ? Size{decoded->h, decoded->w} : Size{decoded->w, decoded->h};
    // `fit` is given the size after turning, and its answer is for the turned picture too.
    const Size wanted = fit ? fit(upright) : upright;
    const int width = static_cast<int>(wanted.width), height = static_cast<int>(wanted.height);
    const bool byHand = copiesByHand(decoded.get());
    if (byHand && turns == 0 && wanted != upright) {
        // One row of memory is enough, since `resized` has added up a row before it asks for the
        // next.
        std::vector<Pixel> line(static_cast<std::size_t>(decoded->w));
        return resized(decoded->w, decoded->h, width, height, [&](int y) {
            copyLine(*decoded, y, line.data());
            return line.data();
        });
    }

    Bitmap bitmap(decoded->w, decoded->h);
    if (byHand) {
        for (int y = 0; y < bitmap.height(); ++y) copyLine(*decoded, y, &bitmap.pixels_[bitmap.indexOf(0, y)]);
    } else {
        // Blending would already weigh the colours by alpha, and the loop below would then do so a
        // second time.
        SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
        for (Pixel& pixel : bitmap.pixels()) premultiply(pixel);
    }
    for (int turn = 0; turn < turns; ++turn) bitmap = turnedClockwise(bitmap);
    if (wanted != upright) return bitmap.resized(width, height);
    return bitmap;
}

std::string Bitmap::encode(ImageFormat format) const {
    if (empty()) return {};
    std::string bytes;
    SDL_RWops stream = appendingTo(bytes);
    // The stream is a local without a close function, so SDL_FALSE keeps the encoders from closing
    // it.
    const int status = format == ImageFormat::Jpeg
                           ? IMG_SaveJPG_RW(toSurface(overWhite(*this)).get(), &stream, SDL_FALSE, kJpegQuality)
                           : IMG_SavePNG_RW(toSurface(*this).get(), &stream, SDL_FALSE);
    // A save that fails midway may have appended some bytes, which are dropped here.
    return status == 0 ? bytes : std::string();
}

}  // namespace plimble
