// How a painter walks the display tree, and the layers that some of its objects need.

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/FetchEarly.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Textures.h"

namespace plimble {
namespace {

/// Layers come in few sizes, so that those of one frame serve again in the next.
constexpr double kLayerGrain = 64;

Bounds roundedOutwards(const Bounds& b) {
    return {std::floor(b.left), std::floor(b.top), std::ceil(b.right), std::ceil(b.bottom)};
}

/// A layer's texture, which may be larger than the layer.
Size roomFor(const Bounds& box) {
    return {std::ceil(box.width() / kLayerGrain) * kLayerGrain, std::ceil(box.height() / kLayerGrain) * kLayerGrain};
}

Bounds rounded(const Bounds& b) {
    return {std::round(b.left), std::round(b.top), std::round(b.right), std::round(b.bottom)};
}

/// Whether a mask can be applied to it directly, in place of its group.
bool takesMask(const Ref<>& child) { return !child->asGroup() && !child->mask() && !child->cuts(); }

/// The plain image that cuts the only other child of a group. It serves as a mask, which is far cheaper than two
/// layers.
const Image* soleCutter(const Group& group) {
    const auto& children = group.children();
    if (children.size() != 2 || !takesMask(children[0]) || !children[1]->cuts()) return nullptr;
    const Node& last = *children[1];
    if (typeid(last) != typeid(Image) || last.mask() || last.alpha() * last.color().a < 1) return nullptr;
    const auto& image = static_cast<const Image&>(last);
    return image.imageFrame() && image.fill() == Fill{image.imageFrame()} ? &image : nullptr;
}

}  // namespace

void Painter::node(const Node& node) const {
    if (node.visible()) nodeEvenIfHidden(node);
}

void Painter::nodeEvenIfHidden(const Node& node) const {
    if (node.alpha() == 0) return;
    Painter own = placed(node.transform());
    if (!own.toPixels_.invertible()) return;
    own.alpha_ *= node.alpha();
    if (node.blend() != Blend::Normal && node.blend() != Blend::DestinationIn) own.blend_ = node.blend();
    if (node.filter()) own.filter_ = node.filter();

    if (!node.mask()) return own.contents(node);
    const Stencil stencil{node.mask()->texture, own.toPixels_ * node.mask()->placing()};
    if (own.maskWith(stencil)) own.contents(node);
}

/// False if that leaves nothing to be seen.
bool Painter::maskWith(const Stencil& stencil) {
    mask_ = &stencil;
    clip_ = clip_.intersected(roundedOutwards(stencil.toPixels(kUnitSquare)));
    return !clip_.empty() && stencil.toPixels.invertible();
}

void Painter::contents(const Node& node) {
    if (node.asGroup()) return group(*node.asGroup());
    node.draw(*this);
}

void Painter::group(const Group& group) {
    const std::optional<Bounds> window = group.clip();
    if (window)
        clip_ = clip_.intersected(upright() ? rounded(toPixels_(*window)) : roundedOutwards(toPixels_(*window)));
    if (clip_.empty()) return;

    const bool turnedWindow = window && !upright();
    if (const Image* cutter = mask_ || turnedWindow ? nullptr : soleCutter(group)) {
        const Transform placing = cutter->transform() * Transform::mapping(kUnitSquare, cutter->localBounds());
        const Stencil stencil{.frame = cutter->imageFrame(), .toPixels = toPixels_ * placing, .byAlpha = true};
        if (maskWith(stencil)) node(*group.children().front());
        return;
    }

    const bool cut = group.hasCutter();
    const bool maskedAsOne = mask_ && !(group.children().size() == 1 && takesMask(group.children().front()));
    if (!maskedAsOne && !turnedWindow && !cut) return children(group);

    layer(cut ? toPixels_(group.localBounds()) : clip_, [&](const Painter& inner) {
        inner.children(group);
        if (turnedWindow) inner.keepOnly([&](const Painter& shape) { shape.rectangle(*window, kWhite); });
    });
}

void Painter::children(const Group& group) const {
    Painter own = *this;
    group.draw(own);
    constexpr std::size_t kAhead = 2;
    constexpr std::size_t kBytes = 512;  // What drawing reads of a plain image.
    const auto& all = group.children();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + kAhead < all.size()) fetchEarly(all[i + kAhead].get(), kBytes);
        const Ref<>& child = all[i];
        if (child->cuts()) {
            keepOnly([&](const Painter& shape) { shape.node(*child); });
        } else {
            node(*child);
        }
    }
}

void Painter::keepOnly(const Drawing& shape) const {
    // By way of a layer, so that what lies beside the shape's own triangles is cut away too.
    Painter cutter = *this;
    cutter.blend_ = Blend::DestinationIn;
    cutter.layer(clip_, shape);
}

void Painter::flattened(KeptLayer& kept, const Bounds& where, double alpha, const Addition& lasting,
                        const Drawing& passing) const {
    const Bounds target = list_->bounds();
    const Bounds wanted = target.intersected(roundedOutwards(toPixels_(where).grown(1)));
    if (clip_.intersected(wanted).empty()) return;
    const bool placedAsBefore = kept.texture_ && kept.toPixels_ == toPixels_ && kept.target_ == target.size();
    const bool fresh = !placedAsBefore || filter_ || !kept.box_.contains(wanted);
    if (fresh) {
        // One that has outgrown its layer is likely to grow on, so it is given as much room again.
        const double room = placedAsBefore ? std::ceil(std::max(wanted.width(), wanted.height()) / 2) : 0;
        const Bounds box = target.intersected(wanted.grown(room));
        kept = {};
        kept.texture_ = textures_->blank(roomFor(box));
        kept.box_ = box;
        kept.toPixels_ = toPixels_;
        kept.target_ = target.size();
    }
    lasting(inside(kept.texture_, kept.box_), fresh);

    // Both on a layer of their own, which starts as a copy of the kept one, so that they too are of one shade.
    Painter faded = *this;
    faded.alpha_ *= alpha;
    const Bounds shown = clip_.intersected(wanted);
    faded.layer(shown, [&](const Painter& inner) {
        inner.showLayer(kept.texture_, kept.box_, shown, -shown.topLeft());
        passing(inner);
    });
}

void Painter::layer(const Bounds& pixels, const Drawing& draw) const {
    const Bounds box = clip_.intersected(roundedOutwards(pixels));
    if (box.empty()) return;
    const TextureRef texture = textures_->blank(roomFor(box));
    draw(inside(texture, box));
    showLayer(texture, box, box, {});
}

Painter Painter::inside(const TextureRef& layer, const Bounds& box) const {
    Painter inner(*textures_, layer->drawing(), Transform::placing(-box.topLeft(), 0, {1, 1}) * toPixels_);
    inner.clip_ = Bounds::at({}, box.size());
    inner.filter_ = filter_;
    return inner;
}

void Painter::showLayer(const TextureRef& layer, const Bounds& box, const Bounds& shown, Vec2 shift) const {
    Painter outer = *this;
    outer.toPixels_ = Transform::placing(shift, 0, {1, 1});
    outer.filter_ = nullptr;
    const Size room = layer->pixelSize();
    const Bounds used{(shown.left - box.left) / room.width, (shown.top - box.top) / room.height,
                      (shown.right - box.left) / room.width, (shown.bottom - box.top) / room.height};
    outer.quad(shown, outer.toPixels_(shown), used, kWhite, outer.materialFor({.frame = layer}));
}

}  // namespace plimble
