#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

/// A point of an outline, with the step that moves the outline one unit outwards there.
struct OutlinePoint {
    Vec2 position;
    Vec2 outward;

    Vec2 grown(double by) const { return position + outward * by; }
};

/// Clockwise around a box whose corners are quarters of an ellipse, with as many points as look round at `pixel`, the
/// size of a pixel in the box's units.
std::vector<OutlinePoint> outlineOf(const Bounds& box, Size cornerRadius, double pixel);

enum class LineCap { Flat, Round };

/// Triangles in an object's local coordinates. Edges are smoothed by a rim, one pixel wide, that fades to nothing.
class Mesh {
public:
    struct Vertex {
        Vec2 position;
        double coverage = 1;
    };

    /// `pixel` is the size of a pixel in local units.
    explicit Mesh(double pixel) : pixel_(pixel) {}

    void addTriangle(Vertex a, Vertex b, Vertex c);
    /// The outline is closed and convex.
    void addFill(std::span<const OutlinePoint> outline);
    /// Half inside the closed outline and half outside.
    void addStroke(std::span<const OutlinePoint> outline, double width);
    /// A polyline of one point so far, which `extendPolyline` lengthens. Its triangles overlap at its round joints.
    void startPolyline(Vec2 point, double width, LineCap cap);
    /// Adds the triangles of a segment from the end of the polyline started last, and of its joint, and caps the new
    /// end in place of the old one. The triangles before them stay as they are.
    void extendPolyline(Vec2 point);

    /// Three to a triangle.
    std::span<const Vertex> vertices() const { return vertices_; }
    /// How many of the vertices are there to stay as the polyline grows: all but those of its end's cap.
    std::size_t lastingVertices() const { return end_ ? end_->capFrom : vertices_.size(); }
    Bounds bounds() const { return bounds_; }
    double pixel() const { return pixel_; }

private:
    /// A line's cross-section: solid out to `core` on either side, and gone at `rim`.
    struct Profile {
        double core;
        double rim;
        double coverage;
    };

    /// Where a polyline may grow from.
    struct PolylineEnd {
        Profile profile;
        LineCap cap;
        Vec2 point;
        Vec2 heading;  ///< Of the last segment; none while the line is a dot.
        std::size_t capFrom;
    };

    Profile profileOf(double width) const;
    void addQuad(Vertex a, Vertex b, Vertex c, Vertex d);
    void addRim(Vec2 a, Vec2 b, Vec2 outerA, Vec2 outerB, double coverage);
    void addRibbon(const OutlinePoint& from, const OutlinePoint& to, const Profile& profile);
    void addWedge(const OutlinePoint& from, double degrees, const Profile& profile);
    void addCap(Vec2 end, Vec2 heading, LineCap cap, const Profile& profile);
    void capEnd();

    double pixel_;
    std::vector<Vertex> vertices_;
    Bounds bounds_;
    std::optional<PolylineEnd> end_;
};

}  // namespace plimble
