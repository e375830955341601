/*
 * Shows the catalogue as one grid of button cards per tab, with a tab bar along the bottom. Tabs
 * are numbered from 1, while the lists behind them start at 0. The chosen tab lives in the app
 * state, so it outlasts this screen and other screens can set it beforehand. A press on the bar
 * goes to showTab, which builds a missing grid and hides the others.
 */
#include "home/browser/TabbedBrowser.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "engine/widgets/TabBar.h"
#include "home/browser/ButtonCard.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr const char* kTabListKey = "externalPackTypes";
constexpr double kTabBarHeight = consts::titleFontSize + 4;
constexpr std::size_t kTabs = 4;

// Lists twelve frames: four pieces of the bar, then a normal and a pressed icon for each tab. The
// icons of the tab with index t are frames 4 + 2t and 5 + 2t; for the last tab they start at x 630
// and 730.
ImageSheet tabSheet(App& app) {
    constexpr Size kSheet{840, 160}, kIcon{75, 40};
    std::vector<PackedFrame> frames{{Bounds::at({0, 0}, {80, 104})}};
    for (const int x : {100, 160, 220}) frames.push_back({Bounds::at({x, 0}, {40, 104})});
    for (std::size_t tab = 0; tab < kTabs; ++tab) {
        for (const std::size_t pressed : {0, 100}) frames.push_back({Bounds::at({210 * tab + pressed, 120}, kIcon)});
    }
    return {app.assetLoader().loadTexture(File::resource(consts::controlsDir) / "tabSheet.png"), frames, kSheet};
}

}  // namespace

void TabbedBrowser::create() {
    // The groups are matched against the packs' own group names, so they are read in the default
    // language, whereas the labels on the bar follow the current one. Resizing pads or cuts the
    // list, so that tabs 1 to 4 have an entry.
    groups_ = app().i10l().getList(kTabListKey, I10l::defaultLanguage);
    groups_.resize(kTabs);
    build(consts::MenuScreenName);
}

void TabbedBrowser::fill(const Ref<Group>& page) {
    utils::createBG(app(), page, {.image = "woodBG"});
    gridLayer_ = page->add();
    views_.clear();
    // Must come before addTabBar, which reads lastSelectedTab without checking that it is set.
    showTab(app().state().lastSelectedTab.value_or(1));
    addTabBar(page);
}

void TabbedBrowser::addTabBar(const Ref<Group>& page) {
    const AppState& state = app().state();
    I10l::Texts labels = app().i10l().getList(kTabListKey);
    labels.resize(kTabs);
    const auto onPress = [this](int tab) {
        showTab(tab);
        say(soundNameOf(groups_[tab - 1]));
    };
    page->add<TabBar>(TabBarOptions{.sheet = tabSheet(app()),
                                    .size = {state.screenFullW, kTabBarHeight},
                                    .labels = std::move(labels),
                                    .selected = *state.lastSelectedTab,
                                    .font = app().consts().fontName,
                                    .labelSize = 28,
                                    .onPress = onPress})
        .at(state.center.x, state.maxContentFullY - kTabBarHeight / 2);
}

void TabbedBrowser::showTab(int tab) {
    app().state().lastSelectedTab = tab;
    // A tab outside 1 to 4 makes at() throw.
    if (!views_.contains(tab)) views_[tab] = addGrid(groups_.at(tab - 1));
    for (const auto& [number, grid] : views_) grid->setVisible(number == tab);
}

Ref<PackGrid> TabbedBrowser::addGrid(const std::string& group) {
    const AppState& state = app().state();
    Bounds area = state.safeArea();
    // Keeps the cards clear of the tab bar, as y grows downwards.
    area.bottom -= kTabBarHeight;
    const auto addCard = [this](const Ref<Group>& parent, const std::string& pack, double unit) {
        return parent->add<ButtonCard>(CardParams{pack, mode(), unit, [this, pack] { takeUp(pack); }});
    };
    return gridLayer_->add<PackGrid>(PackGridOptions{.area = area,
                                                     .packs = packsOfGroup(state.packs, &PackEntry::pack_group, group),
                                                     .rowHeight = 2,
                                                     .firstRow = 1.05,
                                                     .addCard = addCard});
}

Ref<PackCard> TabbedBrowser::cardOf(const std::string& pack) const {
    // Only grids already built are searched, so a pack under a tab not yet shown has no card here.
    for (const auto& [tab, grid] : views_) {
        if (const Ref<PackCard> card = grid->cardOf(pack)) return card;
    }
    return {};
}

void TabbedBrowser::takeUp(const std::string& pack) {
    const PackOffer offer = offerFor(pack, mode());
    // A parent may well leave before a download ends, and should still hear if it fails.
    if (offer == PackOffer::Download && !refuseSecondDownload()) download(pack, app());
    if (offer == PackOffer::Delete) remove(pack);
    if (offer == PackOffer::Play) app().packManager().SetCurrentPack(pack, *this);
}

}  // namespace plimble
