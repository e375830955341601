/*
 * Paints a rectangle with a fill, tinted by the node's colour, and names the picture for
 * `describe`. Without a frame, as after removal, nothing is drawn.
 */
#include "engine/display/Image.h"

#include <filesystem>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace plimble {

Image::Image(Group& parent, ImageFrame frame, std::optional<Size> size)
    : Node(parent, size.value_or(frame.size)), fill_{std::move(frame)} {}

void Image::setSoftLight(ImageFrame relief) {
    Fill fill = fill_;
    fill.softLight = std::move(relief);
    setFill(std::move(fill));
}

void Image::setFill(Fill fill) { change(fill_, fill); }

std::string Image::asset() const {
    if (!asset_.empty() || !fill_.frame) return asset_;
    const std::string stem = std::filesystem::path(fill_.frame.texture->path()).stem();
    // "star@2x" gives "star"; without the suffix `rfind` returns `npos` and the whole stem stays.
    return stem.substr(0, stem.rfind("@2x"));
}

void Image::draw(Painter& painter) const {
    if (fill_.frame) painter.rectangle(localBounds(), color(), fill_);
}

Description Image::describe() const {
    // Numbers of 0 and below are reported as no frame.
    const int number = fill_.frame.number;
    return {.kind = "image", .asset = asset(), .frame = number > 0 ? std::optional(number) : std::nullopt};
}

}  // namespace plimble
