#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Cover.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace plimble {
namespace {

constexpr int kTile = 32;
/// Beyond this share of the tiles, the whole target is drawn in one go, unless they gather into a few areas, as the
/// frame of changed tiles around a picture that hides what changes under it does; beyond the second, in any case.
constexpr double kMostlyChanged = 0.6;
constexpr std::size_t kFewAreas = 12;
constexpr double kNearlyAllChanged = 0.8;
/// Each area is a pass over the batches that reach into it: merging two costs less when it adds fewer pixels.
constexpr double kPixelsOfAPass = 32 * 32;
constexpr std::size_t kMostAreas = 32;
/// A smaller picture would only cut holes in an area that changes, which would then take more passes to draw than the
/// pixels that it saves.
constexpr std::size_t kFewestHidden = 16;

/// In whole tiles, the last one included.
struct Span {
    int first = 0;
    int last = -1;
};

Span tilesOver(float low, float high, double clipLow, double clipHigh, int count) {
    // A pixel is drawn if its centre is covered, so the triangle's box holds every pixel that it draws.
    const double from = std::max<double>(std::floor(low), clipLow);
    const double to = std::min<double>(std::ceil(high), clipHigh);
    if (!(from < to)) return {};
    return {std::max(0, static_cast<int>(from) / kTile), std::min(count - 1, static_cast<int>(to - 1) / kTile)};
}

double area(const Bounds& b) { return b.width() * b.height(); }

std::uint64_t hashOfTriangle(std::uint64_t looks, const std::vector<Batch::Vertex>& vertices, std::size_t first) {
    return FrameHash{looks}
        .addBytes(vertices[first])
        .addBytes(vertices[first + 1])
        .addBytes(vertices[first + 2])
        .value();
}

}  // namespace

const std::vector<Bounds>& Damage::update(const DrawList& list) {
    const Size size = list.target();
    const bool whole = tiles_.empty() || size != size_;
    size_ = size;
    columns_ = static_cast<int>(std::ceil(size.width / kTile));
    rows_ = static_cast<int>(std::ceil(size.height / kTile));
    hashTiles(list);

    areas_.clear();
    if (!whole) gatherChanged();
    std::swap(tiles_, next_);
    if (whole) areas_.assign(1, list.bounds());
    return areas_;
}

/// Reads together the pictures that are new, as drawing them would, so as to know where they are opaque.
void Damage::settleOpacity(const DrawList& list) {
    std::vector<Texture*> unsettled;
    for (const Batch& batch : list.batches()) {
        Texture* texture = batch.material.texture;
        if (texture && !texture->opaque_ && Cover::mayHide(batch) && !std::ranges::count(unsettled, texture))
            unsettled.push_back(texture);
    }
    Texture::decodeTogether(unsettled);
}

void Damage::hashTiles(const DrawList& list) {
    settleOpacity(list);
    FrameHash start;
    start.add(std::uint64_t{list.background().has_value()}).add(list.background().value_or(kTransparent));
    next_.assign(static_cast<std::size_t>(columns_ * rows_), start);
    batches_.clear();

    for (const Batch& batch : list.batches()) {
        const Bounds clip = batch.material.clip.intersected(list.bounds());
        if (clip.empty()) {
            batches_.push_back(0);
            continue;
        }
        const std::uint64_t looks = FrameHash::ofLooks(batch);
        FrameHash whole{looks};
        const auto& vertices = batch.vertices;
        std::optional<Cover> cover;
        std::size_t coverStart = 0;
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            if (cover && i == coverStart + 6) cover.reset();
            if (!cover && (cover = Cover::at(batch, i))) coverStart = i;
            if (cover && i == coverStart + 3) hide(batch, *cover, hashOfTriangle(looks, vertices, coverStart), clip);
            const Batch::Vertex& a = vertices[i];
            const Batch::Vertex& b = vertices[i + 1];
            const Batch::Vertex& c = vertices[i + 2];
            const Span across =
                tilesOver(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), clip.left, clip.right, columns_);
            const Span down =
                tilesOver(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), clip.top, clip.bottom, rows_);
            if (across.last < across.first || down.last < down.first) continue;
            const std::uint64_t triangle = hashOfTriangle(looks, vertices, i);
            whole.add(triangle);
            for (int row = down.first; row <= down.last; ++row) {
                FrameHash* tile = &next_[static_cast<std::size_t>(row * columns_ + across.first)];
                for (int column = across.first; column <= across.last; ++column) (tile++)->add(triangle);
            }
        }
        batches_.push_back(whole.value());
    }
}

