#include "engine/display/Node.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"

namespace plimble {

void detail::retain(Node* node) {
    if (node) ++node->references_;
}

void detail::release(Node* node) {
    if (node && --node->references_ == 0) delete node;
}

bool detail::isAlive(const Node* node) { return node && node->alive(); }

void detail::throwEmptyHandle() { throw std::logic_error("an empty handle was used"); }

Node::Node() = default;

Node::Node(Engine& engine) : Owner(engine) {}

// The extra reference is the maker's: `Group::add` gives it up once the object is whole.
Node::Node(Group& parent, Size size) : Owner(parent.engine()), size_(size), references_(1) { parent.insert(this); }

Node::~Node() {
    // Only an object whose constructor threw still has a parent here.
    if (parent_) parent_->takeOut(*this);
}

void Node::remove() {
    if (!alive()) return;
    invalidate();
    engine().keepUntilSettled(this);
    if (parent_) parent_->takeOut(*this);
    die();
    // The listeners are let go of as they are told, since they may hold handles to this object.
    if (const auto removed = std::move(removed_)) removed->emit();
}

Task Node::whenRemoved(Owner& owner, Callback action) {
    if (!alive()) return {};
    if (!removed_) removed_ = std::make_unique<Signal<>>();
    return removed_->connect(owner, std::move(action));
}

void Node::die() {
    touchListener_.reset();
    tapListener_.reset();
    mask_.reset();
    close();
    onRemove();
}

void Node::toFront() {
    if (parent_) parent_->insert(this);
}

void Node::toBack() {
    if (parent_) parent_->insert(this, 0);
}

void Node::setPose(const Pose& pose) {
    if (pose.anchor) setAnchor(*pose.anchor);
    if (pose.size) setSize(*pose.size);
    if (pose.scale) setScale(*pose.scale);
    if (pose.xScale) setXScale(*pose.xScale);
    if (pose.yScale) setYScale(*pose.yScale);
    if (pose.rotation) setRotation(*pose.rotation);
    if (pose.alpha) setAlpha(*pose.alpha);
    if (pose.color) setColor(*pose.color);
    if (pose.visible) setVisible(*pose.visible);
    if (pose.id) setId(pose.id);
}

void Node::setAlpha(double alpha) { change(alpha_, std::clamp(alpha, 0.0, 1.0)); }

void Node::setVisible(bool visible) {
    const bool cut = cuts();
    const bool shown = visible_;
    change(visible_, visible);
    // Its own `invalidate` passes over it once it is hidden.
    if (shown && !visible_) engine().invalidate();
    if (parent_) parent_->recount(cut, cuts());
}

void Node::setBlend(Blend blend) {
    const bool cut = cuts();
    change(blend_, blend);
    if (parent_) parent_->recount(cut, cuts());
}

void Node::setFilter(const Filter& filter) {
    if (!alive()) return;
    filter_ = filter.kind == Filter::Kind::None ? nullptr : std::make_unique<Filter>(filter);
    invalidate();
}

void Node::setMask(Mask mask) {
    if (!alive()) return;
    mask_ = mask.texture ? std::make_unique<Mask>(std::move(mask)) : nullptr;
    invalidate();
}

void Node::onTouch(TouchListener listener) {
    if (!listener) releaseTouches();
    touchListener_ = listener && alive() ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

void Node::onTap(TapListener listener) {
    tapListener_ = listener && alive() ? std::make_shared<TapListener>(std::move(listener)) : nullptr;
}

void Node::whenTapped(Callback action) {
    onTap([action = std::move(action)](const Tap&) {
        action();
        return true;
    });
}

void Node::swallowInput() {
    onTouch([](const Touch&) { return true; });
    onTap([](const Tap&) { return true; });
}

void Node::capture(const Touch& touch) {
    if (alive()) engine().input().capture(touch.id, this);
}

bool Node::holds(const Touch& touch) const { return alive() && engine().input().captor(touch.id) == this; }

void Node::releaseTouches() {
    if (alive()) engine().input().release(*this);
}

Transform Node::transform() const {
    Transform placed = Transform::placing(position_, rotation_, scale_);
    if (!anchor_) return placed;
    const Bounds box = localBounds();
    const Vec2 origin = placed(-Vec2{box.left + anchor_->x * box.width(), box.top + anchor_->y * box.height()});
    placed.tx = origin.x;
    placed.ty = origin.y;
    return placed;
}

std::span<const std::byte> Node::placement() const {
    // Moving reads the owner's first fields and then the placement, so the span runs from the start to the last field
    // of the placement. The compiler measures it, and keeps the placement together and within the first cache lines.
    // (The standard leaves offsets in a class with virtual functions to the compiler; ours give them, as for any class
    // without virtual bases.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr std::size_t kStart =
        std::min({offsetof(Node, position_), offsetof(Node, scale_), offsetof(Node, rotation_)});
    constexpr std::size_t kEnd =
        std::max({offsetof(Node, position_) + sizeof(position_), offsetof(Node, scale_) + sizeof(scale_),
                  offsetof(Node, rotation_) + sizeof(rotation_)});
#pragma GCC diagnostic pop
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kMostLines = 3;
    static_assert(kEnd - kStart == sizeof(position_) + sizeof(scale_) + sizeof(rotation_),
                  "what moving changes lies together");
    static_assert(kEnd <= kMostLines * kLine, "what moving reads lies within the first cache lines");
    return std::as_bytes(std::span(this, 1)).first(kEnd);
}

Transform Node::screenTransform() const { return parent_ ? parent_->screenTransform() * transform() : transform(); }

void Node::invalidate() {
    if (alive() && visible_) engine().invalidate();
}

}  // namespace plimble
