#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Fill.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace plimble {

/// Carries out draw lists with OpenGL ES 2. Its context must be current whenever it is used, and takes all that it has
/// made along when it goes.
class Gpu {
public:
    explicit Gpu(std::shared_ptr<TextureLedger> ledger);

    /// Each of these gives the number of draw calls that it took. With `areas`, in the target's pixels from its top
    /// left, only they are drawn, and what lies outside them is kept.
    int drawInWindow(const DrawList& list, std::span<const Bounds> areas = {});
    /// What waits in the texture's own list.
    int drawPending(Texture& target);
    /// Over what the texture shows, or in place of it if the list has a background.
    int drawOn(Texture& target, const DrawList& list, std::span<const Bounds> areas = {});
    /// Of a texture that has been drawn on.
    Bitmap read(const Texture& target);
    /// What the window's buffer holds, from its top row.
    Bitmap readWindow(Size size);
    /// Whether `readInto` can be used.
    bool readsIntoMemory() const { return copiesFramebuffers_ && readsBgra_; }
    /// These areas of a texture that has been drawn on, into rows from the top of four bytes a pixel, blue, green, red
    /// and alpha, `rowLength` pixels apart, where they lie in the texture.
    void readInto(const Texture& target, std::span<const Bounds> areas, std::span<std::byte> rows, int rowLength);
    /// For a frame that is neither shown nor read, which the driver would put off while holding on to its textures.
    void finish() const;

    /// Whether a batch that `Batch::copies` is copied as plain memory rather than drawn.
    bool copiesFramebuffers() const { return copiesFramebuffers_; }

    /// Frees what discarded textures held. Their framebuffers wait one round, for textures of the same size.
    void collect();

    /// Of a batch's vertices, for a draw call.
    struct Run {
        int first = 0;
        int count = 0;
    };

private:
    struct Framebuffer {
        unsigned handle = 0;
        unsigned texture = 0;
        Size size;
    };

    int draw(const DrawList& list, unsigned framebuffer, std::span<const Bounds> areas);
    /// All of its triangles where `runs` is empty. Returns the draw calls made.
    int draw(const Batch& batch, const Transform& toClipSpace, std::span<const Run> runs);
    bool canCopy(const Batch& batch) const;
    /// Of a batch that `canCopy`, into each of the areas, with no scissor. Returns the copies made.
    int copy(const Batch& batch, unsigned framebuffer, Size target, std::span<const Bounds> areas);
    int prepare(const DrawList& list, std::span<const Bounds> areas);
    void upload(Texture& texture, bool withMipmaps);
    void setLevel(int level, Size size, const Pixel* pixels) const;
    void giveFramebuffer(Texture& target);
    void bind(Shaders::Unit unit, Texture* texture, Wrap wrap, bool minified, bool filtered = true) const;

    std::shared_ptr<TextureLedger> ledger_;
    Shaders shaders_;
    std::map<unsigned, Framebuffer> framebuffers_;  ///< By their textures.
    std::vector<Framebuffer> spare_;
    int largestTexture_ = 0;
    bool takesBgra_ = false;
    bool mipmapsAnySize_ = false;
    bool copiesFramebuffers_ = false;
    bool readsBgra_ = false;
};

}  // namespace plimble
