#pragma once

#include <optional>

#include "engine/display/Node.h"
#include "engine/render/Fill.h"
#include "engine/render/Mesh.h"

namespace plimble {

/// A figure filled with its colour, white at first, and outlined if it has a stroke. One that is transparent still
/// takes input, and costs nothing to draw.
class Shape : public Node {
public:
    /// The stroke lies half inside the edge and half outside, and does not count towards the size.
    void setStroke(double width, Color color);
    void setStrokeWidth(double width) { change(strokeWidth_, width); }
    void setStrokeColor(Color color) { change(strokeColor_, color); }
    double strokeWidth() const { return strokeWidth_; }
    Color strokeColor() const { return strokeColor_; }
    /// Fills it with a picture, which its colour tints.
    void setFill(Fill fill);

    void draw(Painter& painter) const override;

protected:
    Shape() = default;
    Shape(Group& parent, Size size, Color color);

    virtual Size cornerRadii() const { return {}; }
    void onRemove() override { fill_ = {}; }

private:
    /// The triangles of the last frame, which serve again while the shape and its size on the screen stay the same.
    struct Tessellation {
        Bounds box;
        Size radii;
        double pixel;
        double strokeWidth;
        Mesh inside;
        Mesh stroke;
    };

    const Tessellation& tessellated(const Bounds& box, double pixel) const;

    Fill fill_;
    double strokeWidth_ = 0;
    Color strokeColor_;
    mutable std::optional<Tessellation> tessellation_;
};

class Rect : public Shape {
public:
    Rect() = default;
    Rect(Group& parent, Size size, Color color = kWhite) : Shape(parent, size, color) {}
    /// Covers `bounds` of its parent.
    Rect(Group& parent, const Bounds& bounds, Color color = kWhite);

    Description describe() const override { return {.kind = "rect"}; }
};

class RoundedRect : public Shape {
public:
    RoundedRect() = default;
    RoundedRect(Group& parent, Size size, double cornerRadius, Color color = kWhite);

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { change(cornerRadius_, radius); }

    Description describe() const override { return {.kind = "roundedRect"}; }

private:
    Size cornerRadii() const override;

    double cornerRadius_ = 0;
};

/// Given another width than height, it is an ellipse.
class Circle : public Shape {
public:
    Circle() = default;
    Circle(Group& parent, double radius, Color color = kWhite) : Shape(parent, {2 * radius, 2 * radius}, color) {}

    double radius() const { return width() / 2; }
    void setRadius(double radius) { setSize({2 * radius, 2 * radius}); }

    bool covers(Vec2 local) const override;
    Description describe() const override { return {.kind = "circle"}; }

private:
    Size cornerRadii() const override { return size() * 0.5; }
};

}  // namespace plimble
