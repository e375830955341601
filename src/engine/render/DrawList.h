#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Filter.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fill.h"

namespace plimble {

/// A picture that the shader multiplies by: the greys of a mask, or the alpha of an image that cuts another.
struct Stencil {
    ImageFrame frame;
    Transform toPixels;  ///< From the unit square over the frame.
    bool byAlpha = false;
};

/// What only a few objects ask of the shader.
struct Effects {
    Filter filter;
    Bounds region;    ///< Of the texture, in fractions: what the filter works within.
    Size regionSize;  ///< In content units.
    Stencil mask;
    std::shared_ptr<Texture> softLight;
    Transform toSoftLight;  ///< From fractions of the texture to fractions of the second paint.
};

/// All that triangles must share to be drawn in one call. It is made for every quad and compared with the batches
/// before it, so it holds the texture by a plain pointer: the batch that it starts keeps the texture alive.
struct Material {
    Texture* texture = nullptr;  ///< Null for plain colour.
    std::shared_ptr<const Effects> effects;
    Blend blend = Blend::Normal;
    Wrap wrap = Wrap::Clamp;
    Bounds clip;  ///< In whole pixels.

    /// Whether, at full alpha, nothing shows through it.
    bool opaque() const;
    bool operator==(const Material&) const = default;
};

/// The triangles of one draw call.
struct Batch {
    struct Vertex {
        float x, y;  ///< In the target's pixels, from its top left.
        float u, v;
        Pixel color;
    };
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Pixel), "hashed byte by byte, so it has no padding");

    Material material;
    std::shared_ptr<Texture> texture;  ///< The material's, until it is drawn.
    std::vector<Bounds> extents;       ///< Together they hold all its triangles.
    /// Where the triangles that each of the extents holds start among the vertices, each running on to the next's.
    std::vector<std::uint32_t> starts;
    std::vector<Vertex> vertices;
    bool translucent = false;  ///< Some vertex is.
    bool minified = false;     ///< Somewhere the texture is shown so small that it needs its mipmaps.
    /// Somewhere the texture's texels do not fall one on each pixel, and so are filtered.
    bool filtered = false;
    /// It shows a texture that has been drawn on, of the target's size, texel for pixel and opaque all over its clip:
    /// a driver that can copy between framebuffers may copy it there rather than draw it.
    bool copies = false;
};

/// What is to be drawn on one target, the window or a texture: a `Painter` writes it, and the `Gpu` carries it out.
class DrawList {
public:
    /// Without a `background` it draws over what the target holds.
    DrawList(Size target, std::optional<Color> background) : target_(target), background_(background) {}

    /// The batch to which triangles within `extent` are to be added: an earlier one, if it is of the same material and
    /// nothing since lies in the way. The material is copied only into a batch made for it. The reference holds until
    /// the next call.
    Batch& batchFor(const Material& material, const Bounds& extent);
    /// Forgets all so far, as what comes next hides it.
    void forget();
    /// Moves the first `count` batches to a list of their own, for the same target and background, and puts `instead`
    /// under the batches that are left.
    DrawList replaceFirst(std::size_t count, Batch instead);
    /// Has the first batch write into this memory, emptied, so that a list much like an earlier one is written
    /// without growing, copying or touching fresh pages. Most of a screen's triangles come from one sheet, and so share
    /// a batch.
    void reuse(std::vector<Batch::Vertex> vertices) { spare_ = std::move(vertices); }
    /// The memory of the largest batch, for the next list to `reuse`. The list is left without its triangles.
    std::vector<Batch::Vertex> takeVertices();

    Size target() const { return target_; }
    Bounds bounds() const { return Bounds::at({}, target_); }
    const std::optional<Color>& background() const { return background_; }
    const std::vector<Batch>& batches() const { return batches_; }
    bool empty() const { return batches_.empty() && !background_; }
    /// Tells apart lists that would draw different pixels, and is kept until the list next changes.
    std::uint64_t contentKey() const;
    /// The key if something has asked for it since the list last changed.
    const std::optional<std::uint64_t>& knownKey() const { return key_; }

private:
    Size target_;
    std::optional<Color> background_;
    std::vector<Batch> batches_;
    std::vector<Batch::Vertex> spare_;
    mutable std::optional<std::uint64_t> key_;
};

}  // namespace plimble
