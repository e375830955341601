/*
 * Builds a card whose whole face answers a tap with a click and a bounce, and then reports the
 * choice through onChosen. The bounce doubles as a lock: while it runs, press refuses, and the tap
 * goes no further.
 */
#include "home/browser/TappableCard.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kInset = 12;
constexpr double kBarHeight = 40;

double stretchOn(const Consts& device) { return device.isIPad ? -0.07 : -0.15; }

}  // namespace

TappableCard::TappableCard(Group& parent, CardParams params)
    : PackCard(parent, std::move(params), stretchOn(App::of(parent).consts())) {
    // A strip 40 high, inset by 12: with the picture's bottom at 200 it runs from 148 to 188.
    progressBox_ = {box_.left + kInset, pictureBox_.bottom - kInset - kBarHeight, box_.right - kInset,
                    pictureBox_.bottom - kInset};
    addName(faceBottom_);
    addAgeBadge(app().consts().isIPad ? 20 : 26);
    refresh();
    whenTapped([this] {
        if (press()) params_.onChosen();
    });
}

bool TappableCard::press() {
    // The bounce takes 150 + 200 + 100 = 450 ms, and ends at y 0 and scale 1, so repeated presses
    // do not shift the face.
    if (bounce_.active()) return false;
    app().music().playEventSound("buttonSelect");
    bounce_ = sequence()
                  .tween(face_, {.y = 10, .scale = 0.9, .time = 150ms, .ease = Ease::OutCubic})
                  .tween(face_, {.y = -5, .scale = 1.05, .time = 200ms, .ease = Ease::OutCubic})
                  .tween(face_, {.y = 0, .scale = 1, .time = 100ms, .ease = Ease::OutCubic});
    return true;
}

/// The mark lies on the corner of the picture, clear of the name.
Ref<> TappableCard::addControl(PackOffer offer) {
    // Other offers get no mark. It is half transparent while children may not download.
    if (offer != PackOffer::Download && offer != PackOffer::Delete) return {};
    return app()
        .assetLoader()
        .NewImage(face_, "download", {.scale = app().consts().isIPad ? 0.45 : 0.6})
        .with({.anchor = anchor::kBottomLeft, .alpha = app().state().packDownloadByKid ? 1 : 0.5})
        .at(box_.left + kInset, pictureBox_.bottom);
}

Color TappableCard::levelBadgeColor() const {
    return entry().status == PackStatus::Available ? consts::getMenuSkyColor() : consts::getTransparentIntroGoColor();
}

}  // namespace plimble
