/*
 * Lays out the top row of a running game, from the left the three counts and the strength bar, and
 * at the right the pause button. All of it is placed from the safe area when it is made, and later
 * calls change just the texts, the bar's scale and what is visible.
 */
#include "play/world/HudHeader.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Vec2 kFirstCount{26, 14};
constexpr Vec2 kNext{60, 0};
constexpr Size kIconSize{20, 20};
constexpr double kFontSize = 16;
constexpr double kRightMargin = 10;

}  // namespace

HudHeader::HudHeader(Group& parent, Callback onPauseButton) : Group(parent) {
    App& app = App::of(*this);
    const Bounds safe = app.state().safeArea();
    // Everything on the left steps on from here: with the safe area's corner at 0, the counts
    // start at x = 26, 86 and 146, and the bar at 206.
    const Vec2 start = safe.topLeft() + kFirstCount;
    life_ = addCount("heart", 1, start);
    coins_ = addCount("coin", 2, start + kNext);
    steps_ = addCount("step", 1, start + kNext * 2);

    // Held at its left end, so that scaling it shortens it from the right.
    strength_ = app.assetLoader().NewImage(this, "strength").at(start + kNext * 3).with({.anchor = anchor::kLeft});
    app.assetLoader().NewImage(this, "strengthOver").at(strength_->position()).with({.anchor = anchor::kLeft});

    pauseButton_ = ui::newButton(
        app, this,
        {.skin = "buttonPause", .over = "buttonPauseOver", .id = "pause", .onRelease = std::move(onPauseButton)});
    pauseButton_.at(safe.right - kRightMargin - pauseButton_->width() / 2, start.y);
}

Ref<Text> HudHeader::addCount(const char* icon, int frame, Vec2 place) {
    App& app = App::of(*this);
    // The icon ends 2 units before the place and the text starts at it, so a longer number grows
    // away from its icon.
    app.assetLoader()
        .NewImageRect(this, icon, kIconSize, {.frame = frame})
        .at(place - Vec2{2, 0})
        .with({.anchor = anchor::kRight});
    return ui::newText(app, this, "0", {.size = kFontSize, .color = consts::getHeaderTextColor()})
        .at(place)
        .with({.anchor = anchor::kLeft});
}

void HudHeader::Show(bool shown) {
    if (!alive()) return;
    setVisible(shown);
    // Showing the header during a pause leaves the pause button hidden.
    pauseButton_->setVisible(shown && !App::of(*this).state().pause);
}

void HudHeader::SetStrength(int strength) {
    constexpr double kSliver = 0.01;
    const double share = static_cast<double>(strength) / consts::MAX_STRENGTH;
    // The bar never shrinks to nothing: no strength gives 0.01, and full strength gives 1.01, cut
    // to 1. Values outside the range are held to the same limits.
    strength_->tween({.xScale = std::clamp(share + kSliver, kSliver, 1.0), .time = 300ms});
}

void HudHeader::clearLevelAssets() {
    for (const Ref<Text>& count : {life_, coins_, steps_}) count->setText("0");
    SetStrength(consts::MAX_STRENGTH);
}

}  // namespace plimble
