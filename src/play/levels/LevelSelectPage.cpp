/*
 * Builds the level-selection page of the current pack. create() reads the pack once for its type
 * and whether it is flex, then lays two layers and a back button over the background. layOut()
 * fills the layers, at the start and after a change of screen size, from the state of that moment.
 * The view comes from the table that LevelSelectViews keeps by pack type, the options from
 * kOptions or, for a flex puzzle, from the slider and the activities button.
 */
#include "play/levels/LevelSelectPage.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "play/levels/PictureViews.h"
#include "toolkit/Furniture.h"
#include "toolkit/menus/OptionRows.h"

namespace plimble {
namespace {

/// A row of options with a setting that decides which levels there are.
struct LevelOptions {
    std::string_view packType;
    Ref<Group> (*create)(App&, const Ref<Group>&, Callback onChange);
    int (*setting)(const AppState&);
};

// Turns a member pointer into a plain function, so that settings of different types fit the one
// `int` signature in the table.
template <auto field>
int valueOf(const AppState& state) {
    return static_cast<int>(state.*field);
}

constexpr LevelOptions kOptions[] = {
    {"Dots", utilsUI::createDotsOptions, valueOf<&AppState::dotsNumSize>},
    {"Maze", utilsUI::createMazeOptions, valueOf<&AppState::mazeSize>},
    {"TraceABC", utilsUI::createTraceABCOptions, valueOf<&AppState::abcOption>},
};

}  // namespace

void LevelSelectPage::create() {
    BackgroundOptions background;
    if (const PackData* pack = app().packManager().GetCurrentPackData()) {
        packType_ = pack->pack_type;
        isFlex_ = pack->isPuzzle() && pack->isFlex();
        if (!pack->bg_image.empty()) background.image = pack->bg_image;
    }
    utils::createBG(app(), view(), background);
    levelsLayer_ = view()->add();
    // Kept apart from the levels, so that an option can rebuild them while its own row, whose
    // callback is running, stays in place.
    optionsLayer_ = view()->add();
    backButton_ = utils::addBackButton(app(), view(), [this] { goBack(); });
    layOut();
}

void LevelSelectPage::onDeviceSizeChange() {
    // In a moment, when the back button has found its new place.
    after(0ms, [this] { layOut(); });
}

void LevelSelectPage::layOut() {
    showLevels();
    optionsLayer_->removeChildren();
    isFlex_ ? addPictureOptions() : addOptions();
}

void LevelSelectPage::showLevels() {
    const auto& views = app().module<LevelSelectViews>().byPackType;
    const auto found = views.find(packType_);
    if (found == views.end()) return;
    const auto& [create, offset] = found->second;
    // The old view goes last, so that the pictures that both show are not read again.
    const auto old =
        std::exchange(levels_, create(app(), {.parent = levelsLayer_, .center = app().state().center + offset}));
    // Empty at the first layout, or when the last factory gave no view.
    if (old) old->remove();
}

void LevelSelectPage::addOptions() {
    const auto* options = std::ranges::find(kOptions, packType_, &LevelOptions::packType);
    if (options == std::end(kOptions)) return;
    currSize_ = options->setting(app().state());
    // `options` points into the static table, so the callback may keep it after this method has
    // returned.
    const auto onChange = [this, options] {
        const int size = options->setting(app().state());
        // Stores the new value and compares it with the one before: a change from 10 to 20
        // rebuilds the levels, a second report of 20 does not.
        if (std::exchange(currSize_, size) != size) showLevels();
    };
    options->create(app(), optionsLayer_, onChange).at(app().state().center.x, backButton_->y());
}

void LevelSelectPage::addPictureOptions() {
    constexpr Vec2 kSliderOffset{24, 12};
    const AppState& state = app().state();
    const auto slider = utilsUI::createPuzzleSizeSlider(app(), optionsLayer_)
                            .at(Vec2{state.maxContentX, backButton_->y()} + kSliderOffset);
    const auto button = utilsUI::createActivitiesButton(app(), optionsLayer_, consts::LevelSelectScreenName);
    // On a narrow screen the slider reaches nearly to the middle.
    button.at(std::min(state.center.x, slider->bounds().left - button->width() / 2), backButton_->y());
}

void LevelSelectPage::goBack() {
    Navigation& navigation = app().navigation();
    const std::string usual = isChosenByZone(app()) ? consts::ZoneSelectScreenName : navigation.getPacksScreenName();
    // The scene that opened this page takes precedence; the usual one serves only when none was
    // named.
    navigation.returnTo(params().fromScene.empty() ? usual : params().fromScene);
}

}  // namespace plimble
