#include "activities/words/trace/TraceObject.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/display/Line.h"
#include "engine/display/Sprite.h"
#include "engine/scenes/Scene.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kHiddenScale = 0.01;
constexpr double kWobble = 25;
constexpr Millis kSwing = 1000ms;
/// The figure on a numbered dot moves by about a pixel in this time, so that its wobble is drawn ten times a second.
constexpr Millis kDotWobbleStep = 100ms;
constexpr Millis kShowTime = 300ms, kHideTime = 200ms;
constexpr Millis kStagger = 200ms;
/// How near its start marker a finger has to come down to start a stroke.
constexpr double kStartReach = 30;
/// Of a checkpoint's own width, how near the last one of a stroke a finger has to come to end the stroke.
constexpr double kLastReach = 0.3;
/// In segment lengths, how far from either end of its segment a finger may wander.
constexpr double kStray = 2.6;
/// The shortest segment that straying is measured by, so that a small letter allows as much room as a checkpoint's
/// picture is wide: a finger that follows the line of a letter shown small stays on it.
constexpr double kShortestLeg = 60;
/// A checkpoint whose picture is missing is measured as if it had one of this size.
constexpr double kDotSize = 60;

constexpr const char* kChomper = "pacman";
/// Each checkpoint's showing and hiding, which its own tweens name so that they end without its wobble.
constexpr Tag kShowing = "showing";

}  // namespace

Ref<TraceObject> TraceObject::make(Scene& scene, const Ref<Group>& parent, TraceParams params) {
    if (!params.dots) {
        fmt::print(stderr, "TRACE OBJECT NOT CREATED: You must pass a 'dots' table into your argument when calling "
                           "traceObjects.new()\n");
        return {};
    }
    TraceStrokes dots = *std::move(params.dots);
    params.dots.reset();
    return parent->add<TraceObject>(scene, std::move(params), std::move(dots));
}

TraceObject::TraceObject(Group& parent, Scene& scene, TraceParams params, TraceStrokes dots)
    : Group(parent),
      app_(App::of(scene)),
      scene_(scene),
      params_(std::move(params)),
      dots_(std::move(dots)),
      dotScale_(params_.dotScale.value_or(params_.scale)) {
    // A stroke without checkpoints has nothing to trace.
    std::erase_if(dots_, [](const auto& stroke) { return stroke.empty(); });
    const AppState& state = app_.state();
    const Size size = params_.size.value_or(Size{state.screenFullW, state.screenFullH}) * params_.scale;
    setPosition(params_.position.value_or(state.center));

    canvas_ = add<Rect>(size, params_.canvasColor);
    canvas_->setHitWhenHidden(true);
    canvas_->setId("traceCanvas");
    canvas_->onTouch([this](const Touch& touch) { return onTouch(touch); });
    if (!params_.traceImage.empty()) {
        const Ref<Image> letter = app_.assetLoader().NewImageRect(Ref<Group>{this}, params_.traceImage, size);
        if (letter && params_.hue) letter->setColor(*params_.hue);
    }
    addCheckpoints();
    showStroke(1);
    eachFrame([this] {
        for (const TraceCheckpoint& each : checkpoints_) each.image->setVisible(isActive);
    });
}

void TraceObject::addCheckpoints() {
    AssetLoader& assets = app_.assetLoader();
    const Ref<Group> self{this};
    for (int stroke = 1; stroke <= strokeCount(); ++stroke) {
        for (int dot = 1; dot <= dotsIn(stroke); ++dot) {
            Ref<Image> image;
            if (dot > 1) {
                image = assets.NewImage(self, "dot" + std::to_string(dot - 1));
            } else if (params_.name == kChomper) {
                image = assets.NewSprite(
                    self, kChomper, {{.name = kChomper, .start = 1, .count = 6, .time = 380ms, .loops = kForever}});
                if (image) image.as<Sprite>()->play();
            } else {
                image = assets.NewImage(self, params_.name);
            }
            // A picture that is missing has been reported: the checkpoint still counts, unseen.
            if (!image) image = add<Image>(ImageFrame{}, Size{kDotSize, kDotSize});
            const Vec2 at = dots_[static_cast<std::size_t>(stroke - 1)][static_cast<std::size_t>(dot - 1)].at();
            image->setPosition(at * params_.scale);
            image->setScale(kHiddenScale);
            image->setAlpha(0);
            image->setId("checkpoint" + std::to_string(stroke) + "." + std::to_string(dot));
            wobble(image, dot > 1 ? kDotWobbleStep : Millis{});
            checkpoints_.push_back({image, stroke, dot});
        }
    }
}

