#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/display/Node.h"

namespace plimble {

/// A display object made of others, drawn first to last. Derive from it for a thing with behaviour of its own, such as
/// a button: its first constructor argument is the parent, and `parent->add<Button>(…)` makes one.
class Group : public Node {
public:
    Group() = default;
    explicit Group(Group& parent);
    explicit Group(Engine& engine);
    ~Group() override;

    /// Makes an object on top of the children. In a removed group that gives a removed object, which is harmless, or an
    /// empty handle for a kind that cannot be made without a parent.
    template <class Kind = Group, class... Arguments>
    Ref<Kind> add(Arguments&&... arguments) {
        if (!alive()) {
            if constexpr (std::is_default_constructible_v<Kind>) {
                return new Kind();
            } else {
                return {};
            }
        }
        Ref<Kind> made = new Kind(*this, std::forward<Arguments>(arguments)...);
        detail::release(made.get());
        return made;
    }

    /// Moves an object here, on top or to a position from 0. It keeps its local coordinates, listeners and tweens.
    /// What is put into a removed group is removed.
    void insert(const Ref<>& child, std::optional<std::size_t> index = {});
    void removeChildren();
    /// Loop over a copy when the loop inserts or removes.
    const std::vector<Ref<>>& children() const { return children_; }
    std::optional<std::size_t> indexOf(const Ref<>& child) const;
    /// Whether some child `cuts`, which is known without looking at each.
    bool hasCutter() const { return cutters_ > 0; }

    /// A group is as large as its children, so this scales it.
    void setSize(Size size) override;
    Bounds localBounds() const override;
    /// What the children are cut to, if anything.
    virtual std::optional<Bounds> clip() const { return {}; }
    Description describe() const override { return {.kind = "group"}; }
    const Group* asGroup() const final { return this; }

private:
    friend class Node;

    void die() final;
    void takeOut(Node& child);
    bool isWithin(const Node& other) const;
    std::optional<Bounds> childBounds() const;
    void recount(bool cut, bool cutsNow) { cutters_ += static_cast<int>(cutsNow) - static_cast<int>(cut); }

    std::vector<Ref<>> children_;
    int cutters_ = 0;  ///< Of the children that cut.
};

/// A group of a fixed size that shows, and takes input, only inside it. Its origin is its centre.
class Container : public Group {
public:
    Container() = default;
    Container(Group& parent, Size size);

    void setSize(Size size) override { Node::setSize(size); }
    Bounds localBounds() const override { return Node::localBounds(); }
    std::optional<Bounds> clip() const override { return localBounds(); }
    Description describe() const override { return {.kind = "container"}; }
};

}  // namespace plimble
