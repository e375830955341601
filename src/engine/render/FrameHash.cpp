/*
 * Reduces what a batch is drawn with to one number, and hands out keys for pixels that have no
 * such description. Textures enter by their content keys rather than their addresses, so a texture
 * whose content changes also changes the hash of the batches that show it.
 */
#include "engine/render/FrameHash.h"

#include <atomic>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace plimble {
namespace {

std::uint64_t keyOf(Texture* texture) { return texture ? texture->contentKey() : 0; }

}  // namespace

std::uint64_t FrameHash::unique() {
    // Atomic, so that two threads cannot get the same key. The first is 1.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

std::uint64_t FrameHash::ofLooks(const Batch& batch) {
    const Material& material = batch.material;
    FrameHash hash;
    // The three flags share one word: a batch that is filtered and minified but not translucent
    // adds 4 + 1 = 5.
    hash.add(keyOf(material.texture))
        .add(static_cast<std::uint64_t>(material.blend))
        .add(static_cast<std::uint64_t>(material.wrap))
        .add(material.clip)
        .add(static_cast<std::uint64_t>(batch.filtered) << 2U | static_cast<std::uint64_t>(batch.translucent) << 1U |
             static_cast<std::uint64_t>(batch.minified));
    if (const auto& effects = material.effects) {
        const Filter& filter = effects->filter;
        hash.add(static_cast<std::uint64_t>(filter.kind)).add(filter.amount).add(filter.dark).add(filter.light);
        hash.add(effects->region).add(effects->regionSize);
        const Stencil& mask = effects->mask;
        hash.add(keyOf(mask.frame.texture.get())).add(mask.frame.region).add(mask.toPixels);
        hash.add(static_cast<std::uint64_t>(mask.byAlpha));
        hash.add(keyOf(effects->softLight.get())).add(effects->toSoftLight);
    }
    return hash.value();
}

}  // namespace plimble
