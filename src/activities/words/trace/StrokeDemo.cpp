/*
 * Moves a picture of a hand along one stroke, lets it rest at the end, then removes the group and
 * calls back. Both ways through the constructor end in finish(), so the caller's chain goes on
 * even when there is nothing to draw.
 */
#include "activities/words/trace/StrokeDemo.h"

#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Antics.h"

namespace plimble {
namespace {

constexpr Size kHandSize{143, 109};
constexpr Vec2 kFingertip{0.1, 0.1};
/// The hand starts this far from the first point, so that the first leg is √8 long.
constexpr Vec2 kLeadIn{2, -2};
constexpr Millis kLinger = 1000ms;

}  // namespace

StrokeDemo::StrokeDemo(Group& parent, Scene& scene, StrokeDemoOptions options)
    : Group(parent), callback_(std::move(options.callback)) {
    App& app = App::of(scene);
    setId("strokeDemo");
    const Vec2 centre = options.position.value_or(app.state().center);
    std::vector<PathPoint> points;
    // With the centre at (512, 384) and scale 0.8, the point (10, -20) becomes (520, 368).
    for (const Vec2 point : options.path) points.push_back({centre + point * options.scale});

    hand_ = app.assetLoader().NewImageRect(app.engine().stage(), "handTrace", kHandSize);
    if (hand_) {
        // The hand is a child of the stage and not of this group, so the scene has to be told to
        // own it.
        scene.own(hand_);
        hand_->setId("handTrace");
        hand_->setAnchor(kFingertip);
        hand_->setAlpha(0);
    }
    if (points.empty() || !hand_) {
        // Keeps roughly the timing of a real demonstration: a delay of 600 ms and a time of 7 ms
        // finish after 1607 ms.
        after(options.delay + options.time + kLinger, [this] { finish(); });
        return;
    }
    hand_->setPosition(points.front().position + kLeadIn);
    utils::setPath(*this, hand_, points, {.constantTime = options.time, .delay = options.delay, .callBack = [this] {
                                              after(kLinger, [this] { finish(); });
                                          }});
}

void StrokeDemo::finish() {
    // Moved into a local first, because remove() may end this object's life and its members with
    // it.
    const Callback callback = std::move(callback_);
    remove();
    if (callback) callback();
}

// The group does not contain the hand, so it must be removed explicitly here.
void StrokeDemo::onRemove() {
    if (hand_) hand_->remove();
    hand_ = {};
    Group::onRemove();
}

}  // namespace plimble
