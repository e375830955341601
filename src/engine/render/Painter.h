#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/display/Color.h"
#include "engine/render/Fill.h"

namespace plimble {

class DrawList;
class Group;
class Mesh;
class Node;
class Texture;
class Textures;
struct Filter;
struct Material;
struct Stencil;

/// A picture that an object keeps of itself from one frame to the next, so that it need draw only what it adds to it.
/// See `Painter::flattened`; a new one, or one that is reset, holds nothing.
class KeptLayer {
private:
    friend class Painter;
    std::shared_ptr<Texture> texture_;
    Bounds box_;  ///< What it covers of its target, in whole pixels.
    Transform toPixels_;
    Size target_;
};

/// What `Node::draw` draws with, in the object's local coordinates. It has the object's place, alpha, blend, filter and
/// mask already; the object's colour is for the object to pass. It only records, and so needs no graphics driver.
class Painter {
public:
    using Drawing = std::function<void(const Painter&)>;
    /// Told whether the layer is new, and so empty; otherwise it draws only what the layer lacks.
    using Addition = std::function<void(const Painter&, bool fresh)>;

    /// `toPixels` leads from the coordinates drawn in to the pixels of the list's target.
    Painter(Textures& textures, DrawList& list, const Transform& toPixels);

    /// Stretches a frame over a rectangle. Quads of one texture cost one draw call between them.
    void image(const ImageFrame& frame, const Bounds& where, Color tint = kWhite) const;
    void rectangle(const Bounds& where, Color color, const Fill& fill = {}) const;
    /// The fill's picture, if it has one, is stretched over `box`.
    void mesh(const Mesh& mesh, Color color, const Fill& fill = {}, const Bounds& box = {}) const;
    /// The triangles of a mesh from its vertex `first` up to `end`.
    void meshFrom(const Mesh& mesh, std::size_t first, Color color, std::size_t end = -1) const;
    /// Draws an object and its children, as a child of what is being drawn.
    void node(const Node& node) const;
    /// The same for one that may be hidden.
    void nodeEvenIfHidden(const Node& node) const;
    /// Makes one picture of all that is drawn within `where` and fades that, so that overlaps are no darker. What
    /// `lasting` draws is kept in a layer, and added to in the next frame, for as long as the object stays where it is
    /// on the target and within what the layer covers; what `passing` draws is drawn over it in every frame.
    void flattened(KeptLayer& kept, const Bounds& where, double alpha, const Addition& lasting,
                   const Drawing& passing) const;

    /// A painter for a letter or a particle that has a place of its own within the object.
    Painter placed(const Transform& inner) const;
    void setBlend(Blend blend) { blend_ = blend; }
    /// Shifts what follows by less than a pixel, so that a corner of a text lies on a pixel's corner and it stays
    /// sharp.
    void alignToPixels(Vec2 local);

    /// The pixels to a local unit, along the axis that has more.
    double pixelsPerUnit() const;
    double alpha() const { return alpha_; }
    /// False when nothing within these bounds would be seen.
    bool shows(const Bounds& local) const { return toPixels_(local).overlaps(clip_); }

private:
    bool maskWith(const Stencil& stencil);
    void contents(const Node& node);
    void group(const Group& group);
    void children(const Group& group) const;
    void keepOnly(const Drawing& shape) const;
    void layer(const Bounds& pixels, const Drawing& draw) const;
    /// Draws on a layer that covers `box` of the target.
    Painter inside(const std::shared_ptr<Texture>& layer, const Bounds& box) const;
    /// Shows `shown`, a part of what a layer covers of the target, pixel for pixel, on a target whose pixels are those
    /// of the layer's moved by `shift`.
    void showLayer(const std::shared_ptr<Texture>& layer, const Bounds& box, const Bounds& shown, Vec2 shift) const;
    void triangles(const Mesh& mesh, std::size_t first, std::size_t end, Color color, const Fill& fill,
                   const Bounds& box) const;
    void quad(const Bounds& where, const Bounds& extent, Bounds region, Color color, const Material& material) const;
    Material materialFor(const Fill& fill) const;
    bool fillsTarget(const Bounds& pixels) const;
    bool upright() const;

    Textures* textures_;
    DrawList* list_;
    Transform toPixels_;
    Bounds clip_;  ///< In whole pixels.
    double alpha_ = 1;
    Blend blend_ = Blend::Normal;
    const Filter* filter_ = nullptr;
    const Stencil* mask_ = nullptr;
};

}  // namespace plimble
