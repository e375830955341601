#pragma once

#include <optional>
#include <vector>

#include "engine/display/Node.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"

namespace plimble {

/// A line through any number of points, in its colour, with round joints. A translucent one is of one shade all along,
/// also where it crosses itself.
///
/// It is placed by its origin, at first its parent's, so until it is moved its points are in the parent's coordinates.
///
/// It keeps its triangles, and the picture of a line that bends, from one frame to the next: a point that is appended
/// costs only its own, so a stroke of thousands of points costs a frame no more than a short one.
class Line : public Node {
public:
    Line() = default;
    Line(Group& parent, std::vector<Vec2> points, double strokeWidth = 1, Color color = kWhite);
    Line(Group& parent, Vec2 from, Vec2 to, double strokeWidth = 1, Color color = kWhite);

    void append(Vec2 point);
    void setPoints(std::vector<Vec2> points);
    const std::vector<Vec2>& points() const { return points_; }
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width) { change(strokeWidth_, width); }
    /// Flat at first.
    void setCap(LineCap cap) { change(cap_, cap); }

    Bounds localBounds() const override { return extent_.grown(strokeWidth_ / 2); }
    bool covers(Vec2 local) const override;
    void draw(Painter& painter) const override;
    Description describe() const override { return {.kind = "line"}; }

protected:
    void onRemove() override { drawn_ = {}; }

private:
    /// What the last frame drew, which the next one adds to.
    struct Drawn {
        std::optional<Mesh> mesh;
        std::size_t points = 0;  ///< That the mesh has.
        double width = 0;
        LineCap cap = LineCap::Flat;
        KeptLayer picture;
        Color color;               ///< Of the picture, at full strength.
        std::size_t vertices = 0;  ///< That the picture has and keeps.
    };

    const Mesh& meshFor(double pixel) const;

    std::vector<Vec2> points_;
    Bounds extent_;  ///< Of the points.
    double strokeWidth_ = 1;
    LineCap cap_ = LineCap::Flat;
    mutable Drawn drawn_;
};

}  // namespace plimble
