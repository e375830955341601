#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/FrameHash.h"

namespace plimble {

class DrawList;
struct Batch;
struct Cover;

/// Finds what a frame changes on a target that keeps the last one. The target is cut into tiles, and each keeps a
/// hash of all that was drawn over it, in order: a tile whose hash is as it was shows the same pixels as before. A tile
/// that an opaque rectangle hides whole is hashed from that rectangle on, so that what changes under it costs nothing.
class Damage {
public:
    /// The areas of the target, in whole pixels from its top left, where `list` draws other pixels than the list
    /// before it: all of it the first time, after `forget` and when the size changes; none if nothing has changed.
    /// Together they cover every changed tile; few, they may take in some that are unchanged.
    const std::vector<Bounds>& update(const DrawList& list);
    /// What the target holds is unknown, and the next frame is drawn whole.
    void forget() { tiles_.clear(); }
    /// Of each batch of the list last updated with, in order, all that it draws on the target: two batches that hash
    /// alike draw the same pixels over what lies under them.
    const std::vector<std::uint64_t>& batches() const { return batches_; }

private:
    static void settleOpacity(const DrawList& list);
    void hashTiles(const DrawList& list);
    void hide(const Batch& batch, const Cover& cover, std::uint64_t firstTriangle, const Bounds& clip);
    void gatherChanged();
    void mergeCheaply();

    Size size_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<FrameHash> tiles_;  ///< Of the frame before.
    std::vector<FrameHash> next_;
    std::vector<Bounds> areas_;
    std::vector<std::uint64_t> batches_;
};

}  // namespace plimble
