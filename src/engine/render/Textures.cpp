#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

#include "engine/display/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageHeader.h"

namespace plimble {
namespace {

constexpr double kDoubleDensity = 2;

std::string doubleDensityPath(std::string path) {
    const std::size_t mark = path.find_last_of("./");
    return path.insert(mark != std::string::npos && path[mark] == '.' ? mark : path.size(), "@2x");
}

/// A picture from outside may be far larger than any window could show. It is kept at most as large as this window
/// is, and so that it lays out at its full size.
void shrinkToFit(Bitmap& pixels, double& density, const Screen& screen) {
    const double most = std::max(screen.pixels.width, screen.pixels.height);
    const double longest = std::max(pixels.width(), pixels.height());
    if (longest <= most || most < 1) return;
    const int width = pixels.width();
    const double factor = most / longest;
    pixels = pixels.resized(std::max(1, static_cast<int>(std::lround(pixels.width() * factor))),
                            std::max(1, static_cast<int>(std::lround(pixels.height() * factor))));
    density *= static_cast<double>(pixels.width()) / width;
}

}  // namespace

Textures::Textures(const Screen& screen, std::string resources) : screen_(screen), resources_(std::move(resources)) {
    if (!resources_.empty() && !resources_.ends_with('/')) resources_ += '/';
}

TextureRef Textures::load(const std::string& path) {
    if (screen_.highResolution()) {
        if (auto sharp = loadExactly(doubleDensityPath(path), kDoubleDensity)) return sharp;
    }
    return loadExactly(path, 1);
}

TextureRef Textures::fromBitmap(Bitmap bitmap, double density) {
    auto texture = std::make_shared<Texture>(ledger_, bitmap.size(), density);
    texture->pixels_ = std::move(bitmap);
    texture->keepsPixels_ = true;
    return texture;
}

TextureRef Textures::blank(Size pixelSize, double density) {
    const Size whole{std::max(1.0, std::round(pixelSize.width)), std::max(1.0, std::round(pixelSize.height))};
    auto texture = std::make_shared<Texture>(ledger_, whole, density);
    texture->pixels_.emplace();
    texture->drawing_ = std::make_unique<DrawList>(whole, kTransparent);
    return texture;
}

std::optional<Textures::Stamp> Textures::stampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return Stamp{status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

TextureRef Textures::loadExactly(const std::string& path, double density) {
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp) return {};
    Entry& entry = byPath_[path];
    TextureRef texture = entry.texture.lock();
    if (texture && entry.stamp == *stamp && texture->density() == density) return texture;

    texture = read(path, density);
    entry = {texture, *stamp};
    return texture;
}

TextureRef Textures::read(const std::string& path, double density) {
    const bool shipped = !resources_.empty() && path.starts_with(resources_);
    std::optional<Size> size = shipped ? peekImageSize(path) : std::nullopt;
    // Any other file may be broken inside, or be gone by the time that it is drawn.
    std::optional<Bitmap> pixels = size ? std::nullopt : Bitmap::load(path);
    if (pixels) {
        shrinkToFit(*pixels, density, screen_);
        size = pixels->size();
    }
    if (!size) return {};

    auto texture = std::make_shared<Texture>(ledger_, *size, density);
    texture->path_ = path;
    texture->pixels_ = std::move(pixels);
    return texture;
}

}  // namespace plimble
