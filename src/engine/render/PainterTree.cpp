// How a painter walks the display tree, and the layers that some of its objects need.

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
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

Bounds rounded(const Bounds& b) {
    return {std::round(b.left), std::round(b.top), std::round(b.right), std::round(b.bottom)};
}

bool cuts(const Ref<>& child) { return child->blend() == Blend::DestinationIn && child->visible(); }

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

    Transform maskToPixels;
    if (node.mask()) {
        maskToPixels = own.toPixels_ * node.mask()->placing();
        own.mask_ = node.mask();
        own.maskToPixels_ = &maskToPixels;
        own.clip_ = clip_.intersected(roundedOutwards(maskToPixels(kUnitSquare)));
        if (own.clip_.empty() || !maskToPixels.invertible()) return;
    }

    if (const Group* group = node.asGroup()) {
        own.group(*group);
    } else {
        node.draw(own);
    }
}

void Painter::group(const Group& group) {
    const std::optional<Bounds> window = group.clip();
    if (window)
        clip_ = clip_.intersected(upright() ? rounded(toPixels_(*window)) : roundedOutwards(toPixels_(*window)));
    if (clip_.empty()) return;

    const bool turnedWindow = window && !upright();
    const bool cut = std::ranges::any_of(group.children(), cuts);
    if (!mask_ && !turnedWindow && !cut) return children(group);

    layer(cut ? toPixels_(group.localBounds()) : clip_, [&](const Painter& inner) {
        inner.children(group);
        if (turnedWindow) inner.keepOnly([&](const Painter& stencil) { stencil.rectangle(*window, kWhite); });
    });
}

void Painter::children(const Group& group) const {
    Painter own = *this;
    group.draw(own);
    for (const Ref<>& child : group.children()) {
        if (cuts(child)) {
            keepOnly([&](const Painter& stencil) { stencil.node(*child); });
        } else {
            node(*child);
        }
    }
}

void Painter::keepOnly(const Drawing& stencil) const {
    // By way of a layer, so that what lies beside the stencil's own triangles is cut away too.
    Painter cutter = *this;
    cutter.blend_ = Blend::DestinationIn;
    cutter.layer(clip_, stencil);
}

void Painter::flattened(const Bounds& where, double alpha, const Drawing& draw) const {
    Painter faded = *this;
    faded.alpha_ *= alpha;
    faded.layer(toPixels_(where).grown(1), draw);
}

void Painter::layer(const Bounds& pixels, const Drawing& draw) const {
    const Bounds box = clip_.intersected(roundedOutwards(pixels));
    if (box.empty()) return;
    const Size room{std::ceil(box.width() / kLayerGrain) * kLayerGrain,
                    std::ceil(box.height() / kLayerGrain) * kLayerGrain};
    const TextureRef texture = textures_->blank(room);

    Painter inner(*textures_, texture->drawing(), Transform::placing(-box.topLeft(), 0, {1, 1}) * toPixels_);
    inner.clip_ = Bounds::at({}, box.size());
    inner.filter_ = filter_;
    draw(inner);

    Painter outer = *this;
    outer.toPixels_ = {};
    outer.filter_ = nullptr;
    const Bounds used{0, 0, box.width() / room.width, box.height() / room.height};
    outer.quad(box, used, kWhite, outer.materialFor({.frame = texture}));
}

}  // namespace plimble
