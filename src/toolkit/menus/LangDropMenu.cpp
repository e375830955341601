/*
 * Shows a button that covers the screen with a grid of choices and reports the one pressed. `open`
 * builds a dimmer and the grid in one group above the screen and slides it in; `choose` sends that
 * group back up and has it removed. `open_` lets one choice through for each opening, and
 * `expandView_` blocks a new opening for as long as it holds a panel. The panel hangs on the stage
 * and not in this group, so `onRemove` has to take it away.
 */
#include "toolkit/menus/LangDropMenu.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Engine.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr int kColumns = 3;
// The distance from one button to the next, so 64 across and 24 down are left free between buttons
// at full size.
constexpr Size kCell{consts::buttonWidth + 64, consts::buttonHeight + 24};
constexpr double kMargin = 12;
constexpr double kIconScale = 0.6;
constexpr double kIconOffset = -95;

/// Where the panel is out of sight, above the screen.
double raisedY(const AppState& state) { return -state.screenFullH - kMargin; }

}  // namespace

LangDropMenu::LangDropMenu() = default;
LangDropMenu::~LangDropMenu() = default;

LangDropMenu::LangDropMenu(Group& parent, LangDropMenuOptions options) : Group(parent), options_(std::move(options)) {
    // `at` throws when `currentIndex` lies outside 1 to the number of entries. The icon's scale
    // and offset are multiplied by the button's scale to keep their proportion to it: at 0.7 they
    // are 0.42 and -66.5.
    collapseView_ = ui::newButton(App::of(*this), this,
                                  {.skin = consts::ButtonImageName,
                                   .over = consts::ButtonOverImageName,
                                   .overlay = options_.icon,
                                   .text = options_.entries.at(options_.currentIndex - 1),
                                   .scale = options_.scale,
                                   .overlayScale = kIconScale * options_.scale,
                                   .overlayOffset = kIconOffset * options_.scale,
                                   .size = options_.fontSize,
                                   .textColor = consts::titleColor,
                                   .id = "dropMenu",
                                   .onRelease = [this] { open(); }});
    // Half the button's size is added, to the left and down, so that its corner rather than its
    // middle meets `topRight`: a button of 200 by 80 moves by -100 and 40.
    collapseView_.at(options_.topRight + Vec2{-collapseView_->width(), collapseView_->height()} / 2);
}

void LangDropMenu::open() {
    // Also covers a panel that is still sliding out: a press on the button does nothing until that
    // one is gone.
    if (expandView_) return;
    App& app = App::of(*this);
    // The group starts out of sight, and the dimmer and grid inside it travel along when its `y`
    // goes to 0.
    expandView_ = engine().stage()->add().at(0, raisedY(app.state()));
    utils::addDimmer(app, expandView_)->swallowInput();
    addGrid();
    expandView_->tween({.y = 0});
    open_ = true;
}

void LangDropMenu::addGrid() {
    App& app = App::of(*this);
    const Ref<Group> grid = expandView_->add().with({.anchor = anchor::kCenter}).at(app.state().center);
    for (int place = 0; const std::string& name : options_.entries) {
        // `place` counts from 0 for the layout and `index` from 1 for the caller. The fifth entry
        // has place 4, which gives column 1 and row 1, both counted from 0. The handler captures
        // `index` by value, so each button keeps its own.
        const int index = place + 1;
        ui::newButton(app, grid,
                      {.skin = index == options_.currentIndex ? consts::ButtonOverImageName : consts::ButtonImageName,
                       .over = consts::ButtonOverImageName,
                       .text = name,
                       .size = options_.fontSize,
                       .textColor = consts::headerColor,
                       .font = app.consts().headerFontName,
                       .onRelease = [this, index] { choose(index); }})
            .at(place % kColumns * kCell.width, place / kColumns * kCell.height);
        ++place;
    }
    // The server may add languages: every one must stay within reach.
    grid->setScale(std::min(1.0, (app.state().screenH - 2 * kMargin) / grid->height()));
}

void LangDropMenu::choose(int index) {
    // Further presses while the panel slides away find `open_` false and are ignored.
    if (!std::exchange(open_, false)) return;
    // Ends the slide into view, which may still be running and would pull `y` towards 0.
    expandView_->cancelAll();
    expandView_->tween({.y = raisedY(App::of(*this).state()), .thenRemove = true});
    // Stored before the callback runs; the next opening uses it to mark the current entry.
    options_.currentIndex = index;
    // A copy, as the callback may remove this menu.
    if (const auto onSelect = options_.onSelect) onSelect(index);
}

// Resetting the options frees the callback with all it captured, so `choose` must not run
// `options_.onSelect` in place.
void LangDropMenu::onRemove() {
    if (expandView_) expandView_->remove();
    options_ = {};
}

}  // namespace plimble
