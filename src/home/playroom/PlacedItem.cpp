/*
 * Handles one toy or figure on the lawn: dragging, the show at a tap, and edit mode. Position and
 * scale changes that should last go through setPlacement(), which also writes them to the profile;
 * hops and swells move the picture alone and return to the saved placement. While handle_ is set
 * the item is in edit mode, and drag() and act() do nothing.
 */
#include "home/playroom/PlacedItem.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "home/playroom/ItemMedia.h"
#include "media/Music.h"
#include "toolkit/animation/Geometry.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr Millis kWaitForSecondTap = 300ms;
constexpr std::array kPlainSounds{"pop", "partReturn", "partPick"};

// A vertical hop goes 150 to 250 up, since y grows downwards, with up to 25 of drift sideways. Any
// other move goes up to 250 to either side with little change in height.
Vec2 drawHop(Random& random, ToyMove move) {
    constexpr int kDrift = 25, kShortestJump = 150, kReach = 250;
    if (move == ToyMove::vertical) return {random.draw(-kDrift, kDrift), random.draw(-kReach, -kShortestJump)};
    return {random.draw(-kReach, kReach), random.draw(-kDrift, kDrift)};
}

}  // namespace

PlacedItem::PlacedItem(Group& parent, const SaleItem& item, const Placement& placement, const Bounds& ground)
    : Group(parent), item_(item), ground_(ground) {
    setId(std::string{item.id});
    addPictureOf(item, this);
    // Saves the placement at once, and pulls one that lies off the ground or out of the scale
    // range back in.
    setPlacement({placement.x, placement.y}, placement.scale);
    onTouch([this](const Touch& touch) { return drag(touch); });
    onTap([this](const Tap& tap) { return answer(tap); });
}

void PlacedItem::growFrom(double scale) {
    setScale(scale);
    // The profile already holds the final scale, so cutting this growth short loses nothing.
    motion_ = tween({.scale = placement_.scale});
}

// The one place that changes placement_. It runs for each move of a drag or a resize, so the
// profile is always up to date.
void PlacedItem::setPlacement(Vec2 position, double scale) {
    const Vec2 place = utils::nearestIn(ground_, position);
    placement_ = {place.x, place.y, std::clamp(scale, ResizeHandle::kSmallest, ResizeHandle::kLargest)};
    motion_.cancel();  // or the end of a hop would take it back
    setPosition(place);
    setScale(placement_.scale);

    Character& character = App::of(*this).character();
    item_.category == SaleCategory::Toys ? character.AddToy(id(), placement_) : character.AddPlayer(id(), placement_);
}

bool PlacedItem::drag(const Touch& touch) {
    if (handle_) return true;
    if (touch.began()) {
        releaseTouches();
        capture(touch);
    } else if (touch.moved() && holds(touch)) {
        // The finger's position is turned into lawn coordinates, in which placements are kept, and
        // becomes the item's centre.
        setPlacement(parent()->toLocal(touch.position), placement_.scale);
    }
    return true;
}

bool PlacedItem::answer(const Tap& tap) {
    // The first tap of a double tap comes here too. By the time the wait is over, the second may
    // have opened edit mode, and act() then does nothing.
    if (tap.count == 1) after(kWaitForSecondTap, [this] { act(); });
    if (tap.count == 2) toggleEditMode();
    return true;
}

void PlacedItem::toggleEditMode() {
    // handle_ is emptied before the handle fades, so the item can be dragged again right away.
    if (handle_) return std::exchange(handle_, {})->dismiss();

    const auto resize = [this](double scale) { setPlacement(restPosition(), scale); };
    resize(placement_.scale);  // a slow double tap finds it already on the move
    // The handle is a sibling of the item, not its child, or it would shrink along with it.
    handle_ = parent()->add<ResizeHandle>(resize).at(position());
    // It may well be larger than the item.
    handle_->onTap([this](const Tap& tap) { return answer(tap); });
}

void PlacedItem::act() {
    if (handle_ || motion_.active()) return;
    // Whatever showOff() does, the last step leads back to the resting position.
    motion_ = showOff().tween(this, {.position = restPosition()});

    App& app = App::of(*this);
    if (item_.sound.empty()) app.music().playEventSound(app.random().pick(kPlainSounds));
    playSoundOf(item_, app);
}

Sequence PlacedItem::showOff() {
    constexpr double kSwell = 0.2;
    constexpr Vec2 kOvershoot{12, 12};
    if (item_.move == ToyMove::pop) return utils::scaleTransition(*this, this, placement_.scale, kSwell);
    const Vec2 target = restPosition() + drawHop(App::of(*this).random(), item_.move);
    return utils::moveTransition(*this, this, target, kOvershoot, {.time = 900ms, .sound = ""});
}

}  // namespace plimble
