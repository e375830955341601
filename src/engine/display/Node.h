#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/Filter.h"
#include "engine/display/Geometry.h"
#include "engine/display/Mask.h"
#include "engine/display/Ref.h"
#include "engine/input/Touch.h"
#include "engine/motion/Owner.h"
#include "engine/motion/Signal.h"

namespace plimble {

class Painter;

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5, 1}, kBottomRight{1, 1};
}  // namespace anchor

/// Several properties to set at once, for `Ref::with`.
struct Pose {
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<double> scale;
    std::optional<double> xScale, yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Color> color;
    std::optional<bool> visible;
    const char* id = nullptr;
};

/// What the driver and the tests are told of an object.
struct Description {
    std::string kind;
    std::string asset;
    std::optional<int> frame;
    std::optional<std::string> text;
    bool whole = false;  ///< Its children are a detail of how it is drawn.
};

/// A display object. It is made by `Group::add`, held by its parent, and reached through `Ref` handles.
///
/// Removing it detaches it, drops its listeners, body, timers and tweens, and marks it dead: whatever is done to it
/// afterwards does nothing. Its memory stays until the current event is over and the last handle has gone.
class Node : public Owner {
public:
    /// A listener returns true to consume the event, false to pass it on to the parents and to what lies below.
    using TouchListener = std::function<bool(const Touch&)>;
    using TapListener = std::function<bool(const Tap&)>;

    /// A dead object, which is what an empty handle stands for.
    Node();
    ~Node() override;

    bool alive() const { return !closed(); }
    void remove();
    /// Calls `action` once the object has been removed, alone or with its parent (children are told first), unless
    /// `owner` has cancelled it or is gone by then: so that a list that holds the object can forget it.
    Task whenRemoved(Owner& owner, Callback action);
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    // Placement, in the parent's coordinates.
    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position) { change(position_, position); }
    void setX(double x) { change(position_.x, x); }
    void setY(double y) { change(position_.y, y); }
    void moveBy(Vec2 offset) { setPosition(position_ + offset); }
    /// In degrees, clockwise, never wrapped.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }
    /// A negative scale mirrors.
    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { change(scale_, {x, y}); }
    void setXScale(double scale) { change(scale_.x, scale); }
    void setYScale(double scale) { change(scale_.y, scale); }
    /// The point of its bounds by which it is placed, turned and scaled: the centre at first. A group or a line is
    /// placed by its origin until it is given an anchor; a group then follows the live bounds of its children.
    void setAnchor(Vec2 anchor) { change(anchor_, std::optional{anchor}); }
    void setPose(const Pose& pose);

    // The size before scaling.
    Size size() const { return localBounds().size(); }
    double width() const { return size().width; }
    double height() const { return size().height; }
    virtual void setSize(Size size) { change(size_, size); }
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }

    // On the screen, upright, with the scales and turns of all its parents.
    Bounds bounds() const { return screenTransform()(localBounds()); }
    double contentWidth() const { return bounds().width(); }
    double contentHeight() const { return bounds().height(); }
    /// Local coordinates start at an object's centre, or a group's origin, whatever the anchor.
    Vec2 toScreen(Vec2 local = {}) const { return screenTransform()(local); }
    Vec2 toLocal(Vec2 onScreen) const { return screenTransform().inverse()(onScreen); }

    // Looks.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// The fill of a shape, line or text; the tint of an image. It does not pass to a group's children.
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }
    Blend blend() const { return blend_; }
    void setBlend(Blend blend);
    /// Shown, and cutting away what lies below it within its parent: its blend is `DestinationIn`.
    bool cuts() const { return blend_ == Blend::DestinationIn && visible_; }
    /// A group's blend and filter pass to those of its children that have none. `{}` takes a filter or a mask away.
    void setFilter(const Filter& filter);
    const Filter* filter() const { return filter_.get(); }
    void setMask(Mask mask);
    const Mask* mask() const { return mask_.get(); }

    /// A name by which collision listeners, tests and the driver know it.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    // Input. There is one listener of each kind; a null one stops listening. A group hears what hits its children.
    void onTouch(TouchListener listener);
    void onTap(TapListener listener);
    /// Listens for taps and consumes them all.
    void whenTapped(Callback action);
    /// Consumes every touch and tap, as a dimmer does.
    void swallowInput();
    bool listens() const { return touchListener_ || tapListener_; }
    /// Lets it take input while invisible or fully transparent.
    void setHitWhenHidden(bool hit) { hitWhenHidden_ = hit; }
    /// Sends the rest of this finger's events here alone, until it lifts or the object or its listener goes.
    void capture(const Touch& touch);
    bool holds(const Touch& touch) const;
    void releaseTouches();

    using Owner::tween;
    /// A tween of this object that nothing else owns. `cancelAll` ends it, and the tweens that others run on it too.
    Task tween(Tween tween) { return Owner::tween(this, std::move(tween)); }

    // For the kinds of object, and for the engine.
    virtual Bounds localBounds() const { return Bounds::around({}, size_); }
    virtual bool covers(Vec2 local) const { return localBounds().contains(local); }
    /// Draws the object itself, in local coordinates; the renderer goes on to a group's children.
    virtual void draw(Painter& /*painter*/) const {}
    virtual Description describe() const { return {.kind = "node"}; }
    virtual const Group* asGroup() const { return nullptr; }
    /// From local coordinates to the parent's.
    Transform transform() const;
    /// The memory that moving, scaling or turning it reads and changes, for a loop over many objects to fetch early.
    std::span<const std::byte> placement() const;
    Transform screenTransform() const;

protected:
    /// Goes on top of `parent` at once, so a constructor can already add children and start tweens.
    explicit Node(Group& parent, Size size = {});
    /// The stage, which has no parent.
    explicit Node(Engine& engine);

    /// The object has just died: the place to let go of textures, callbacks and whatever must end with it.
    virtual void onRemove() {}
    void placeByOrigin() { anchor_.reset(); }
    /// Asks for the screen to be drawn again, unless the object is hidden.
    void invalidate();

    template <class Value>
    void change(Value& field, const std::type_identity_t<Value>& value) {
        if (!alive() || field == value) return;
        field = value;
        invalidate();
    }

private:
    friend class Group;
    friend class Input;
    friend void detail::retain(Node*);
    friend void detail::release(Node*);

    virtual void die();

    // What moving and drawing read comes first, and together: moving reads no further than the turn.
    Vec2 position_;
    Vec2 scale_{1, 1};
    double rotation_ = 0;
    std::optional<Vec2> anchor_ = anchor::kCenter;
    Size size_;
    double alpha_ = 1;
    Color color_;
    Blend blend_ = Blend::Normal;
    bool visible_ = true;
    bool hitWhenHidden_ = false;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Mask> mask_;

    int references_ = 0;
    Group* parent_ = nullptr;
    std::string id_;
    // Shared, so that a listener survives replacing itself.
    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<TapListener> tapListener_;
    std::unique_ptr<Signal<>> removed_;  ///< Made when someone first asks, since few do.
};

}  // namespace plimble
