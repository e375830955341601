/*
 * Makes textures from files, bitmaps or nothing, and hands out the same one again while it is held
 * and its file is unchanged. A path is resolved to a file, the file's stamp is compared with the
 * entry in `byPath_`, and only a miss leads to reading. `contentsOf` reads without changing any
 * member, so `loadTogether` can run it on several threads; textures are made and entered in the
 * map on the calling thread alone.
 */
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

#include "engine/display/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Together.h"

namespace plimble {
namespace {

constexpr double kDoubleDensity = 2;

std::string doubleDensityPath(std::string path) {
    const std::size_t mark = path.find_last_of("./");
    return path.insert(mark != std::string::npos && path[mark] == '.' ? mark : path.size(), "@2x");
}

/// A picture from outside may be far larger than any window could show. It is kept at most as large as this window
/// is, and so that it lays out at its full size.
Size fitted(Size pixels, const Screen& screen) {
    const double most = std::max(screen.pixels.width, screen.pixels.height);
    const double longest = std::max(pixels.width, pixels.height);
    // A screen that has no size yet sets no limit.
    if (longest <= most || most < 1) return pixels;
    // On a 1000 by 800 screen a picture of 4000 by 1000 gets the factor 0.25 and becomes 1000 by
    // 250. The floor of 1 keeps a very thin picture from vanishing.
    const double factor = most / longest;
    return {std::max(1, static_cast<int>(std::lround(pixels.width * factor))),
            std::max(1, static_cast<int>(std::lround(pixels.height * factor)))};
}

}  // namespace

Textures::Textures(const Screen& screen, std::string resources) : screen_(screen), resources_(std::move(resources)) {
    // The slash makes the prefix test in `contentsOf` stop at a directory's full name: "/res"
    // would also match "/resold/a.png".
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
    // There is no file to read these pixels from again.
    texture->keepsPixels_ = true;
    return texture;
}

TextureRef Textures::blank(Size pixelSize, double density) {
    const Size whole{std::max(1.0, std::round(pixelSize.width)), std::max(1.0, std::round(pixelSize.height))};
    auto texture = std::make_shared<Texture>(ledger_, whole, density);
    // An empty bitmap counts as decoded, so `Texture::decoded` does not go looking for a file.
    texture->pixels_.emplace();
    texture->drawing_ = std::make_unique<DrawList>(whole, kTransparent);
    return texture;
}

std::optional<Textures::Stamp> Textures::stampOf(const std::string& path) {
    struct stat status {};
    // Directories and other things that are not regular files count as missing.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return Stamp{status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

TextureRef Textures::loadExactly(const std::string& path, double density) {
    // Taken before reading, so a file replaced meanwhile no longer matches its entry and is read
    // again at the next load.
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp) return {};
    if (TextureRef texture = cached(path, *stamp, density)) return texture;
    TextureRef texture = made(path, contentsOf(path, density));
    // A broken file leaves an entry with no texture, which `cached` never returns, so each load
    // tries the file again.
    byPath_[path] = {texture, *stamp, density};
    return texture;
}

std::vector<TextureRef> Textures::loadTogether(std::span<const std::string> paths) {
    std::vector<std::pair<std::string, double>> unread;
    for (const std::string& path : paths) {
        auto file = unloaded(path);
        // A path given twice is read once.
        if (file && std::ranges::find(unread, *file) == unread.end()) unread.push_back(std::move(*file));
    }
    std::vector<Contents> contents(unread.size());
    shareAmongThreads(unread.size(),
                      [&](std::size_t i) { contents[i] = contentsOf(unread[i].first, unread[i].second); });

    // Held until `load` has found them, which also settles the files that could not be read.
    std::vector<TextureRef> read;
    for (std::size_t i = 0; i < unread.size(); ++i) {
        const auto& [path, density] = unread[i];
        const std::optional<Stamp> stamp = stampOf(path);
        if (!stamp) continue;
        read.push_back(made(path, std::move(contents[i])));
        if (read.back()) byPath_[path] = {read.back(), *stamp, density};
    }
    std::vector<TextureRef> textures;
    for (const std::string& path : paths) textures.push_back(load(path));
    return textures;
}

std::optional<std::pair<std::string, double>> Textures::unloaded(const std::string& path) {
    std::vector<std::pair<std::string, double>> files;
    if (screen_.highResolution()) files.emplace_back(doubleDensityPath(path), kDoubleDensity);
    files.emplace_back(path, 1);
    // The same order as in `load`: the first file that exists decides, and if it is cached there
    // is nothing to read.
    for (auto& [file, density] : files) {
        const std::optional<Stamp> stamp = stampOf(file);
        if (!stamp) continue;
        if (cached(file, *stamp, density)) return {};
        return std::pair{std::move(file), density};
    }
    return {};
}

TextureRef Textures::cached(const std::string& path, const Stamp& stamp, double density) const {
    const auto entry = byPath_.find(path);
    if (entry == byPath_.end() || entry->second.stamp != stamp || entry->second.density != density) return {};
    // Null once the last holder has let go, although the entry remains.
    return entry->second.texture.lock();
}

Textures::Contents Textures::contentsOf(const std::string& path, double density) const {
    Contents contents{.density = density};
    const bool shipped = !resources_.empty() && path.starts_with(resources_);
    contents.size = shipped ? peekImageSize(path) : std::nullopt;
    // For a shipped file the header's size is enough, and the pixels wait until
    // `Texture::decoded`. If the header yields no size, the file is decoded below like any other.
    if (contents.size) return contents;
    // Any other file may be broken inside, or be gone by the time that it is drawn.
    Size whole;
    contents.pixels = Bitmap::load(path, [&](Size upright) {
        whole = upright;
        return fitted(upright, screen_);
    });
    if (contents.pixels) {
        // Shrinking lowers the density by the same factor: 4000 pixels cut to 1000 at density 1
        // give 0.25, and 1000 / 0.25 is still 4000 units.
        contents.density *= static_cast<double>(contents.pixels->width()) / whole.width;
        contents.size = contents.pixels->size();
    }
    return contents;
}

TextureRef Textures::made(const std::string& path, Contents contents) {
    if (!contents.size) return {};
    auto texture = std::make_shared<Texture>(ledger_, *contents.size, contents.density);
    texture->path_ = path;
    // Stays unset for a shipped file, which is then read from `path_` on demand.
    texture->pixels_ = std::move(contents.pixels);
    return texture;
}

}  // namespace plimble
