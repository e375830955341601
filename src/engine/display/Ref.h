#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/display/Geometry.h"

namespace plimble {

class Group;
class Node;
struct Pose;

namespace detail {
void retain(Node* node);
void release(Node* node);
bool isAlive(const Node* node);
[[noreturn]] void throwEmptyHandle();
}  // namespace detail

/// A shared handle to a display object; copy it freely, into callbacks too.
///
/// A handle is true while its object is on the display. One to a removed object can still be used, harmlessly. Using
/// an empty one through `->` is a mistake: a debug or sanitizer build stops there with a message; a release build
/// lets it act on a dead object, as if on a removed one, rather than fail in front of a child. (The exception is a
/// class without a default constructor: there an empty handle raises an unhandled error.) Test an optional handle
/// before using it.
template <class T = Node>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : node_(object) { detail::retain(node_); }
    Ref(const Ref& other) : node_(other.node_) { detail::retain(node_); }
    Ref(Ref&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : node_(other.node_) {
        detail::retain(node_);
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~Ref() { detail::release(node_); }

    explicit operator bool() const { return detail::isAlive(node_); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(node_ && "an empty display handle was used: it was never given an object; test it first");
        if (!node_) {
            if constexpr (std::is_default_constructible_v<T>) {
                detail::retain(node_ = new T());
            } else {
                detail::throwEmptyHandle();
            }
        }
        return get();
    }
    T* get() const { return static_cast<T*>(node_); }
    bool operator==(const Ref& other) const { return node_ == other.node_; }

    /// The same object as a more special kind, or an empty handle.
    template <class Kind>
    Ref<Kind> as() const {
        return dynamic_cast<Kind*>(get());
    }

    // These three return the handle, so that an object is made and placed in one expression:
    //     auto sun = NewImage("sun").into(sky).at(900, 80).with({.scale = 0.5});
    template <class Parent>
    Ref into(const Parent& parent) const {
        if (node_) parent->insert(*this);
        return *this;
    }
    Ref at(Vec2 position) const {
        if (node_) get()->setPosition(position);
        return *this;
    }
    Ref at(double x, double y) const { return at({x, y}); }
    Ref with(const Pose& pose) const {
        if (node_) get()->setPose(pose);
        return *this;
    }

private:
    template <class>
    friend class Ref;

    mutable Node* node_ = nullptr;
};

}  // namespace plimble
