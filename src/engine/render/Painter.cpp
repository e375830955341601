#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace plimble {
namespace {

/// With more texels than this to a pixel, plain filtering would miss some.
constexpr double kMinifiedFrom = 1.9;
constexpr double kOneToOne = 0.01;
/// Nearer than this to a whole pixel, a place or a length is taken for one.
constexpr double kOnAPixel = 1e-4;

Batch::Vertex vertexAt(Vec2 pixel, Vec2 fraction, Pixel color) {
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(fraction.x),
            static_cast<float>(fraction.y), color};
}

/// One side of a texture's region as it is stretched over a side of an object: as long as this in texels and this on
/// the screen. Kept apart, so that the two are compared without dividing.
struct Side {
    double texels;
    double pixels;

    bool minified() const { return texels > kMinifiedFrom * pixels; }
    bool oneToOne() const { return std::abs(texels - pixels) <= kOneToOne * pixels; }
    bool exact() const { return std::abs(texels - pixels) <= kOnAPixel; }
};

bool onAPixel(double coordinate) { return std::abs(coordinate - std::round(coordinate)) <= kOnAPixel; }

/// Whether each pixel's centre falls on a texel's centre, so that filtering would only give the texel back.
bool texelForPixel(const Texture& texture, const Bounds& region, Vec2 topLeft, const std::pair<Side, Side>& sides,
                   const Transform& toPixels) {
    const bool unturned = toPixels.b == 0 && toPixels.c == 0 && toPixels.a > 0 && toPixels.d > 0;
    return unturned && sides.first.exact() && sides.second.exact() && onAPixel(topLeft.x) && onAPixel(topLeft.y) &&
           onAPixel(region.left * texture.pixelSize().width) && onAPixel(region.top * texture.pixelSize().height);
}

/// The sides, across and down, of a texture's `region` that is stretched over `where`.
std::pair<Side, Side> sidesOf(const Texture& texture, const Bounds& region, const Bounds& where,
                              const Transform& toPixels) {
    const auto [a, b, c, d, tx, ty] = toPixels;
    return {
        {std::abs(region.width() * texture.pixelSize().width), std::abs(where.width()) * std::sqrt(a * a + b * b)},
        {std::abs(region.height() * texture.pixelSize().height), std::abs(where.height()) * std::sqrt(c * c + d * d)}};
}

/// The part of a texture that a fill stretches over an object's bounds.
Bounds regionOf(const Fill& fill) {
    const Bounds& whole = fill.frame.region;
    if (fill.scale == Vec2{1, 1} && fill.offset == Vec2{}) return whole;
    const Vec2 shift{fill.offset.x * whole.width(), fill.offset.y * whole.height()};
    return Bounds::around(whole.center() + shift, {whole.width() / fill.scale.x, whole.height() / fill.scale.y});
}

/// Half a texel in from each edge, so that a magnified frame takes no colour from its neighbours on the sheet. A side
/// with one texel to a pixel is left alone, or a stretched frame would not line up with the plain ones beside it.
Bounds withoutBorder(const Bounds& region, Size texture, const std::pair<Side, Side>& sides) {
    const auto border = [](const Side& side) { return side.oneToOne() ? 0.0 : 1.0; };
    return Bounds::around(region.center(), {region.width() - border(sides.first) / texture.width,
                                            region.height() - border(sides.second) / texture.height});
}

}  // namespace

Painter::Painter(Textures& textures, DrawList& list, const Transform& toPixels)
    : textures_(&textures), list_(&list), toPixels_(toPixels), clip_(list.bounds()) {}

Painter Painter::placed(const Transform& inner) const {
    Painter painter = *this;
    painter.toPixels_ = toPixels_ * inner;
    return painter;
}

void Painter::alignToPixels(Vec2 local) {
    if (!upright()) return;
    const Vec2 pixel = toPixels_(local);
    toPixels_.tx += std::round(pixel.x) - pixel.x;
    toPixels_.ty += std::round(pixel.y) - pixel.y;
}

double Painter::pixelsPerUnit() const {
    return std::max(std::hypot(toPixels_.a, toPixels_.b), std::hypot(toPixels_.c, toPixels_.d));
}

bool Painter::upright() const {
    constexpr double kNothing = 1e-9;
    const auto [a, b, c, d, tx, ty] = toPixels_;
    return std::abs(b) + std::abs(c) < kNothing || std::abs(a) + std::abs(d) < kNothing;
}

void Painter::image(const ImageFrame& frame, const Bounds& where, Color tint) const {
    if (frame) rectangle(where, tint, {.frame = frame});
}

