#pragma once

#include "engine/display/Node.h"
#include "engine/render/ImageSheet.h"

namespace plimble {

/// A surface, transparent at first, that keeps what is drawn or erased on it. Its origin is its centre.
class Canvas : public Node {
public:
    Canvas() = default;
    Canvas(Group& parent, Size size);

    /// Draws an object as it is now, as if it were the canvas's child, whether it is visible or not. The object is left
    /// as it was: keep one hidden brush with `Blend::Erase` and stamp it again and again.
    void stamp(const Ref<>& object);
    /// Stamps an object and removes it.
    void absorb(const Ref<>& object);
    /// Leaves nothing of what was drawn on it, and the colour all over it, which may be translucent.
    void clear(Color color = kTransparent);

    void draw(Painter& painter) const override;
    Description describe() const override { return {.kind = "canvas"}; }

protected:
    void onRemove() override { surface_ = {}; }

private:
    ImageFrame surface_;
};

}  // namespace plimble
