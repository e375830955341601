/*
 * Turns finger and key events into touches, taps and text for the objects on the stage. Each
 * finger has an entry in `fingers_` while it is down, with its position, whether it has strayed
 * and who captured it. Handlers run inside the engine's dispatch, and a scene change empties that
 * map. `listenersAt` works out who is under a point; `offer` and `deliverTap` then ask them in
 * turn until one consumes the event.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/input/KeyHolder.h"
#include "engine/motion/Clock.h"

namespace plimble {
namespace {

/// Generous, as small fingers roll.
constexpr double kTapSlop = 24;
constexpr Millis kDoubleTapTime = 350ms;

}  // namespace

void Input::fingerDown(int id, Vec2 position) {
    // An id that is still down is ended first, so that its listeners hear `Cancelled` before the
    // new `Began`.
    fingerCancelled(id);
    if (sealed_) return;
    fingers_[id] = {.start = position, .position = position};
    dispatchTouch([&] { deliverTouch(id, Touch::Phase::Began); });
}

void Input::fingerMoved(int id, Vec2 position) {
    if (!isDown(id)) return;
    track(id, position);
    dispatchTouch([&] { deliverTouch(id, Touch::Phase::Moved); });
}

void Input::fingerUp(int id, Vec2 position) {
    if (!isDown(id)) return;
    track(id, position);
    dispatchTouch([&] {
        // Found first, so that the tap cannot land on something that the touch's end has just opened.
        const bool tapped = !fingers_[id].strayed;
        auto targets = tapped ? listenersAt(position) : std::vector<Ref<>>{};
        // `deliverTap` stops at a dead target, so one that listened for touches alone must not
        // stay in the list.
        std::erase_if(targets, [](const Ref<>& target) { return !target->tapListener_; });
        deliverTouch(id, Touch::Phase::Ended);
        if (tapped) deliverTap(position, targets);
    });
    fingers_.erase(id);
}

void Input::fingerCancelled(int id) {
    if (!isDown(id)) return;
    engine_.dispatch([&] { deliverTouch(id, Touch::Phase::Cancelled); });
    fingers_.erase(id);
}

void Input::sceneChanged() {
    ++sceneChanges_;
    fingers_.clear();
}

void Input::dispatchTouch(const Callback& handler) {
    const int changesBefore = sceneChanges_;
    engine_.dispatch(handler);
    // A touch whose handlers changed the scene seals input against new fingers. `fingerCancelled`
    // dispatches directly and does not seal.
    sealed_ = sealed_ || sceneChanges_ != changesBefore;
}

// Takes `begin()` afresh each time, as the entry is erased and a handler may change the map as
// well.
void Input::cancelAllFingers() {
    while (!fingers_.empty()) fingerCancelled(fingers_.begin()->first);
}

void Input::pressKey(Key key) {
    engine_.dispatch([&] { keyHolder() ? keyHolder()->onKey(key) : keyPressed.emit(key); });
}

void Input::type(std::string_view text) {
    engine_.dispatch([&] {
        if (keyHolder()) keyHolder()->onText(text);
    });
}

void Input::compose(std::string_view text, std::size_t caret) {
    engine_.dispatch([&] {
        if (keyHolder()) keyHolder()->onComposition(text, std::min(caret, text.size()));
    });
}

void Input::capture(int finger, Ref<> captor) {
    if (isDown(finger)) fingers_[finger].captor = std::move(captor);
}

void Input::takeOver(int id, Ref<> captor) {
    if (!isDown(id)) return;
    // A copy, since the listeners called below may change the map. They hear `Cancelled` before
    // the new captor gets the finger, and `strayed` then rules out a tap.
    const Finger finger = fingers_[id];
    offer({Touch::Phase::Cancelled, id, finger.position, finger.start},
          finger.captor ? std::vector{finger.captor} : listenersAt(finger.start));
    fingers_[id].strayed = true;
    capture(id, std::move(captor));
}

const Node* Input::captor(int finger) const { return isDown(finger) ? fingers_.at(finger).captor.get() : nullptr; }

void Input::release(const Node& captor) {
    for (auto& [id, finger] : fingers_) {
        if (finger.captor.get() == &captor) finger.captor = nullptr;
    }
}

void Input::releaseAll() {
    for (auto& [id, finger] : fingers_) finger.captor = nullptr;
}

void Input::track(int id, Vec2 position) {
    Finger& finger = fingers_[id];
    finger.position = position;
    // Once strayed, it stays so: a finger that goes 30 away and returns makes no tap, whereas one
    // that goes exactly 24 still does.
    finger.strayed |= position.distanceTo(finger.start) > kTapSlop;
}

void Input::deliverTouch(int id, Touch::Phase phase) {
    const Touch touch{phase, id, fingers_[id].position, fingers_[id].start};
    touched.emit(touch);
    // Read after `touched` is emitted, so that a capture made there counts for this very event.
    const Ref<> captor = fingers_[id].captor;
    offer(touch, captor ? std::vector{captor} : listenersAt(touch.position));
}

void Input::offer(const Touch& touch, const std::vector<Ref<>>& targets) {
    for (const Ref<>& target : targets) {
        const auto listener = target->touchListener_;
        if (listener && (*listener)(touch)) return;
    }
}

void Input::deliverTap(Vec2 position, const std::vector<Ref<>>& targets) {
    const Millis now = engine_.clock().now();
    // Each tap is compared with the one before: three taps 300ms apart in one place count 1, 2, 3,
    // and another 400ms later starts at 1 again.
    const bool repeated = now - lastTapTime_ <= kDoubleTapTime && position.distanceTo(lastTap_.position) <= kTapSlop;
    lastTap_ = {position, repeated ? lastTap_.count + 1 : 1};
    lastTapTime_ = now;
    for (const Ref<>& target : targets) {
        // A popup that the same finger has just closed still shields what it covered.
        if (!target) return;
        const auto listener = target->tapListener_;
        if (listener && (*listener)(lastTap_)) return;
    }
}

std::vector<Ref<>> Input::listenersAt(Vec2 point) const {
    std::vector<Ref<>> parents;
    std::vector<Ref<>> found;
    collectListeners(engine_.stage(), point, parents, found);
    return found;
}

/// `point` is in the coordinates of the node's parent; `parents` are its ancestors that listen, outermost first.
void Input::collectListeners(const Ref<>& node, Vec2 point, std::vector<Ref<>>& parents, std::vector<Ref<>>& found) {
    const Group* group = node->asGroup();
    if ((!node->visible() || node->alpha() == 0) && !node->hitWhenHidden_) return;
    // A leaf adds nothing when neither it nor an ancestor listens, so the work on its transform is
    // spared.
    if (!group && !node->listens() && parents.empty()) return;
    const Transform transform = node->transform();
    // A scale of 0 has no inverse, and so no local point to test.
    if (!transform.invertible()) return;
    const Vec2 local = transform.inverse()(point);
    if (node->mask() && !node->mask()->shows(local)) return;

    if (node->listens()) parents.push_back(node);
    if (group && (!group->clip() || group->clip()->contains(local))) {
        const auto& children = group->children();
        // Backwards, as later children lie on top.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            collectListeners(*child, local, parents, found);
        }
    } else if (!group && node->covers(local)) {
        for (auto listener = parents.rbegin(); listener != parents.rend(); ++listener) {
            // Innermost first, without repeats. If a listening group holds a listening A with a
            // listening B above it and both are hit, the result is B, group, A.
            if (std::ranges::find(found, *listener) == found.end()) found.push_back(*listener);
        }
    }
    // No return may come between the push and this pop, or the siblings would inherit the
    // listener.
    if (node->listens()) parents.pop_back();
}

}  // namespace plimble
