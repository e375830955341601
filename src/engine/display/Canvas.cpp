/*
 * Keeps a texture with its own draw list and shows it as one image. Stamps add to that list and
 * clearing replaces it, so drawings build up from one stamp to the next.
 */
#include "engine/display/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Textures.h"

namespace plimble {

Canvas::Canvas(Group& parent, Size size) : Node(parent, size) {
    // A screen scale of 0.5 still gives one pixel per unit.
    const double density = std::max(1.0, engine().screen().scale());
    surface_ = engine().textures().blank(size * density, density);
    surface_.size = size;
}

void Canvas::stamp(const Ref<>& object) {
    // Removal gives up the surface, so a removed canvas has nothing to draw on.
    if (!alive() || !object) return;
    DrawList& drawing = surface_.texture->drawing();
    const Transform toPixels = Transform::mapping(Bounds::around({}, surface_.size), drawing.bounds());
    Painter(engine().textures(), drawing, toPixels).nodeEvenIfHidden(*object);
    invalidate();
}

void Canvas::absorb(const Ref<>& object) {
    const Ref<> absorbed = object;  // `object` may be its parent's own entry
    stamp(absorbed);
    absorbed->remove();
}

void Canvas::clear(Color color) {
    if (!alive()) return;
    DrawList& drawing = surface_.texture->drawing();
    // What was stamped and not yet drawn would only be covered.
    drawing = DrawList(drawing.target(), color);
    invalidate();
}

void Canvas::draw(Painter& painter) const { painter.image(surface_, localBounds(), color()); }

}  // namespace plimble
