/*
 * Draws rectangles, rounded rectangles and ellipses with their strokes. Subclasses differ in the
 * corner radii they report: without radii the inside is painted as a plain rectangle, otherwise
 * from triangles. Triangles are kept between frames and rebuilt when the geometry changes, while
 * colours and fill are applied at drawing time.
 */
#include "engine/display/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"

namespace plimble {

Shape::Shape(Group& parent, Size size, Color color) : Node(parent, size) { setColor(color); }

void Shape::setStroke(double width, Color color) {
    setStrokeWidth(width);
    setStrokeColor(color);
}

void Shape::setFill(Fill fill) { change(fill_, fill); }

void Shape::draw(Painter& painter) const {
    const Bounds box = localBounds();
    // The stroke reaches outside the box, so the test for being in view takes a larger one.
    if (box.empty() || !painter.shows(box.grown(strokeWidth_))) return;
    const Tessellation& shape = tessellated(box, 1 / painter.pixelsPerUnit());

    if (shape.radii == Size{}) {
        painter.rectangle(box, color(), fill_);
    } else if (color().a > 0) {
        painter.mesh(shape.inside, color(), fill_, box);
    }
    if (strokeWidth_ > 0) painter.mesh(shape.stroke, strokeColor_);
}

const Shape::Tessellation& Shape::tessellated(const Bounds& box, double pixel) const {
    const Size radii = cornerRadii();
    const auto& last = tessellation_;
    // `pixel` is the size of a screen pixel in local units, so zooming rebuilds the triangles too.
    if (last && last->box == box && last->radii == radii && last->pixel == pixel && last->strokeWidth == strokeWidth_) {
        return *last;
    }
    Tessellation& shape = tessellation_.emplace(box, radii, pixel, strokeWidth_, Mesh{pixel}, Mesh{pixel});
    const auto outline = outlineOf(box, radii, pixel);
    if (radii != Size{}) shape.inside.addFill(outline);
    if (strokeWidth_ > 0) shape.stroke.addStroke(outline, strokeWidth_);
    return shape;
}

Rect::Rect(Group& parent, const Bounds& bounds, Color color) : Shape(parent, bounds.size(), color) {
    setPosition(bounds.center());
}

RoundedRect::RoundedRect(Group& parent, Size size, double cornerRadius, Color color)
    : Shape(parent, size, color), cornerRadius_(cornerRadius) {}

// The radius is capped at half the shorter side: 100 by 40 with a radius of 30 gets 20.
Size RoundedRect::cornerRadii() const {
    if (cornerRadius_ <= 0) return {};
    // In a tighter corner the inner edge of the stroke would cross itself.
    const double radius = std::min({std::max(cornerRadius_, strokeWidth() / 2), width() / 2, height() / 2});
    return {radius, radius};
}

// Local coordinates start at the centre, so an ellipse of 200 by 100 covers (60, 30): hypot(0.6,
// 0.6) is about 0.85.
bool Circle::covers(Vec2 local) const { return std::hypot(2 * local.x / width(), 2 * local.y / height()) <= 1; }

}  // namespace plimble
