#pragma once

#include "engine/display/Node.h"
#include "engine/render/Fill.h"

namespace plimble {

/// A picture, or one frame of a sheet, at its own size until it is given another. Its colour is a tint.
///     layer->add<Image>(engine.textures().load(path));
///     layer->add<Image>(sheet.frame(3), Size{64, 64});
class Image : public Node {
public:
    Image() = default;
    /// A trimmed frame is as large as what is left of it.
    Image(Group& parent, ImageFrame frame, std::optional<Size> size = {});

    const ImageFrame& imageFrame() const { return fill_.frame; }
    /// Shows another picture at the present size.
    void setImageFrame(const ImageFrame& frame) { change(fill_.frame, frame); }
    /// Lays a second paint over the picture; see `Fill`.
    void setSoftLight(ImageFrame relief);
    const Fill& fill() const { return fill_; }
    void setFill(Fill fill);

    /// The name by which the driver and the tests know the picture: at first its file's, without folder or extension.
    std::string asset() const;
    void setAsset(std::string asset) { asset_ = std::move(asset); }

    void draw(Painter& painter) const override;
    Description describe() const override;

protected:
    void onRemove() override { fill_ = {}; }

private:
    Fill fill_;
    std::string asset_;
};

}  // namespace plimble
