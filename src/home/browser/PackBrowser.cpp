#include "home/browser/PackBrowser.h"

#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "toolkit/Furniture.h"
#include "toolkit/HoldOverlay.h"
#include "toolkit/Notices.h"

namespace plimble {
namespace {

Toast noticeOfFailure(const PackEntry& pack, const PackEvent& event) {
    if (event.phase == PackEvent::Phase::Unpacked)
        return {"Download failed", "Failed to unzip pack: ", pack.displayName};
    return {"Download failed", "Could not download pack: " + pack.displayName,
            "Error Code: " + std::to_string(event.status)};
}

}  // namespace

void PackBrowser::build(const std::string& backTarget) {
    page_ = view()->add();
    fill(page_);
    const std::string& from = params().fromScene;
    // A link may have come in the middle of a level, which is over now, or on a browser.
    const bool isGone = from == consts::HostSceneName || from == consts::packsPageName || from == name();
    const std::string target = isGone ? "" : from.empty() ? backTarget : from;
    utils::addBackButton(app(), view(), [this, target] { goBackTo(target); });
    utils::addScenePurchaseOverlay(*this, view());
}

void PackBrowser::onDeviceSizeChange() {
    // The old page goes last, so that its pictures need not be loaded again.
    const Ref<Group> old = std::exchange(page_, view()->add());
    page_->toBack();
    fill(page_);
    old->remove();
}

BrowserMode PackBrowser::mode() const {
    return params().fromScene == consts::parentsScreenName ? BrowserMode::Parents : BrowserMode::Kids;
}

PackOffer PackBrowser::offerFor(const std::string& pack, BrowserMode mode) const {
    return offerOf(*app().packManager().findEntry(pack), mode);
}

bool PackBrowser::refuseSecondDownload() {
    if (downloadsInProgress_ > 0) askToWait("Please wait until previous download completes");
    return downloadsInProgress_ > 0;
}

void PackBrowser::askToWait(std::string text) {
    if (!isNotifying) utils::notify(*this, {"Download In Progress", std::move(text)});
}

void PackBrowser::download(const std::string& pack, Owner& announcer) {
    ++downloadsInProgress_;
    if (const Ref<PackCard> card = cardOf(pack)) card->hideControl();
    auto whileHere = guard([this, pack](const PackEvent& event) { follow(pack, event); });
    app().packManager().getRemotePack(pack, announcer, [&app = app(), pack, whileHere](const PackEvent& event) mutable {
        if (event.isError) utils::notify(app, noticeOfFailure(*app.packManager().findEntry(pack), event));
        whileHere(event);
    });
}

void PackBrowser::follow(const std::string& pack, const PackEvent& event) {
    // Turning the screen builds again only the cards in sight, so the pack may have none now; it gets a fresh one.
    const Ref<PackCard> card = cardOf(pack);
    if (card) card->showDownload(event);
    if (!event.isError && !event.completed()) return;
    --downloadsInProgress_;
    if (card) card->refresh();
    if (event.completed()) onDownloaded(pack);
}

void PackBrowser::remove(const std::string& pack) {
    const Outcome removed = app().packManager().removeRemotePackFromDevice(pack);
    utils::notify(*this, removed ? Toast{"Pack Removed", "Pack successfully removed from device"}
                                 : Toast{"Remove Failed", "Reason: " + removed.reason});
    // The pause keeps a double tap from fetching the pack again.
    if (const Ref<PackCard> card = cardOf(pack)) card->hideControl();
    after(500ms, [this, pack] {
        if (const Ref<PackCard> card = cardOf(pack)) card->refresh();
    });
}

}  // namespace plimble
