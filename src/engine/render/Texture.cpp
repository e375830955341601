/*
 * Decodes a texture's picture when first needed, answers where it is opaque, and keeps the
 * ledger's byte count. `opaque` does the decoding and builds a table of sums, which `opaqueWithin`
 * then only reads, so the former has to run first. On destruction the driver's handle goes to the
 * shared ledger and is not freed here.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/FrameHash.h"
#include "engine/render/Together.h"

namespace plimble {
namespace {

/// The side of a block of texels that is either wholly opaque or not, for `Texture::opaqueWithin`.
constexpr int kBlock = 8;
constexpr std::uint8_t kOpaque = 255;

// Rounds up, so a partly filled last block counts: 17 texels make 3 blocks.
int blocksAcross(int texels) { return (texels + kBlock - 1) / kBlock; }

/// A table of sums over the blocks that have a texel which is not wholly opaque, one row and column larger than the
/// blocks, so that the count within any box of blocks takes four look-ups.
std::vector<std::uint32_t> clearBlocksOf(const Bitmap& picture) {
    const int columns = blocksAcross(picture.width());
    const int rows = blocksAcross(picture.height());
    const auto at = [columns](int column, int row) { return static_cast<std::size_t>(row * (columns + 1) + column); };
    std::vector<std::uint32_t> sums(at(0, rows + 1));
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        std::ranges::fill(clear, 0);
        for (int y = row * kBlock; y < std::min(picture.height(), (row + 1) * kBlock); ++y) {
            const auto line = picture.pixels().subspan(static_cast<std::size_t>(y * picture.width()),
                                                       static_cast<std::size_t>(picture.width()));
            for (std::size_t x = 0; x < line.size(); ++x) {
                if (line[x].a != kOpaque) clear[x / kBlock] = 1;
            }
        }
        std::uint32_t across = 0;
        for (int column = 0; column < columns; ++column) {
            across += clear[static_cast<std::size_t>(column)];
            // Row 0 and column 0 stay zero, which spares the look-ups a special case at the edges.
            sums[at(column + 1, row + 1)] = sums[at(column + 1, row)] + across;
        }
    }
    return sums;
}

}  // namespace

Texture::Texture(std::shared_ptr<TextureLedger> ledger, Size pixelSize, double density)
    : ledger_(std::move(ledger)), pixelSize_(pixelSize), density_(density), contentKey_(FrameHash::unique()) {
    // Counted in full before any pixel is read. `bytes` rests on `pixelSize_` alone, which must
    // not change if the destructor is to take off the same amount.
    ledger_->bytes += bytes();
}

Texture::~Texture() {
    ledger_->bytes -= bytes();
    if (handle_) ledger_->discarded.push_back(handle_);
}

const Bitmap& Texture::pixels() {
    keepsPixels_ = true;
    return decoded();
}

bool Texture::opaque() {
    if (!opaque_) {
        const Bitmap& picture = decoded();
        opaque_ = picture.opaque();
        // An empty picture gets no table, and `opaqueWithin` then answers false.
        if (!*opaque_ && !picture.empty()) clearBlocks_ = clearBlocksOf(picture);
    }
    return *opaque_;
}

bool Texture::opaqueWithin(const Bounds& texels) const {
    if (!opaque_ || *opaque_) return opaque_.value_or(false);
    if (clearBlocks_.empty()) return false;
    const int width = static_cast<int>(pixelSize_.width);
    const int height = static_cast<int>(pixelSize_.height);
    // Clamped as the sampler clamps, to the texels at the edge.
    const auto first = [](double edge, int count) {
        return std::clamp(static_cast<int>(std::floor(edge)), 0, count - 1);
    };
    const auto end = [](double edge, int from, int count) {
        // At least one past the start, so the box is never empty, even for bounds beyond the
        // picture.
        return std::clamp(static_cast<int>(std::ceil(edge)), from + 1, count);
    };
    const int left = first(texels.left, width);
    const int top = first(texels.top, height);
    const int right = end(texels.right, left, width);
    const int bottom = end(texels.bottom, top, height);
    const int columns = blocksAcross(width);
    const auto at = [columns](int column, int row) { return static_cast<std::size_t>(row * (columns + 1) + column); };
    // The end is exclusive: texels 5 to 16 touch blocks 0 and 1, so `toColumn` is 15 / 8 + 1 = 2.
    const int fromColumn = left / kBlock, toColumn = (right - 1) / kBlock + 1;
    const int fromRow = top / kBlock, toRow = (bottom - 1) / kBlock + 1;
    // Equal sums mean that no block in the box has a clear texel. Whole blocks are counted, so a
    // clear texel just outside the bounds can make this false, but one inside is never missed.
    return clearBlocks_[at(toColumn, toRow)] + clearBlocks_[at(fromColumn, fromRow)] ==
           clearBlocks_[at(fromColumn, toRow)] + clearBlocks_[at(toColumn, fromRow)];
}

DrawList& Texture::drawing() { return *drawing_; }

std::uint64_t Texture::contentKey() {
    if (!drawing_ || drawing_->empty()) return contentKey_;
    // A background covers what was there before, so the list alone decides the key. Without one
    // the old contents show through and are mixed in.
    return drawing_->background() ? drawing_->contentKey() : FrameHash{contentKey_}.add(drawing_->contentKey()).value();
}

void Texture::decodeTogether(std::span<Texture* const> textures) {
    // `opaque` both decodes and builds the table, and writes to its own texture only.
    shareAmongThreads(textures.size(), [textures](std::size_t i) { textures[i]->opaque(); });
}

const Bitmap& Texture::decoded() {
    // A failed read is kept as an empty bitmap, so it is not tried again.
    if (!pixels_) pixels_ = Bitmap::load(path_).value_or(Bitmap{});
    return *pixels_;
}

}  // namespace plimble
