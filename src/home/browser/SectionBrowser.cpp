/*
 * Shows one section's packs as a grid of cards before its attraction, and turns a tap or a link
 * into the step that the pack's state calls for. The section is settled in create, before fill
 * reads it for the backdrop and the grid. Taps and links both end in takeUp, which leads to a
 * download, a deletion, a notice or play. A finished download returns through onDownloaded to
 * play, so the pack opens without another tap.
 */
#include "home/browser/SectionBrowser.h"

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/storage/Storage.h"
#include "home/browser/TappableCard.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Loading.h"
#include "toolkit/Notices.h"

namespace plimble {

void SectionBrowser::create() {
    // This is a reference into the app state, so a section given in the params is remembered for
    // the next opening without one. With neither, Puzzle is shown and nothing is remembered.
    std::string& last = app().state().packPageLastSection;
    if (!params().section.empty()) last = params().section;
    section_ = last.empty() ? PackGroup::Puzzle : last;
    build(consts::NewMenuScreenName);
}

/// A link opens its pack as a child's tap would, also in the parents' area, where a tap deletes.
void SectionBrowser::enter() {
    const auto linked = cardOf(params().pack).as<TappableCard>();
    if (!linked) return;
    grid_->reveal(linked);
    linked->press();
    takeUp(params().pack, offerFor(params().pack, BrowserMode::Kids));
}

void SectionBrowser::fill(const Ref<Group>& page) {
    const AppState& state = app().state();
    addBackdrop(page);
    const auto addCard = [this](const Ref<Group>& parent, const std::string& pack, double unit) {
        // The offer is worked out at the tap, not when the card is built, as a download or a
        // deletion may have changed it since.
        const Callback onChosen = [this, pack] { takeUp(pack, offerFor(pack, mode())); };
        return parent->add<TappableCard>(CardParams{pack, mode(), unit, onChosen});
    };
    grid_ =
        page->add<PackGrid>(PackGridOptions{.area = state.safeArea(),
                                            .packs = packsOfGroup(state.packs, &PackEntry::pack_group_new, section_),
                                            .rowHeight = 1.6,
                                            .firstRow = 0.8,
                                            .audibleSwipe = consts::swipeThresh,
                                            .addCard = addCard});
}

void SectionBrowser::addBackdrop(const Ref<Group>& page) {
    constexpr double kCloseUp = 1.5;
    constexpr double kMargin = 8;
    constexpr Color kHaze = kWhite.withAlpha(0.42);
    const AppState& state = app().state();
    const Bounds screen = state.visible();
    AssetLoader& assets = app().assetLoader();
    // On a screen of 1000 by 600 the hills measure 1500 by 900 and stand on the bottom edge, so
    // 250 is cut off at each side and 300 at the top.
    assets.NewImageRect(page, state.hillsName, screen.size() * kCloseUp)
        .with({.anchor = anchor::kBottom})
        .at(state.center.x, screen.bottom);

    // A link can name a pack that belongs to no part of the park.
    const ImageOptions closeUp{.scale = kCloseUp, .mayBeMissing = section_ == PackGroup::none};
    assets.NewImage(page, "fun_park_" + section_, closeUp).at(state.center);
    // The attraction is as bright as the cards, and without a haze they would be lost in it.
    page->add<Rect>(screen, kHaze);
    // Added after the haze, so the visitor keeps its full colours.
    assets.NewImage(page, "fun_kid_" + section_, closeUp)
        .with({.anchor = anchor::kBottomLeft})
        .at(screen.left + kMargin, screen.bottom - kMargin);
}

void SectionBrowser::takeUp(const std::string& pack, PackOffer offer) {
    switch (offer) {
        case PackOffer::ComingSoon:
        case PackOffer::Download: return requestDownload(pack);
        case PackOffer::Updating: return askToWait("Please wait until download completes");
        case PackOffer::Delete: return remove(pack);
        case PackOffer::Play: return play(pack);
        case PackOffer::Nothing: return;
    }
}

void SectionBrowser::requestDownload(const std::string& pack) {
    if (refuseSecondDownload()) return;
    // The mode is read afresh here: a link is offered as to a child, yet in the parents' area its
    // download is still allowed.
    if (mode() == BrowserMode::Parents || app().state().packDownloadByKid) return download(pack, *this);
    utils::notify(*this, {"Download From Parents Area", "Download is only permitted from the parents area"});
}

void SectionBrowser::play(const std::string& pack) {
    if (!app().packManager().canOpen(pack)) {
        utils::notify(*this, {"Pack Unavailable", "This pack cannot be opened yet"});
        return;
    }
    // Comes after the check above, so that a refused pack leaves the screen in use.
    if (!startLeaving()) return;
    const auto open = [this, pack] {
        utils::showLoading(app(), view());
        app().packManager().SetCurrentPack(pack, *this);
    };
    app().packManager().PreloadPackScene(pack, *this, open, 600ms);
    sayName(pack);
}

void SectionBrowser::sayName(const std::string& pack) {
    const PackManager& packs = app().packManager();
    // A recording among the app's resources goes first: for a pack "farm" that is "acts/farm" with
    // the audio extension. Otherwise the name is spoken from the pack's own folder.
    const bool shipped =
        engine().storage().isFile(File::resource(consts::soundDir) / "acts" / (pack + consts::audioExt));
    app().music().speak(
        app(), {shipped ? SpokenLine::file("acts", pack)
                        : SpokenLine::file(packs.GetPackPath(pack) + "sound", pack, packs.GetPackBaseDirectory(pack))});
}

}  // namespace plimble
