/*
 * Turns a picture into a layer that a finger erases. A touch goes through `respondTo` to
 * `scratch`, which clears the pixels on the canvas and the cells of the grid at the same point.
 * `lift` then asks the grid whether little enough is left, and if so ends the touches and fades
 * the group out. The pixels themselves are not measured.
 */
#include "play/scratch/ScratchCover.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kTextWidthShare = 0.8;
constexpr double kBrushScale = 1.5;
constexpr double kLeastStep = 10;
constexpr const char* kScratchSound = "scratchCard";
constexpr Millis kSoundFade = 100ms;

double usualShareLeft(const CoverGrid& grid) {
    constexpr int kCellsOfLargeCover = 5000;
    return grid.count() > kCellsOfLargeCover ? 0.3 : 0.25;
}

Ref<> addInvitation(App& app, const Ref<Group>& parent, double maxWidth, bool plate) {
    const auto invitation = parent->add();
    const auto text =
        ui::newText(app, invitation, app.i10l().getString("scratchText"),
                    {.size = consts::headerFontSize, .color = consts::getHeaderTextColor(), .maxWidth = maxWidth});
    if (plate) utils::createBGForObj(text, invitation)->setColor(consts::getHeaderColor());
    return invitation;
}

}  // namespace

// `grid_` reads the margin from `options_`, so `options_` must stay declared before it.
ScratchCover::ScratchCover(Group& parent, const Ref<>& face, ScratchCoverOptions options)
    : Group(parent),
      options_(std::move(options)),
      grid_(face->localBounds().grown(-options_.margin).size()),
      canvas_(add<Canvas>(face->size())) {
    App& app = App::of(*this);
    canvas_->absorb(face.at(0, 0));
    // Absorbed after the face, so the writing lies on top of it and is rubbed off with it.
    canvas_->absorb(addInvitation(app, this, kTextWidthShare * canvas_->width(), options_.plate));

    brush_ = app.assetLoader().NewImage(this, "brush", {.scale = kBrushScale}).with({.visible = false});
    brush_->setBlend(Blend::Erase);
    setId("cover");
    onTouch([this](const Touch& touch) { return respondTo(touch); });
}

void ScratchCover::promptSoon() {
    after(1s, [this] {
        // One bare cell is enough to keep it silent. A rub that reaches no counted cell, as can
        // happen in a wide margin, does not count as a beginning.
        if (grid_.covered() == grid_.count()) App::of(*this).music().playEventSound("scratchMe");
    });
}

bool ScratchCover::respondTo(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    if (touch.began() && options_.holdsTouch) capture(touch);
    if (touch.over()) {
        // A new touch scratches at once. After that, the finger must move more than `kLeastStep`
        // from the last stamp, which spares needless stamps while it rests.
        lift();
    } else if (touch.began() || !lastPoint_ || point.distanceTo(*lastPoint_) > kLeastStep) {
        scratch(point);
    }
    return true;
}

void ScratchCover::scratch(Vec2 point) {
    lastPoint_ = point;
    grid_.rub(point);
    canvas_->stamp(brush_.at(point));
    // A brush left at the edge would make the group wider than the cover.
    brush_.at(0, 0);

    Music& music = App::of(*this).music();
    // The sound is left to run on while it plays, or each stamp would start it afresh.
    if (!music.isPlaying(kScratchSound)) soundChannel_ = music.playEventSound(kScratchSound);
}

void ScratchCover::lift() {
    Music& music = App::of(*this).music();
    if (music.isPlaying(kScratchSound)) music.fadeEventSound(soundChannel_, kSoundFade);
    // With 1000 cells and a share of 0.25, the cover stays at 250 covered cells and gives way at
    // 249.
    if (grid_.covered() >= grid_.count() * options_.givesWayBelow.value_or(usualShareLeft(grid_))) return;

    // Touches end before the fade, or another lift during that second would give way a second
    // time.
    onTouch(nullptr);
    if (options_.onGivingWay) options_.onGivingWay();
    tween({.alpha = 0, .time = 1s, .onComplete = options_.onGone, .thenRemove = true});
}

}  // namespace plimble
