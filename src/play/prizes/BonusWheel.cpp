/*
 * Builds a prize wheel out of a disc, wedges, lamps and a pointer, and turns it once to a stop
 * that is drawn before it moves. A drag on the wheel and a push on the button both end in `spin`,
 * which gets the final angle from `drawStop`, starts the ticking and, when the turn is over, tells
 * the listener the prize. That prize is worked out from the angle by `sliceUnderPointer`, which
 * therefore has to agree with the way `addSlice` lays out the wedges.
 */
#include "play/prizes/BonusWheel.h"

#include <cmath>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "play/prizes/Sticker.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

/// A drag of this length has the strength 1, which is just too little for a spin.
constexpr double kDragUnit = 100;
/// How many degrees the pointer keeps from a line between two slices, so that a child can tell what was won.
constexpr double kClearance = 2;
constexpr double kFirstTickAngle = 50;
constexpr double kTickAngleDrop = 0.25;

// Shares of the radius.
constexpr double kNumberDistance = 0.35;
constexpr double kPrizeDistance = 0.67;

/// Of a wedge's height.
constexpr double kNumberWidth = 0.28;

// Must be even, so that neighbouring lamps still differ where the last one meets the first.
constexpr int kLamps = 24;
constexpr Millis kBlinkTime = 800ms;

}  // namespace

// Slice 0 lies just left of the top, so a clockwise turn brings the slices under the pointer in
// falling order: 0, 7, 6 and so on. With 8 slices, a rotation of 100 has passed int(2.2) = 2 of
// them, which gives slice 6. The last modulo turns 8 back into 0 when none has passed. The
// rotation must not be negative.
int sliceUnderPointer(double rotation, int slices) {
    const auto passed = static_cast<int>(std::fmod(rotation, 360) * slices / 360);
    return (slices - passed) % slices;
}

BonusWheel::BonusWheel(Group& parent, std::vector<PrizeItem> items, double scale, PrizeListener onResult)
    : Group(parent), items_(std::move(items)), onResult_(std::move(onResult)) {
    App& app = App::of(*this);
    const auto disc = app.assetLoader().NewImage(this, "circle1024", {.frame = 2, .scale = scale + 0.02});
    disc->setColor(consts::getColorDarkGrey());
    const double radius = disc->width() / 2;

    wheel_ = add().with({.id = "wheel"});
    for (int slice = 0; slice < slices(); ++slice) addSlice(slice, scale);
    followFinger(
        wheel_,
        [this](const Touch& touch) {
            if (const double strength = touch.travel().length() / kDragUnit; strength > 1) spin(strength);
        },
        [&app] { app.music().playEventSound("buttonSelect"); });

    addRim(radius);
    pointer_ = app.assetLoader().NewImage(this, "arrowRed");
    pointer_->setY(0.25 * pointer_->width() - radius);
    const auto onPush = [this, &app, scale] { spin(app.random().draw(12, 16) * scale); };
    ui::newImageButton(app, this, "spinbutton", onPush, {.scale = 0.5});
}

/// The wedge rises from the slice's x axis, so the first slice ends at the top.
void BonusWheel::addSlice(int slice, double scale) {
    App& app = App::of(*this);
    const auto group = wheel_->add().with({.rotation = slice * sliceAngle() - 90});
    const auto wedge = app.assetLoader().NewImage(group, slices() == 8 ? "slice45" : "slice30", {.scale = scale});
    // Half as many colours as slices, so opposite slices share one and neighbours differ.
    wedge.with({.anchor = anchor::kBottomLeft, .color = consts::colors[slice % (slices() / 2)]});

    // Runs along the wedge's middle line, half a slice back from the x axis. `upright` undoes the
    // group's -90 degrees, so the tops of the pictures point to the rim: with 8 slices, those of
    // slice 0 end up at -90 + 90 - 22.5 = -22.5 degrees.
    const Vec2 outwards = Vec2{wedge->width(), 0}.rotated(-sliceAngle() / 2);
    const Pose upright{.rotation = 90 - sliceAngle() / 2};
    addPictures(group->add().at(outwards * kPrizeDistance).with(upright), prizeOn(slice), wedge->height() / 2);

    const TextParams lettering{.size = consts::titleFontSize + 8 - slices(),
                               .color = consts::getHeaderColor(),
                               .maxWidth = kNumberWidth * wedge->height(),
                               .halo = true};
    ui::newText(app, group, std::to_string(slice + 1), lettering).at(outwards * kNumberDistance).with(upright);
}

