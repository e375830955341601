/*
 * Lays out a board of text on the left, a column of buttons on the right and a sheet of terms
 * below both, with a promotion inside the board when there is one. The buttons come from a table
 * whose rows carry their own condition and action; hidden rows are erased before anything is
 * measured or placed, so the column closes up. The promotion is optional and leaves nothing in the
 * view when no record matches or no button can be made.
 */
#include "home/parents/ParentsHub.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/Phrases.h"
#include "home/parents/Support.h"
#include "remote/RemoteSettings.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Links.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Bounds kBoard = Bounds::at({28, 98}, {540, 476});
constexpr double kBoardMargin = 32;
constexpr Bounds kFirstButton = Bounds::at({kBoard.right + 28, kBoard.top}, {consts::largeButtonWidth, 92});
constexpr double kButtonPitch = 100;
// Has to cover the rows in entries(): the slot of a sixth button would start at 598 and run into
// the terms, whose sheet starts at 600.
constexpr int kMostButtons = 5;
// Reckoned for a full column, so the terms stay put when fewer buttons are shown: 190 plus 4 times
// 100 is 590, against 574 for the board.
constexpr double kColumnBottom = kFirstButton.bottom + (kMostButtons - 1) * kButtonPitch;  // a little below the board's
constexpr double kLabelWidth = 270;                                                        // beside the icon
constexpr Bounds kTermsSheet{kBoard.left, kColumnBottom + 10, kFirstButton.right, kColumnBottom + 56};
constexpr double kTermsScale = 1.15;
constexpr double kMerchOffset = 12;        // right of the board's centre
constexpr double kMerchLift = 32;          // above its bottom edge
constexpr double kMerchTitleShare = 0.34;  // of the board's width

}  // namespace

void ParentsHub::create() {
    addFrame({.titleKey = "parentsPageTitle", .backTo = {}, .loadingOnBack = true, .lowerForDyslexicFont = true});
    addIntroduction();
    addButtons();
    addTerms();
    addMerchPromotion();
}

void ParentsHub::addIntroduction() {
    const Bounds room = kBoard.grown(-kBoardMargin);
    utils::addPinboard(app(), view(), kBoard.size()).at(kBoard.center());
    ui::newText(app(), view(), fillIn(getString("parentIntroDesc"), consts::gameDisplayName),
                {.size = consts::textFontSize + 2,
                 .color = consts::headerTextColor,
                 .maxWidth = room.width(),
                 .maxHeight = room.height(),
                 .wrap = true,
                 .align = Align::Left})
        .at(room.center());
}

void ParentsHub::addMerchPromotion() {
    const AppState& state = app().state();
    // The list of merchandise may be absent, and this test has to precede the search that
    // dereferences it.
    if (!state.merch || !app().consts().allowExternalConnections) return;
    // The first record in list order whose id is among the promos wins; later matches are ignored.
    const auto merch =
        std::ranges::find_if(*state.merch, [&](const MerchRecord& entry) { return state.promos.contains(entry.id); });
    if (merch == state.merch->end()) return;

    // Button and title share a group, so they can be positioned as one, or dropped together if the
    // button fails.
    const Ref<Group> group = view()->add();
    const auto button = app().module<AppsRemoteDataReader>().CreatePromoButton(group, merch->id, 0, 0);
    if (!button) {
        group->remove();
        return;
    }
    // The button's left edge, reckoned from its centre: at 0 with a width of 200 it is -100. The
    // title is anchored by its right side there, so it grows away from the button.
    const double left = button->position().x - button->width() / 2;
    ui::newText(app(), group, getString("merchPromoTitle"),
                {.size = consts::messageTextFontSize - 4,
                 .color = consts::headerTextColor,
                 .maxWidth = kBoard.width() * kMerchTitleShare,
                 .wrap = true})
        .with({.anchor = anchor::kRight})
        .at({left, 0});
    group.with({.anchor = anchor::kBottom}).at({kBoard.center().x + kMerchOffset, kBoard.bottom - kMerchLift});
}

std::vector<ParentsHub::Entry> ParentsHub::entries() {
    const bool online = app().consts().allowExternalConnections;
    // The order here is the order on screen. Without external connections only the settings and
    // the about page remain.
    std::vector<Entry> all{
        {"managePacks", "zap", online && app().state().showPacks, [this] { open(consts::packsPageName); }},
        {"rateus", "rateus", online, [this] { rateTheApp(app()); }},
        {"feedbackPageMailButton", "mail", online, [this] { writeToSupport(app()); }},
        {"settingsHeading", "settings", true, [this] { open(consts::gameSettingsName); }},
        {"aboutHeading", "about", true, [this] { open(consts::aboutName); }},
    };
    std::erase_if(all, [](const Entry& entry) { return !entry.shown; });
    return all;
}

void ParentsHub::open(std::string_view page) {
    // The sign of leaving is shown only when leaveFor() has accepted the move.
    if (leaveFor(page)) showLeaving();
}

void ParentsHub::addButtons() {
    const std::vector<Entry> column = entries();
    double size = consts::buttonFontSize;
    // Each label is fitted from the size the one before it left, so the result suits them all: if
    // the second needs 26, the third is tried from 26, not from the full size.
    for (const Entry& entry : column) {
        size = ui::fittedSize(app(), getString(entry.textKey), {.size = size, .maxWidth = kLabelWidth});
    }

    const ButtonParams look =
        app().consts().isIPad ? ButtonParams{.scale = 0.82, .overlayScale = 0.6, .overlayOffset = -120, .size = size}
                              : ButtonParams{.overlayScale = 0.7, .overlayOffset = -150, .size = size};
    // Centres step down by 100 from 144, giving 144, 244 and so on for as many entries as are
    // shown.
    for (Vec2 place = kFirstButton.center(); const Entry& entry : column) {
        ui::newTextImageButton(app(), view(), entry.textKey, entry.icon, entry.action, look).at(place);
        place.y += kButtonPitch;
    }
}

void ParentsHub::addTerms() {
    addSheet(kTermsSheet);
    const auto clause = utils::createTermsClause(app(), view(), "orlavoTerms").at(kTermsSheet.center());
    // The width is read before scaling. A short clause is enlarged to 1.15 at most, one exactly as
    // wide as the sheet less its margin gets 1, and a longer one shrinks to fit.
    clause->setScale(std::min(kTermsScale, (kTermsSheet.width() - kBoardMargin) / clause->width()));
}

}  // namespace plimble