void Painter::rectangle(const Bounds& where, Color color, const Fill& fill) const {
    if (color.a == 0 || where.width() == 0 || where.height() == 0) return;
    const Bounds extent = toPixels_(where);
    if (!extent.overlaps(clip_)) return;
    // Upright edges stay hard, so that tiles meet without a seam; a cut-out picture brings its own smooth edges.
    if (upright() || (fill.frame && !fill.frame.texture->opaque())) {
        return quad(where, extent, regionOf(fill), color, materialFor(fill));
    }
    const double pixel = 1 / pixelsPerUnit();
    Mesh smooth(pixel);
    smooth.addFill(outlineOf(where, {}, pixel));
    mesh(smooth, color, fill, where);
}

void Painter::quad(const Bounds& where, const Bounds& extent, Bounds region, Color color,
                   const Material& material) const {
    color.a *= alpha_;
    if (color.a >= 1 && fillsTarget(extent) && material.opaque()) list_->forget();

    Batch& batch = list_->batchFor(material, extent);
    batch.translucent |= color.a < 1;
    if (const auto& texture = batch.material.texture) {
        const auto sides = sidesOf(*texture, region, where, toPixels_);
        batch.minified |= sides.first.minified() || sides.second.minified();
        batch.filtered |= where.width() < 0 || where.height() < 0 || region.width() < 0 || region.height() < 0 ||
                          !texelForPixel(*texture, region, toPixels_(where.topLeft()), sides, toPixels_);
        if (batch.material.wrap == Wrap::Clamp) region = withoutBorder(region, texture->pixelSize(), sides);
    }

    const Pixel tint = Pixel::of(color);
    const auto topLeft = vertexAt(toPixels_(where.topLeft()), region.topLeft(), tint);
    const auto topRight = vertexAt(toPixels_(Vec2{where.right, where.top}), {region.right, region.top}, tint);
    const auto bottomLeft = vertexAt(toPixels_(Vec2{where.left, where.bottom}), {region.left, region.bottom}, tint);
    const auto bottomRight = vertexAt(toPixels_(Vec2{where.right, where.bottom}), {region.right, region.bottom}, tint);
    batch.vertices.insert(batch.vertices.end(), {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
}

void Painter::mesh(const Mesh& mesh, Color color, const Fill& fill, const Bounds& box) const {
    triangles(mesh, 0, mesh.vertices().size(), color, fill, box);
}

void Painter::meshFrom(const Mesh& mesh, std::size_t first, Color color, std::size_t end) const {
    triangles(mesh, first, end, color, {}, {});
}

void Painter::triangles(const Mesh& mesh, std::size_t first, std::size_t end, Color color, const Fill& fill,
                        const Bounds& box) const {
    const std::size_t last = std::min(end, mesh.vertices().size());
    const auto vertices = mesh.vertices().subspan(std::min(first, last), last - std::min(first, last));
    if (color.a == 0 || vertices.empty()) return;
    const Bounds region = regionOf(fill);
    const Transform toTexture = Transform::mapping(box, region);

    Batch& batch = list_->batchFor(materialFor(fill), toPixels_(mesh.bounds()));
    batch.translucent = true;
    if (fill.frame) {
        const auto sides = sidesOf(*fill.frame.texture, region, box, toPixels_);
        batch.minified |= sides.first.minified() || sides.second.minified();
        batch.filtered = true;
    }
    // Nearly every vertex lies wholly inside or at the outer edge of the rim.
    const auto tintAt = [&](double coverage) { return Pixel::of(color.withAlpha(color.a * alpha_ * coverage)); };
    const Pixel inside = tintAt(1);
    const Pixel outside = tintAt(0);
    for (const auto& [position, coverage] : vertices) {
        const Pixel tint = coverage == 1 ? inside : coverage == 0 ? outside : tintAt(coverage);
        batch.vertices.push_back(vertexAt(toPixels_(position), toTexture(position), tint));
    }
}

bool Painter::fillsTarget(const Bounds& pixels) const {
    // A pixel is drawn if its centre is covered.
    constexpr double kToCentre = 0.25;
    return pixels.grown(kToCentre).contains(clip_) && clip_ == list_->bounds() && upright();
}

Material Painter::materialFor(const Fill& fill) const {
    Material material{.texture = fill.frame.texture.get(), .blend = blend_, .wrap = fill.wrap, .clip = clip_};
    if (!filter_ && !mask_ && !fill.softLight) return material;

    Effects effects{.region = fill.frame.region, .regionSize = fill.frame.size};
    if (filter_) effects.filter = *filter_;
    if (mask_) effects.mask = *mask_;
    if (fill.frame && fill.softLight) {
        effects.softLight = fill.softLight.texture;
        effects.toSoftLight = Transform::mapping(fill.frame.region, fill.softLight.region);
    }
    material.effects = std::make_shared<const Effects>(std::move(effects));
    return material;
}

}  // namespace plimble
