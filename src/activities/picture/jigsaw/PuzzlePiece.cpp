/*
 * Carries one piece from its slot to its target under the finger. Construction leaves it shrunk
 * and transparent, and offer() fades it in and starts listening for touches. A touch then runs
 * through pickUp(), follow() and letGo(), which ends in a snap and the callback given to offer(),
 * or in a float back to the slot.
 */
#include "activities/picture/jigsaw/PuzzlePiece.h"

#include <algorithm>
#include <cmath>

#include "app/consts/Numbers.h"
#include "engine/display/Shapes.h"
#include "media/Music.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {
namespace {

constexpr double kSlotSize = 150;
constexpr Millis kQuick = 100ms;
constexpr Color kShadow = Color::gray(0, 0.35);
constexpr double kShadowFall = 3;

}  // namespace

PuzzlePiece::PuzzlePiece(Group& parent, const Ref<Image>& picture, PieceTarget target)
    : Group(parent), target_(std::move(target)), fullSize_(picture->size()) {
    // A small finger that lands in a piece's notch still means that piece.
    add<Rect>(fullSize_, kTransparent);
    insert(picture);
    // The shadow's offset is divided by this scale to undo it: at 0.5 it is 6 inside the piece and
    // 3 outside. In a mirrored piece both signs turn, so the shadow still falls the same way.
    const Vec2 scale = poolScale();
    setPose({.xScale = scale.x, .yScale = scale.y, .alpha = 0, .id = "piece"});

    // Without it a pale piece would be lost on the pool's wood.
    shadow_ =
        add<Image>(picture->imageFrame()).with({.color = kShadow}).at(kShadowFall / scale.x, kShadowFall / scale.y);
    if (picture->mask()) shadow_->setMask(*picture->mask());
    shadow_->toBack();
}

Vec2 PuzzlePiece::poolScale() const {
    // A picture of 300 by 200 gets 0.5, and one of 100 by 100 keeps its size. The target's signs
    // are carried over, so a mirrored piece is mirrored in the pool too.
    const double fit = std::min({kSlotSize / fullSize_.width, kSlotSize / fullSize_.height, 1.0});
    return {std::copysign(fit, target_.scale.x), std::copysign(fit, target_.scale.y)};
}

void PuzzlePiece::offer(const ActivityScene& scene, Vec2 slot, Callback onSnapped) {
    slot_ = slot;
    onSnapped_ = std::move(onSnapped);
    setPosition(slot);
    if (target_.silhouette) target_.silhouette->tween({.alpha = 1});
    tween({.alpha = 1, .onComplete = [this] { inTransition_ = false; }});

    onTouch([this, &scene](const Touch& touch) {
        // The held touch is dealt with before the scene is asked, so a drag under way can still
        // end when the scene has stopped taking touches.
        if (holds(touch) && !touch.began()) {
            touch.over() ? letGo() : follow(touch);
            return true;
        }
        if (!scene.takesTouches()) return false;
        if (touch.began() && !inTransition_) pickUp(touch);
        return true;
    });
}

void PuzzlePiece::pickUp(const Touch& touch) {
    // Stays set until the piece is back in its slot, so it can't be caught on its way there.
    inTransition_ = true;
    capture(touch);
    toFront();
    // Kept apart from the growing below, so that follow() can stop the move alone and the piece
    // still reaches full size.
    reach_ = tween({.position = parent()->toLocal(touch.position), .time = kQuick});
    tween({.xScale = target_.scale.x, .yScale = target_.scale.y, .time = kQuick});
    App::of(*this).music().playEventSound("partPick");
}

void PuzzlePiece::follow(const Touch& touch) {
    reach_.cancel();
    setPosition(parent()->toLocal(touch.position));
}

void PuzzlePiece::letGo() {
    // The reaching and growing may still be running and would pull against the tweens that follow.
    cancelAll();
    const double snapDistance = std::max(fullSize_.width * target_.scale.x / 3, consts::snapRange);
    // The target is in screen coordinates, so the distance is measured there; the tween below
    // needs it in the parent's.
    const bool snaps = toScreen().distanceTo(target_.position) < snapDistance;
    App::of(*this).music().playEventSound(snaps ? "partSnap" : "partReturn");

    if (snaps) {
        onTouch(nullptr);
        shadow_->remove();
        tween({.position = parent()->toLocal(target_.position),
               .xScale = target_.scale.x,
               .yScale = target_.scale.y,
               .time = kQuick,
               .onComplete = std::move(onSnapped_)});
    } else {
        const Vec2 scale = poolScale();
        tween(
            {.position = slot_, .xScale = scale.x, .yScale = scale.y, .onComplete = [this] { inTransition_ = false; }});
    }
}

}  // namespace plimble
