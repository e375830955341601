#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

namespace plimble {

class DrawList;
class Gpu;
class Texture;
class Textures;

/// What the batches at the bottom of a frame draw, kept on a texture of the target's size for as long as they stay
/// the same. A frame whose changes all lie above them then starts from a copy of it, one opaque layer, rather than
/// drawing each of them again: scenery that moves over a still picture costs little more than its own pixels.
class Backdrop {
public:
    /// `batches` hashes each batch of `list`, as `Damage::batches` does. Where it pays, the batches at the bottom that
    /// the backdrop holds are taken from `list` and the backdrop is shown in their place, once what `areas` need of it
    /// has been drawn on it. Returns the draw calls that this took.
    int standIn(Gpu& gpu, Textures& textures, DrawList& list, std::span<const std::uint64_t> batches,
                std::span<const Bounds> areas);
    /// How many batches of the last list it stood in for.
    std::size_t held() const { return shown_ ? held_.size() : 0; }

private:
    bool startsWith(std::span<const std::uint64_t> batches, const std::vector<std::uint64_t>& bottom) const;
    void reset();
    /// The areas of which the texture still lacks a tile. From now on it has them.
    std::vector<Bounds> lacking(std::span<const Bounds> areas);

    Size size_;
    std::optional<Color> background_;
    std::vector<std::uint64_t> last_;    ///< The batches of the frame before.
    std::vector<std::uint64_t> steady_;  ///< Those at its bottom that were as in the frame before it.
    std::vector<std::uint64_t> held_;    ///< Those whose pixels the texture holds, where it is ready.
    std::shared_ptr<Texture> texture_;
    std::vector<bool> ready_;  ///< For each tile of the target.
    int columns_ = 0;
    int rows_ = 0;
    bool shown_ = false;
};

}  // namespace plimble