void TraceObject::wobble(const Ref<Image>& image, Millis every) {
    const double target = image->rotation() > 0 ? -kWobble : kWobble;
    // It goes on for as long as the dot is there, and so looks the same shown less often.
    const Engine::IdleMotion idle(app_.engine(), true);
    image->tween({.rotation = target,
                  .time = kSwing,
                  .every = every,
                  .ease = Ease::InOutSine,
                  .onComplete = [this, node = image.get(), every] { wobble(Ref<Image>{node}, every); }});
}

void TraceObject::show(const TraceCheckpoint& checkpoint, Millis delay) {
    const Ref<Image>& image = checkpoint.image;
    image->toFront();
    image->setAlpha(0);
    image->setScale(kHiddenScale);
    image->tween(
        {.scale = dotScale_, .alpha = 1, .time = kShowTime, .delay = delay, .ease = Ease::OutBack, .tag = kShowing});
}

void TraceObject::hide(const TraceCheckpoint& checkpoint, Millis delay) {
    const Ref<Image>& image = checkpoint.image;
    image->cancelTagged(kShowing);
    image->tween(
        {.scale = kHiddenScale, .alpha = 0, .time = kHideTime, .delay = delay, .ease = Ease::InBack, .tag = kShowing});
}

void TraceObject::showStroke(int stroke, std::optional<Millis> delay) {
    if (stroke > strokeCount()) return;
    for (const TraceCheckpoint& each : checkpoints_) {
        each.image->cancelTagged(kShowing);
        if (each.strokeNumber == stroke) {
            show(each, delay.value_or(kStagger * each.dotNumber));
        } else {
            hide(each, 0ms);
        }
    }
    for (const TraceCheckpoint& each : checkpoints_) {
        if (each.dotNumber == 1) each.image->toFront();
    }
}

Vec2 TraceObject::checkpointAt(int stroke, int dot) const { return checkpoint(stroke, dot).image->position(); }

const TraceCheckpoint& TraceObject::checkpoint(int stroke, int dot) const {
    int index = dot - 1;
    for (int before = 1; before < stroke; ++before) index += dotsIn(before);
    return checkpoints_[static_cast<std::size_t>(index)];
}

TraceObject::Leg TraceObject::leg() const {
    const bool last = dot_ == dotsIn(stroke_);
    const TraceCheckpoint& cur = checkpoint(stroke_, dot_);
    const TraceCheckpoint& next = last ? cur : checkpoint(stroke_, dot_ + 1);
    const double width = cur.image->width();
    const double length = last ? width : cur.image->position().distanceTo(next.image->position());
    return {&cur, &next, length, last ? kLastReach * width : width, last};
}

bool TraceObject::onTouch(const Touch& touch) {
    if (done() || (tracing_ && touch.id != finger_)) return true;
    const Vec2 point = toLocal(touch.position);
    const Leg current = leg();
    const double toCur = point.distanceTo(current.cur->image->position());
    const double toNext = point.distanceTo(current.next->image->position());
    if (!lastPoint_) lastPoint_ = point;

    if (tracing_ && std::max(toCur, toNext) >= kStray * std::max(current.length, kShortestLeg)) {
        goOffPath();
        return true;
    }
    if (!isActive) {
        if (tracing_) goOffPath();
        return true;
    }
    if (touch.began() && !tracing_) {
        if (toCur < kStartReach) begin(touch, point);
    } else if (touch.moved() && tracing_) {
        if (point.distanceTo(*lastPoint_) > params_.strokeWidth * params_.scale / 4) {
            follow(touch, point);
            if (toNext < current.reach) reach(current, point);
        }
    } else if (touch.over() && tracing_) {
        current.last ? reach(current, point) : goOffPath();
    }
    return true;
}

