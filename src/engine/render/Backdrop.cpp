#include "engine/render/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/render/Textures.h"

namespace plimble {
namespace {

constexpr double kTile = 32;
/// A backdrop that is drawn to be shown, rather than copied, and stood in for fewer would cost as much to show as they
/// do to draw.
constexpr std::size_t kFewestDrawn = 2;

/// Shows a texture that covers `box` pixel for pixel.
Batch showing(const std::shared_ptr<Texture>& texture, const Bounds& box) {
    Batch batch{
        .material = {.texture = texture.get(), .clip = box}, .texture = texture, .extents = {box}, .copies = true};
    const Pixel white = Pixel::of(kWhite);
    const auto corner = [&](double x, double y) {
        return Batch::Vertex{static_cast<float>(x), static_cast<float>(y),
                             static_cast<float>((x - box.left) / box.width()),
                             static_cast<float>((y - box.top) / box.height()), white};
    };
    const Batch::Vertex topLeft = corner(box.left, box.top), topRight = corner(box.right, box.top);
    const Batch::Vertex bottomLeft = corner(box.left, box.bottom), bottomRight = corner(box.right, box.bottom);
    batch.vertices = {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft};
    return batch;
}

}  // namespace

int Backdrop::standIn(Gpu& gpu, Textures& textures, DrawList& list, std::span<const std::uint64_t> batches,
                      std::span<const Bounds> areas) {
    shown_ = false;
    // What lies under the first batch must be the same as well. A list has no background only where its first batch
    // covers all of it.
    const bool sameTarget = list.target() == size_ && list.background() == background_;
    size_ = list.target();
    background_ = list.background();
    std::size_t common = 0;
    while (common < batches.size() && common < last_.size() && batches[common] == last_[common]) ++common;
    last_.assign(batches.begin(), batches.end());
    if (!sameTarget) {
        reset();
        return 0;
    }
    // Only a bottom that has stayed as it was over three frames is kept, so that one that changes every other frame
    // is not drawn twice for nothing.
    std::vector<std::uint64_t> steady =
        startsWith(batches, steady_) ? std::move(steady_) : std::vector<std::uint64_t>{};
    steady_.assign(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(common));
    if (!held_.empty() && !startsWith(batches, held_)) held_.clear();
    const std::size_t fewest = gpu.copiesFramebuffers() ? 1 : kFewestDrawn;
    if (steady.size() >= fewest && steady.size() > held_.size()) {
        held_ = std::move(steady);
        if (!texture_) {
            texture_ = textures.blank(size_);
            texture_->markOpaque();
            // Not cleared first: only what is drawn on it is shown.
            texture_->drawing() = DrawList(size_, std::nullopt);
        }
        columns_ = static_cast<int>(std::ceil(size_.width / kTile));
        rows_ = static_cast<int>(std::ceil(size_.height / kTile));
        ready_.assign(static_cast<std::size_t>(columns_ * rows_), false);
    }
    if (held_.empty()) return 0;

    const std::vector<Bounds> missing = lacking(areas);
    const DrawList below = list.replaceFirst(held_.size(), showing(texture_, list.bounds()));
    shown_ = true;
    return missing.empty() ? 0 : gpu.drawOn(*texture_, below, missing);
}

bool Backdrop::startsWith(std::span<const std::uint64_t> batches, const std::vector<std::uint64_t>& bottom) const {
    return bottom.size() <= batches.size() && std::ranges::equal(bottom, batches.first(bottom.size()));
}

void Backdrop::reset() {
    steady_.clear();
    held_.clear();
    texture_.reset();
    ready_.clear();
}

std::vector<Bounds> Backdrop::lacking(std::span<const Bounds> areas) {
    std::vector<Bounds> missing;
    const Bounds target = Bounds::at({}, size_);
    for (const Bounds& area : areas) {
        bool lacks = false;
        const int firstRow = std::max(0, static_cast<int>(area.top / kTile));
        const int firstColumn = std::max(0, static_cast<int>(area.left / kTile));
        for (int row = firstRow; row < rows_ && row * kTile < area.bottom; ++row) {
            for (int column = firstColumn; column < columns_ && column * kTile < area.right; ++column) {
                const Bounds tile = Bounds::at({column * kTile, row * kTile}, {kTile, kTile}).intersected(target);
                const auto index = static_cast<std::size_t>(row * columns_ + column);
                if (ready_[index]) continue;
                lacks = true;
                // A tile that the area only reaches into is drawn only in part, and is drawn whole later.
                if (area.contains(tile)) ready_[index] = true;
            }
        }
        if (lacks) missing.push_back(area);
    }
    return missing;
}

}  // namespace plimble
