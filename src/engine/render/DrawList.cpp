/*
 * Gathers triangles into as few batches as their order allows, so that a target is drawn in few
 * calls. A batch asked for may be an earlier one with the same material, provided that nothing
 * drawn after it overlaps the new triangles. Each change of the list through these methods drops
 * the cached key, which is worked out again only when asked for.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/render/FrameHash.h"
#include "engine/render/Texture.h"

namespace plimble {
namespace {

/// Keeps the pieces of a batch apart, so that others can be drawn between them and an area draws only those that reach
/// it, until there are too many to search.
void include(Batch& batch, const Bounds& extent) {
    constexpr std::size_t kMostPieces = 48;
    if (batch.extents.size() >= kMostPieces) {
        // The last piece then grows and gets no new start, so it runs on to the end of the
        // vertices.
        batch.extents.back() = batch.extents.back().united(extent);
        return;
    }
    batch.extents.push_back(extent);
    // Taken before the caller adds its triangles, so the new piece starts at the first of them.
    batch.starts.push_back(static_cast<std::uint32_t>(batch.vertices.size()));
}

}  // namespace

bool Material::opaque() const {
    return blend == Blend::Normal && !(effects && effects->mask.frame) && (!texture || texture->opaque());
}

Batch& DrawList::batchFor(const Material& material, const Bounds& extent) {
    key_.reset();
    constexpr std::ptrdiff_t kLookBack = 48;
    const auto oldest = batches_.rbegin() + std::min(kLookBack, std::ssize(batches_));
    auto batch = batches_.rbegin();
    for (; batch != oldest; ++batch) {
        if (batch->material == material) {
            include(*batch, extent);
            return *batch;
        }
        // Tested only after the material: a batch may be joined even where it overlaps, as the new
        // triangles go to its end.
        if (std::ranges::any_of(batch->extents, [&](const Bounds& taken) { return taken.overlaps(extent); })) break;
    }
    // As early as it can go, which leaves later triangles the most batches to join.
    Batch& made = *batches_.insert(batch.base(), Batch{.material = material, .extents = {extent}, .starts = {0}});
    if (material.texture) made.texture = material.texture->shared_from_this();
    // Only the first batch made after a call to reuse gets that memory; later ones start with an
    // empty vector.
    made.vertices = std::exchange(spare_, {});
    made.vertices.clear();
    return made;
}

std::vector<Batch::Vertex> DrawList::takeVertices() {
    const auto largest =
        std::ranges::max_element(batches_, {}, [](const Batch& batch) { return batch.vertices.capacity(); });
    return largest == batches_.end() ? std::vector<Batch::Vertex>{} : std::move(largest->vertices);
}

void DrawList::forget() {
    key_.reset();
    batches_.clear();
    background_.reset();
}

DrawList DrawList::replaceFirst(std::size_t count, Batch instead) {
    key_.reset();
    DrawList first(target_, background_);
    const auto end = batches_.begin() + static_cast<std::ptrdiff_t>(std::min(count, batches_.size()));
    first.batches_.assign(std::make_move_iterator(batches_.begin()), std::make_move_iterator(end));
    batches_.erase(batches_.begin(), end);
    batches_.insert(batches_.begin(), std::move(instead));
    return first;
}

std::uint64_t DrawList::contentKey() const {
    if (key_) return *key_;
    FrameHash hash;
    hash.add(target_);
    hash.add(std::uint64_t{background_.has_value()}).add(background_.value_or(kTransparent));
    for (const Batch& batch : batches_) {
        hash.add(FrameHash::ofLooks(batch));
        for (const Batch::Vertex& vertex : batch.vertices) hash.addBytes(vertex);
    }
    return *(key_ = hash.value());
}

}  // namespace plimble