void TraceObject::begin(const Touch& touch, Vec2 point) {
    makeDragger(touch.position);
    hide(checkpoint(stroke_, dot_), 0ms);
    canvas_->capture(touch);
    finger_ = touch.id;
    tracing_ = true;
    paints_.push_back(add());
    paints_.back()->setId("strokePaint");
    layBlob(point);
    lastPoint_ = point;
}

void TraceObject::follow(const Touch& touch, Vec2 point) {
    if (dragger_) dragger_->setPosition(touch.position);
    if (params_.iteration <= 1)
        paints_.back()->add<Line>(*lastPoint_, point, params_.strokeWidth * params_.scale, params_.paintColor);
    layBlob(point);
    lastPoint_ = point;
}

void TraceObject::reach(const Leg& leg, Vec2 point) {
    hide(*leg.next, 0ms);
    dotReached.emit(leg.next->strokeNumber, leg.next->dotNumber - 1);
    if (!leg.last) {
        dot_ = leg.next->dotNumber;
        return;
    }
    const int stroke = stroke_;
    strokeCompleted.emit(stroke);
    removeDragger();
    tracing_ = false;
    // The finger only has to come near the stroke's end; the paint goes on to it, so that no tip is left bare.
    const Vec2 end = leg.next->image->position();
    if (params_.iteration <= 1 && !paints_.empty() && point.distanceTo(end) <= leg.cur->image->width()) {
        paints_.back()->add<Line>(point, end, params_.strokeWidth * params_.scale, params_.paintColor);
        layBlob(end);
    }
    layBlob(point);
    dot_ = 1;
    ++stroke_;
    canvas_->releaseTouches();
    lastPoint_.reset();
    showStroke(stroke_);
    if (done()) traceCompleted.emit();
}

void TraceObject::goOffPath() {
    offPath.emit();
    removeDragger();
    tracing_ = false;
    if (!paints_.empty()) {
        paints_.back()->remove();
        paints_.pop_back();
    }
    canvas_->releaseTouches();
    lastPoint_.reset();
    dot_ = 1;
    showStroke(stroke_, 0ms);
}

void TraceObject::layBlob(Vec2 point) {
    if (paints_.empty()) return;
    const Ref<Group>& paint = paints_.back();
    if (params_.iteration <= 1) {
        paint->add<Circle>(params_.strokeWidth * params_.scale / 2, params_.paintColor).at(point);
        return;
    }
    Ref<Image> stamp = app_.assetLoader().NewImage(paint, params_.name);
    if (!stamp) return;
    stamp->setPosition(point);
    stamp->setId("stamp");
    players.push_back(stamp);
}

void TraceObject::makeDragger(Vec2 onScreen) {
    removeDragger();
    const Ref<Group>& stage = app_.engine().stage();
    if (params_.name == kChomper) {
        dragger_ = app_.assetLoader().NewSprite(
            stage, kChomper, {{.name = kChomper, .start = 1, .count = 6, .time = 380ms, .loops = kForever}});
        if (dragger_) dragger_.as<Sprite>()->play();
    } else {
        dragger_ = app_.assetLoader().NewImage(stage, params_.name);
    }
    if (!dragger_) return;
    dragger_->setId("dragger");
    dragger_->setPosition(onScreen);
    dragger_->setScale(params_.scale);
    scene_.own(dragger_);
}

void TraceObject::removeDragger() {
    if (dragger_) dragger_->remove();
    dragger_ = {};
}

void TraceObject::onRemove() {
    removeDragger();
    Group::onRemove();
}

}  // namespace plimble