void BonusWheel::addPictures(const Ref<Group>& spot, const PrizeItem& prize, double height) {
    App::of(*this).assetLoader().NewImageRect(spot, "wheelSpot", Size{height, height} * 1.3);
    if (prize.id != PrizeKind::Present && prize.id != PrizeKind::Bulb) {
        spot->add<Sticker>(prize.picture, Size{height, height});
        return;
    }
    for (const int side : {-1, 0, 1}) {
        spot->add<Sticker>(prize.picture, Size{height, height} * 0.5)
            .at(Vec2{0, -0.28 * height}.rotated(120 * side))
            .with({.rotation = 30 * side});
    }
}

/// A golden ring of lamps, every other one lit in turn.
void BonusWheel::addRim(double radius) {
    AssetLoader& assets = App::of(*this).assetLoader();
    const auto rim = add();
    for (int quarter = 0; quarter < 4; ++quarter) {
        assets.NewImageRect(rim, "wheelRim", Size{radius, radius} * 1.04)
            .with({.anchor = anchor::kBottomLeft, .rotation = 90 * quarter});
    }
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        const SpriteSequence blink{.frames = {1 + lamp % 2, 2 - lamp % 2}, .time = kBlinkTime};
        assets.NewSprite(rim, "wheelLamp", {blink}).at(Vec2{0.972 * radius, 0}.rotated(360.0 * lamp / kLamps))->play();
    }
}

void BonusWheel::spin(double strength) {
    // The flag never goes back to false, so whichever comes first, drag or push, decides the
    // strength, and the listener hears of one prize only.
    if (std::exchange(isRunning_, true)) return;
    wheel_->onTouch(nullptr);
    const int stop = drawStop(strength);
    const Millis time = App::of(*this).random().draw(4000, 5000) * 1ms;
    // The prize is computed from `stop`, not from the wheel's rotation at the end. `tickAsItTurns`
    // already runs while this sequence is being set up, so the ticks accompany the turn, and the
    // last step has to cancel them.
    sequence()
        .tween(wheel_, {.rotation = stop, .time = time, .ease = Ease::OutCubic})
        .call([this, stop, ticking = tickAsItTurns()] {
            ticking.cancel();
            onResult_(prizeOn(sliceUnderPointer(stop, slices())));
        });
}

// Tries whole degrees until one is clear of the slice lines. With 8 slices, 361 is 1 degree past a
// line and is drawn again, while 363 is accepted. A strength above 1 leaves about twenty or more
// degrees to choose from and a line rules out only five, so the loop comes to an end.
int BonusWheel::drawStop(double strength) const {
    Random& random = App::of(*this).random();
    for (;;) {
        const int stop = random.draw(static_cast<int>(std::ceil(160 * strength)), static_cast<int>(180 * strength));
        if (std::abs(std::remainder(stop, sliceAngle())) > kClearance) return stop;
    }
}

Task BonusWheel::tickAsItTurns() {
    return eachFrame([this, lastTick = wheel_->rotation(), threshold = kFirstTickAngle]() mutable {
        if (wheel_->rotation() - lastTick <= threshold) return;
        lastTick = wheel_->rotation();
        // Ticks follow the angle turned and not the slice lines. After 20 of them the next needs a
        // turn of more than 45 degrees instead of 50.
        threshold -= kTickAngleDrop;
        App::of(*this).music().playEventSound("tick", {.startChannel = Music::treasureStartChannel});
        // At full speed the next tick comes before the 150 ms are over, so the earlier swing must
        // go before a new one starts.
        pointer_->cancelAll();
        pointer_.with({.rotation = -18})->tween({.rotation = 0, .time = 150ms, .ease = Ease::OutQuad});
    });
}

}  // namespace plimble
