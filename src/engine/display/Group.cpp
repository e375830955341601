/*
 * Keeps three things in step: the ordered children, their links back to the parent, and the count
 * of those that cut. `insert` and `takeOut` are where a child changes hands, and removing a child
 * comes back through `takeOut`. Bounds are not stored but worked out from the children on request.
 */
#include "engine/display/Group.h"

#include <algorithm>

#include "engine/Engine.h"

namespace plimble {

Group::Group(Group& parent) : Node(parent) { placeByOrigin(); }

Group::Group(Engine& engine) : Node(engine) { placeByOrigin(); }

Group::~Group() { removeChildren(); }

void Group::insert(const Ref<>& child, std::optional<std::size_t> index) {
    const Ref<> moving = child;  // `child` may be the very entry that is taken out
    // Refuses this group itself and its ancestors, which would close a loop in the tree.
    if (!moving || isWithin(*moving)) return;
    if (!alive()) return moving->remove();

    if (moving->parent_) moving->parent_->takeOut(*moving);
    moving->parent_ = this;
    // Counted after the child has left its old place: moving A to 2 in A, B, C gives B, C, A.
    const std::size_t position = std::min(index.value_or(children_.size()), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), moving);
    recount(false, moving->cuts());
    invalidate();
}

// Ends because `Node::remove` calls `takeOut`, which shortens the list.
void Group::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

std::optional<std::size_t> Group::indexOf(const Ref<>& child) const {
    const auto found = std::ranges::find(children_, child);
    if (found == children_.end()) return {};
    return found - children_.begin();
}

void Group::die() {
    // First, so that `onRemove` still finds the children in place.
    Node::die();
    removeChildren();
}

// Erasing drops the group's handle, so the caller must see that the child outlives the call, as
// `insert` does with `moving`.
void Group::takeOut(Node& child) {
    child.parent_ = nullptr;
    recount(child.cuts(), false);
    // From the back, where new objects are made and whence most are moved on.
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](auto& each) { return each.get() == &child; });
    // The `base()` of a reverse iterator lies one past its element, hence the step.
    children_.erase(std::next(found).base());
}

bool Group::isWithin(const Node& other) const { return this == &other || (parent() && parent()->isWithin(other)); }

void Group::setSize(Size wanted) {
    const Size own = size();
    if (own.width > 0 && wanted.width != own.width) setXScale(wanted.width / own.width);
    if (own.height > 0 && wanted.height != own.height) setYScale(wanted.height / own.height);
}

Bounds Group::localBounds() const { return childBounds().value_or(Bounds{}); }

std::optional<Bounds> Group::childBounds() const {
    std::optional<Bounds> all;
    for (const Ref<>& child : children_) {
        const Bounds own = child->localBounds();
        // An empty group would otherwise count as a dot at its position and stretch the bounds to
        // there.
        if (child->asGroup() && own == Bounds{}) continue;
        const Bounds placed = child->transform()(own);
        all = all ? all->united(placed) : placed;
    }
    return all;
}

Container::Container(Group& parent, Size size) : Group(parent) {
    setAnchor(anchor::kCenter);
    Node::setSize(size);
}

}  // namespace plimble
