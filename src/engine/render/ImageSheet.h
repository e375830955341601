#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

class Texture;

/// A rectangle of a texture: one frame of a sheet, or a whole image. Without a texture it shows nothing.
struct ImageFrame {
    ImageFrame() = default;
    /// The whole of a texture, which may be null.
    ImageFrame(std::shared_ptr<Texture> whole);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const ImageFrame&) const = default;

    std::shared_ptr<Texture> texture;
    Bounds region = kUnitSquare;  ///< In fractions of the texture.
    Size size;                    ///< In content units, as trimmed.
    Size sourceSize;              ///< Before it was trimmed.
    Vec2 trim;                    ///< Where its top left corner lay in the untrimmed picture.
    int number = 0;               ///< In its sheet, from 1; 0 for a whole image.
};

/// One row of a packed sheet's table, in the sheet's content units.
struct PackedFrame {
    Bounds box;
    std::optional<Size> sourceSize;  ///< Where it was trimmed.
    Vec2 trim;
};

/// A texture divided into frames that are numbered from 1. It is cheap to copy, and keeps its texture alive.
///
/// Frames are measured on the sheet's `contentSize`: the texture's own size, or any other, and then the picture is cut
/// as if it had been scaled to that.
class ImageSheet {
public:
    ImageSheet() = default;
    /// Empty when the texture is null.
    ImageSheet(const std::shared_ptr<Texture>& texture, const std::vector<PackedFrame>& frames,
               std::optional<Size> contentSize = {});
    /// Frames of one size, row by row, as many to a row as fit.
    static ImageSheet uniform(const std::shared_ptr<Texture>& texture, Size frameSize, int count,
                              std::optional<Size> contentSize = {});

    explicit operator bool() const { return count() > 0; }
    int count() const { return frames_ ? static_cast<int>(frames_->size()) : 0; }
    /// A number out of range gives the nearest frame.
    ImageFrame frame(int number) const { return at(number); }
    /// The same without a copy, for as long as this sheet, or a copy of it, is kept.
    const ImageFrame& at(int number) const;

private:
    std::shared_ptr<const std::vector<ImageFrame>> frames_;
};

}  // namespace plimble
