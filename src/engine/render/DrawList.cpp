#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace plimble {

bool Material::opaque() const {
    return blend == Blend::Normal && !(effects && effects->mask.frame) && (!texture || texture->opaque());
}

Batch& DrawList::batchFor(Material material, const Bounds& extent) {
    constexpr std::ptrdiff_t kLookBack = 16;
    const auto oldest = batches_.rbegin() + std::min(kLookBack, std::ssize(batches_));
    for (auto batch = batches_.rbegin(); batch != oldest; ++batch) {
        if (batch->material == material) {
            batch->extent = batch->extent.united(extent);
            return *batch;
        }
        if (batch->extent.overlaps(extent)) break;
    }
    return batches_.emplace_back(Batch{std::move(material), extent});
}

void DrawList::forget() {
    batches_.clear();
    background_.reset();
}

}  // namespace plimble
