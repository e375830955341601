#include "engine/render/Cover.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace plimble {
namespace {

constexpr std::uint8_t kOpaque = 255;
/// Texels beyond those whose centres are nearest, on each side, that filtering may take some colour from.
constexpr double kFilterReach = 1;

bool same(const Batch::Vertex& a, const Batch::Vertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// Where a pixel's centre at `pixel` along one side takes its texture from, in texels.
double texelAt(double pixel, float from, float to, float fromFraction, float toFraction, double texels) {
    return (fromFraction + (pixel - from) / (to - from) * (toFraction - fromFraction)) * texels;
}

}  // namespace

bool Cover::mayHide(const Batch& batch) {
    const Material& material = batch.material;
    return material.blend == Blend::Normal && !material.effects && material.wrap == Wrap::Clamp && !batch.minified;
}

std::optional<Cover> Cover::at(const Batch& batch, std::size_t first) {
    const auto& vertices = batch.vertices;
    if (first + 6 > vertices.size() || !mayHide(batch)) return {};
    // Top left, top right, bottom left; bottom left, top right, bottom right.
    const Batch::Vertex& a = vertices[first];
    const Batch::Vertex& b = vertices[first + 1];
    const Batch::Vertex& c = vertices[first + 2];
    const Batch::Vertex& d = vertices[first + 5];
    if (!same(vertices[first + 3], c) || !same(vertices[first + 4], b)) return {};
    const bool upright = a.y == b.y && c.y == d.y && a.x == c.x && b.x == d.x && a.x != b.x && a.y != c.y;
    const bool straight = a.v == b.v && c.v == d.v && a.u == c.u && b.u == d.u;
    const bool opaque = std::ranges::all_of(std::array{&a, &b, &c, &d}, [](auto* v) { return v->color.a == kOpaque; });
    if (!upright || !straight || !opaque) return {};
    return Cover{&a, &d};
}

Bounds Cover::filled() const {
    const Batch::Vertex& a = *topLeft;
    const Batch::Vertex& d = *bottomRight;
    return {std::min(a.x, d.x), std::min(a.y, d.y), std::max(a.x, d.x), std::max(a.y, d.y)};
}

bool Cover::hides(const Batch& batch, const Bounds& area) const {
    const Batch::Vertex& a = *topLeft;
    const Batch::Vertex& d = *bottomRight;
    if (area.empty() || !filled().intersected(batch.material.clip).contains(area)) return false;
    Texture* texture = batch.material.texture;
    if (!texture) return true;
    // The pixels' centres at the area's edges, and the texels that bilinear filtering takes from around them.
    const Size size = texture->pixelSize();
    const double left = texelAt(area.left + 0.5, a.x, d.x, a.u, d.u, size.width);
    const double right = texelAt(area.right - 0.5, a.x, d.x, a.u, d.u, size.width);
    const double top = texelAt(area.top + 0.5, a.y, d.y, a.v, d.v, size.height);
    const double bottom = texelAt(area.bottom - 0.5, a.y, d.y, a.v, d.v, size.height);
    const Bounds texels{std::min(left, right) - 0.5 - kFilterReach, std::min(top, bottom) - 0.5 - kFilterReach,
                        std::max(left, right) + 0.5 + kFilterReach, std::max(top, bottom) + 0.5 + kFilterReach};
    return texture->opaqueWithin(texels);
}

}  // namespace plimble
