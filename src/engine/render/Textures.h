#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace plimble {

struct Screen;

/// Makes textures, and shares those of one file for as long as something holds them.
class Textures {
public:
    /// The files under `resources` are trusted to be as sound as their headers.
    Textures(const Screen& screen, std::string resources);

    /// By absolute path; on a high-resolution screen "name@2x.ext" is taken where there is one. A file that has changed
    /// since it was loaded is loaded afresh. Null for a missing or broken file, which is the caller's to report.
    TextureRef load(const std::string& path);
    /// The same for each path, in order, where the files not yet loaded are read together on a few threads.
    std::vector<TextureRef> loadTogether(std::span<const std::string> paths);
    /// `density` is the bitmap's pixels to a content unit.
    TextureRef fromBitmap(Bitmap bitmap, double density = 1);
    /// A transparent texture to draw on.
    TextureRef blank(Size pixelSize, double density = 1);

    /// Of all the textures that are in use.
    std::size_t bytes() const { return ledger_->bytes; }
    const std::shared_ptr<TextureLedger>& ledger() const { return ledger_; }

private:
    /// Tells a file from another that has taken its place.
    struct Stamp {
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::weak_ptr<Texture> texture;
        Stamp stamp;
        /// As asked for: a picture that was shrunk to fit has less.
        double density = 1;
    };
    /// What a file holds, read without touching the textures, so that several can be read at once.
    struct Contents {
        std::optional<Size> size;
        std::optional<Bitmap> pixels;
        double density = 1;
    };

    static std::optional<Stamp> stampOf(const std::string& path);
    TextureRef loadExactly(const std::string& path, double density);
    /// The file that `load` would read, with its density, unless it is loaded already.
    std::optional<std::pair<std::string, double>> unloaded(const std::string& path);
    /// Loaded already from the file as it is now, at that density.
    TextureRef cached(const std::string& path, const Stamp& stamp, double density) const;
    Contents contentsOf(const std::string& path, double density) const;
    TextureRef made(const std::string& path, Contents contents);

    const Screen& screen_;
    std::string resources_;
    std::shared_ptr<TextureLedger> ledger_ = std::make_shared<TextureLedger>();
    std::unordered_map<std::string, Entry> byPath_;
};

}  // namespace plimble
