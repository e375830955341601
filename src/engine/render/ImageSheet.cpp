/*
 * Cuts a texture into numbered frames, from a table or from an even grid. The grid is first
 * written out as a table, so both ways share one constructor. The finished list is immutable and
 * shared between copies of a sheet, and stays null when there is nothing to cut.
 */
#include "engine/render/ImageSheet.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace plimble {

ImageFrame::ImageFrame(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    if (texture) size = sourceSize = texture->size();
}

ImageSheet::ImageSheet(const std::shared_ptr<Texture>& texture, const std::vector<PackedFrame>& frames,
                       std::optional<Size> contentSize) {
    if (!texture) return;
    const Size sheet = contentSize.value_or(texture->size());
    if (sheet.width <= 0 || sheet.height <= 0) return;

    // On a sheet 200 units wide, a box from 50 to 100 becomes 0.25 to 0.5, whatever the texture's
    // real size. The check above keeps zero out of these divisions.
    const Transform toFractions = Transform::placing({}, 0, {1 / sheet.width, 1 / sheet.height});
    std::vector<ImageFrame> cut;
    for (const PackedFrame& packed : frames) {
        ImageFrame& frame = cut.emplace_back(texture);
        frame.region = toFractions(packed.box);
        frame.size = packed.box.size();
        frame.sourceSize = packed.sourceSize.value_or(frame.size);
        frame.trim = packed.trim;
        frame.number = static_cast<int>(cut.size());
    }
    frames_ = std::make_shared<const std::vector<ImageFrame>>(std::move(cut));
}

ImageSheet ImageSheet::uniform(const std::shared_ptr<Texture>& texture, Size frameSize, int count,
                               std::optional<Size> contentSize) {
    if (!texture || frameSize.width <= 0 || frameSize.height <= 0) return {};
    constexpr double kRoundingSlack = 1e-6;
    // Division may fall just short of a whole number: 0.3 / 0.1 gives slightly under 3, and would
    // lose a column without the slack.
    const double across = contentSize.value_or(texture->size()).width / frameSize.width;
    const int columns = std::max(1, static_cast<int>(across + kRoundingSlack));

    std::vector<PackedFrame> frames;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        frames.push_back({Bounds::at({i % columns * frameSize.width, row * frameSize.height}, frameSize)});
    }
    return {texture, frames, contentSize};
}

const ImageFrame& ImageSheet::at(int number) const {
    static const ImageFrame kNone;
    // The empty case comes first, as clamp needs its lower limit not to exceed its upper one.
    return count() == 0 ? kNone : (*frames_)[std::clamp(number, 1, count()) - 1];
}

}  // namespace plimble
