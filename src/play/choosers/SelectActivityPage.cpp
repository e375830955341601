/*
 * Shows the activities of one type and starts the one that is tapped. The choice is written to the
 * pack manager and the `Character` first, and the game starts only once the curtain has closed
 * over the page.
 */
#include "play/choosers/SelectActivityPage.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "play/choosers/ItemSelectView.h"
#include "play/levels/CornerButton.h"
#include "toolkit/Curtains.h"
#include "toolkit/Furniture.h"
#include "toolkit/HoldOverlay.h"

namespace plimble {
namespace {

constexpr Millis kCurtainTime = 1000ms;
constexpr Millis kPauseBehindCurtain = 400ms;

}  // namespace

void SelectActivityPage::create() {
    // Without a type in the parameters, the page shows the type of the activity that the
    // `Character` has now.
    const std::string& type = params().type.empty() ? app().character().GetActivity().type : params().type;
    if (type == consts::nameOf(ActivityType::Games)) type_ = ActivityType::Games;

    utils::createBG(app(), view());
    ItemSelectView::create(app(), view(), type_, [this](const ActivityEntry& activity) { choose(activity); });
    addCornerBackButton(*this);
    utils::addScenePurchaseOverlay(*this, view());
}

void SelectActivityPage::choose(const ActivityEntry& activity) {
    // Only the first tap counts. The page stays up while the curtain closes, and a second tap
    // would start another sequence.
    if (std::exchange(chosen_, true)) return;
    app().music().playEventSound("buttonSelect");
    // Or `StartGame` would open a level of whichever pack was played last.
    app().packManager().SetCurrentPackName(activity.id);
    app().character().SetActivity(activity.id, consts::nameOf(type_), app().state().currentGameType);
    // `activity` is held by reference until this runs, so it must refer to a lasting entry and not
    // to a temporary.
    after(10ms, [this, &activity] { app().music().playEventSoundOnce(activity.id, "acts"); });

    utils::loadCurtain(*this, view(), {.startOpen = true});
    // `until` waits for the curtain to call `closed`. The pause follows, so the game starts about
    // 1000 + 400 ms after the tap, behind a shut curtain.
    sequence()
        .until([this](Callback closed) { utils::closeCurtain(*this, kCurtainTime, std::move(closed)); })
        .wait(kPauseBehindCurtain)
        .call([this] { app().navigation().StartGame(); });
}

}  // namespace plimble
