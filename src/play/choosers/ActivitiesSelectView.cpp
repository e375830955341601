/*
 * Lists the picture activities as rows that slide in one after another, and turns each on or off
 * in the current `Character` when tapped. The choice is stored with every tap, so leaving has
 * nothing to save. `busy_` holds back taps and the way out until the last row has arrived, and the
 * way out also needs at least one activity to be on.
 */
#include "play/choosers/ActivitiesSelectView.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/widgets/Alerts.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr int kRows = consts::standardPuzzleActivities.size();
constexpr Millis kRowInterval = 80ms;
constexpr Vec2 kOvershoot{12, 0};

}  // namespace

void ActivitiesSelectView::create() {
    const AppState& state = app().state();
    utils::createBG(app(), view());
    const auto back = utils::addBackButton(app(), view(), [this] { goBack(); });
    const auto heading = ui::newText(app(), view(), app().i10l().getString("activitySelectPageHeading"),
                                     {.size = consts::headerFontSize,
                                      .color = consts::getHeaderColor(),
                                      .maxWidth = 0.8 * state.screenW,
                                      .maxHeight = consts::headerFontSize + 8})
                             .at(state.center.x, back->y());

    // The height is shared among the rows and one part more, for the heading. Were there 7 rows on
    // a screen 640 high with a heading of 40, the first row would lie (640 - 40) / 8 = 75 below
    // the heading, and the rows would be 640 / 8 + 4 = 84 apart.
    const double firstY = heading->y() + (state.screenH - heading->height()) / (kRows + 1);
    const double rowHeight = state.screenH / (kRows + 1) + 4;
    for (int index = 0; index < kRows; ++index) {
        const auto row = addRow(index + 1);
        // Starts beyond the left edge of the scene, at the height where the row will stay, so the
        // slide is purely sideways.
        row.at(state.sceneX - row->width(), firstY + index * rowHeight);
        utils::moveTransition(*this, row, {state.center.x, row->y()}, kOvershoot,
                              {.sound = "beep", .firstLeg = {.delay = index * kRowInterval}})
            .call([this, index] { busy_ = index < kRows - 1; });
    }
}

// `position` counts from 1, as the list of names and the `Character` do. Only the array of ids
// counts from 0.
Ref<Group> ActivitiesSelectView::addRow(int position) {
    constexpr double kOverlap = 5;
    constexpr double kTextInset = 24;
    AssetLoader& assets = app().assetLoader();
    Character& child = app().character();
    const Color color = consts::getMenuColor(position);

    const auto row = view()->add().with({.anchor = anchor::kCenter});
    row->setId(consts::standardPuzzleActivities[position - 1]);
    const auto plate =
        assets.NewImage(row, "menuButton", {.scale = 0.5}).with({.anchor = anchor::kLeft, .color = color});
    // Stretches the plate sideways only. This has to come before the text is made, which takes its
    // greatest width from the plate.
    plate->setWidth(1.2 * plate->width());
    const auto box = assets.NewImage(row, "rectButton3", {.scale = 0.65}).with({.color = color});
    // The plate hangs from its left edge, which is tucked 5 under the right edge of the box. For a
    // box 60 wide around 0, the plate begins at 25.
    plate->setX(box->width() / 2 - kOverlap);
    ui::newText(app(), row, app().i10l().getListItem("activityNames", position),
                {.size = consts::titleFontSize,
                 .color = consts::getTitleColor(),
                 .maxWidth = plate->width() - 2 * kTextInset,
                 .maxHeight = 0.9 * plate->height()})
        .at(plate->x() + kTextInset, 0)
        .with({.anchor = anchor::kLeft});
    const auto tick = assets.NewImage(row, "vsign").with({.visible = child.GetActivityUserEnableState(position)});

    // Flips the stored state and then reads it back, so the tick shows what the `Character` holds.
    const auto toggle = [&child, position, tick](const Touch&) {
        child.SetActivityUserEnableState(position, !child.GetActivityUserEnableState(position));
        tick->setVisible(child.GetActivityUserEnableState(position));
    };
    followFinger(row, toggle, [this, row] {
        // Gives up the touch while the rows slide in, without the sound of a choice.
        if (busy_) return row->releaseTouches();
        app().music().playEventSound("buttonSelect");
    });
    return row;
}

// The check for an empty choice comes first, so its alert shows even while the rows are sliding
// in. With something chosen, a tap in that time does nothing.
void ActivitiesSelectView::goBack() {
    if (app().character().GetUserEnabledActivities().empty()) {
        const I10l& i10l = app().i10l();
        engine().alerts().show({i10l.getString("noActivitiySelectedTitle"), i10l.getString("noActivitiySelectedText")});
    } else if (!busy_) {
        // Goes back to the scene that was named on the way in, or to the game settings where none
        // was.
        app().navigation().returnTo(params().fromScene.empty() ? consts::gameSettingsName : params().fromScene);
    }
}

}  // namespace plimble