/// The tiles that the cover hides whole start again from its first triangle, which the second is then added to: what
/// was drawn there before it no longer matters. A small cover is left out.
void Damage::hide(const Batch& batch, const Cover& cover, std::uint64_t firstTriangle, const Bounds& clip) {
    const Bounds filled = cover.filled().intersected(clip);
    if (filled.empty()) return;
    const auto firstTile = [](double low) { return std::max(0, static_cast<int>(std::ceil(low / kTile))); };
    const Bounds target = Bounds::at({}, size_);
    std::vector<std::size_t> hidden;
    for (int row = firstTile(filled.top); row < rows_ && row * kTile < filled.bottom; ++row) {
        for (int column = firstTile(filled.left); column < columns_ && column * kTile < filled.right; ++column) {
            const Bounds tile =
                Bounds{static_cast<double>(column * kTile), static_cast<double>(row * kTile),
                       static_cast<double>((column + 1) * kTile), static_cast<double>((row + 1) * kTile)}
                    .intersected(target);
            if (cover.hides(batch, tile)) hidden.push_back(static_cast<std::size_t>(row * columns_ + column));
        }
    }
    if (hidden.size() < kFewestHidden) return;
    for (const std::size_t tile : hidden) next_[tile] = FrameHash(firstTriangle);
}

void Damage::gatherChanged() {
    std::size_t changed = 0;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_;) {
            const auto differs = [&](int at) {
                const auto index = static_cast<std::size_t>(row * columns_ + at);
                return next_[index].value() != tiles_[index].value();
            };
            if (!differs(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && differs(column)) ++column;
            changed += static_cast<std::size_t>(column - first);
            const Bounds run{static_cast<double>(first * kTile), static_cast<double>(row * kTile),
                             static_cast<double>(column * kTile), static_cast<double>((row + 1) * kTile)};
            // A run under one of the same width lengthens it.
            const auto above = std::ranges::find_if(areas_, [&](const Bounds& area) {
                return area.left == run.left && area.right == run.right && area.bottom == run.top;
            });
            if (above != areas_.end()) {
                above->bottom = run.bottom;
            } else {
                areas_.push_back(run);
            }
        }
    }
    const auto beyond = [&](double share) {
        return static_cast<double>(changed) > share * static_cast<double>(next_.size());
    };
    if (beyond(kNearlyAllChanged)) {
        areas_.assign(1, Bounds::at({}, size_));
        return;
    }
    mergeCheaply();
    if (beyond(kMostlyChanged) && areas_.size() > kFewAreas) {
        areas_.assign(1, Bounds::at({}, size_));
        return;
    }
    for (Bounds& area : areas_) area = area.intersected(Bounds::at({}, size_));
}

void Damage::mergeCheaply() {
    while (areas_.size() > 1) {
        double leastCost = std::numeric_limits<double>::infinity();
        std::size_t first = 0, second = 0;
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                const double cost = area(areas_[i].united(areas_[j])) - area(areas_[i]) - area(areas_[j]);
                if (cost < leastCost) {
                    leastCost = cost;
                    first = i;
                    second = j;
                }
            }
        }
        if (leastCost > kPixelsOfAPass && areas_.size() <= kMostAreas) return;
        areas_[first] = areas_[first].united(areas_[second]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

}  // namespace plimble
