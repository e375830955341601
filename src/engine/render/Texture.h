#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace plimble {

class DrawList;

/// The account of an engine's textures. It is shared with them, as a texture may outlive its engine.
struct TextureLedger {
    std::size_t bytes = 0;
    std::vector<unsigned> discarded;  ///< Of the graphics driver, which frees them before it next draws.
};

/// A picture that can be drawn. `Textures` makes it; all that show it share it, and it is freed with the last of them.
/// Its pixels are read, and handed to the graphics driver, only when they are first needed.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(std::shared_ptr<TextureLedger> ledger, Size pixelSize, double density);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In content units.
    Size size() const { return pixelSize_ * (1 / density_); }
    Size pixelSize() const { return pixelSize_; }
    /// Pixels to a content unit: 2 for a "@2x" file.
    double density() const { return density_; }
    /// The file that was read, if any.
    const std::string& path() const { return path_; }

    /// For hit tests and outlines; they stay in memory from then on. Empty for a texture that is drawn on.
    const Bitmap& pixels();
    bool opaque();
    /// For one that is drawn on over an opaque background: it is then shown as it is, without blending.
    void markOpaque() { opaque_ = true; }
    /// Whether every texel within these, in texels from the top left and clamped to the picture, is opaque. It is
    /// false for a texture drawn on, and until `opaque` has been asked, so that it never reads a picture itself.
    /// `Damage` asks it of all that it may find hiding others before it looks.
    bool opaqueWithin(const Bounds& texels) const;

    /// What is to be drawn on it before it is next shown, for a texture made by `Textures::blank`.
    DrawList& drawing();
    /// The same for as long as it shows the same pixels, counting what is still to be drawn on it; another for other
    /// pixels, and for those of any other texture but one drawn from the same list.
    std::uint64_t contentKey();

private:
    friend class Damage;
    friend class Gpu;
    friend class Textures;

    /// Shares the reading of these, all different, and the finding of where they are opaque, among a few threads, and
    /// waits for them.
    static void decodeTogether(std::span<Texture* const> textures);
    const Bitmap& decoded();
    std::size_t bytes() const { return static_cast<std::size_t>(pixelSize_.width * pixelSize_.height) * sizeof(Pixel); }

    std::shared_ptr<TextureLedger> ledger_;
    Size pixelSize_;
    double density_;
    std::string path_;
    std::optional<Bitmap> pixels_;
    bool keepsPixels_ = false;
    std::optional<bool> opaque_;
    /// Of a picture that is opaque only in places: for each corner of its blocks of texels, how many blocks above and
    /// to the left of it show something through.
    std::vector<std::uint32_t> clearBlocks_;
    std::unique_ptr<DrawList> drawing_;
    unsigned handle_ = 0;
    bool hasMipmaps_ = false;
    std::uint64_t contentKey_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace plimble
