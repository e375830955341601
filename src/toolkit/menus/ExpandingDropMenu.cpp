/*
 * Shows a button that drops a pinboard with one button for each level. `open` builds the board
 * from `labels_` and slides it down; pressing a level goes to `choose`, which sends the board back
 * up and reports a change. The board hangs on the stage and not in this group, so `onRemove` has
 * to take it away. `open_` holds from an opening to the first choice after it, while `expandView_`
 * may still refer to a board that is sliding out.
 */
#include "toolkit/menus/ExpandingDropMenu.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr double kScale = 0.7;
constexpr double kButtonHeight = consts::buttonHeight * kScale;
// From one button to the next, which leaves a gap of 0.4 of a button's height.
constexpr double kPitch = 1.4 * kButtonHeight;
constexpr double kBoardWidth = 1.2 * consts::buttonWidth * kScale;
// For each level, the board is so much longer than its button needs, and hangs so much higher.
constexpr double kBoardSlack = 16;
constexpr double kOverhang = kButtonHeight / 8;

Ref<UiButton> addButton(const Ref<Group>& parent, std::string label, const char* skin, const char* over,
                        Callback onRelease) {
    return ui::newButton(App::of(*parent), parent,
                         {.skin = skin,
                          .over = over,
                          .text = std::move(label),
                          .scale = kScale,
                          .size = kButtonHeight,
                          .textColor = consts::darkGreenColor,
                          .onRelease = std::move(onRelease)});
}

}  // namespace

ExpandingDropMenu::ExpandingDropMenu() = default;
ExpandingDropMenu::~ExpandingDropMenu() = default;

ExpandingDropMenu::ExpandingDropMenu(Group& parent, ExpandingDropMenuOptions options)
    : Group(parent), options_(std::move(options)) {
    const I10l& i10l = App::of(*this).i10l();
    // `levels` is a span and is read only here, so the caller's array has to last just until the
    // constructor is done. Index 1 stands for `labels_[0]`.
    for (const int level : options_.levels) labels_.push_back(i10l.getListItem("availableLevels", level));

    // `at` throws when `currentIndex` lies outside 1 to the number of levels, which includes an
    // empty list.
    collapseView_ = addButton(this, labels_.at(options_.currentIndex - 1), "buttonTemplateGreen",
                              "buttonTemplateGreenOver", [this] { open(); });
    // A button 200 wide and 100 high is placed 120 to the left of the corner and 70 below it.
    collapseView_.at(options_.topRight + Vec2{-0.6 * collapseView_->width(), 0.7 * collapseView_->height()})
        ->setId("levelMenu");
    // This runs inside the constructor, before the caller has the menu in hand, and without asking
    // `canReset`.
    if (options_.onSelect) options_.onSelect(options_.currentIndex);
}

void ExpandingDropMenu::open() {
    // The board of the last opening may still be sliding away; it is dropped so that there is only
    // one.
    if (expandView_) expandView_->remove();
    expandView_ = engine().stage()->add().with({.anchor = anchor::kBottom});
    const double levels = labels_.size();
    utils::addPinboard(App::of(*this), expandView_, {kBoardWidth, levels * (kPitch + kBoardSlack)})->swallowInput();
    addLevelButtons();

    // A long list is made smaller rather than let run off the screen.
    const double top = options_.topRight.y - levels * kOverhang;
    // The board's own height, or the room below `top` if that is less. A board of 800 with room
    // for 600 is scaled to 0.75.
    const double height = std::min(expandView_->height(), App::of(*this).state().maxContentY - top);
    expandView_.at(collapseView_->x(), top)->setScale(height / expandView_->height());
    // The board is anchored at its bottom edge, so it starts wholly above `top`; moving down by
    // its shown height brings its upper edge there.
    expandView_->tween({.dy = height});
    open_ = true;
}

void ExpandingDropMenu::addLevelButtons() {
    const Ref<Group> column = expandView_->add().with({.anchor = anchor::kCenter});
    for (int index = 1; const std::string& label : labels_) {
        const bool current = index == options_.currentIndex;
        addButton(column, label, current ? consts::ButtonSelectedImageName : consts::ButtonImageName,
                  current ? consts::ButtonSelectedImageName : consts::ButtonOverImageName,
                  [this, index] { choose(index); })
            .at(0, index * kPitch);
        ++index;
    }
}

void ExpandingDropMenu::choose(int index) {
    // Lets one choice through for each opening: presses while the board slides away are ignored.
    if (!std::exchange(open_, false)) return;
    // Stops the opening slide, which would otherwise go on moving the board against the closing
    // one.
    expandView_->cancelAll();
    expandView_->tween({.y = App::of(*this).state().sceneOriginY, .thenRemove = true});
    // The board closes in any case. Choosing the current level, or being refused by `canReset`,
    // leaves the index and the label as they were and reports nothing.
    if (index == options_.currentIndex || (options_.canReset && !options_.canReset())) return;

    options_.currentIndex = index;
    collapseView_->setText(labels_[index - 1]);
    // A copy, as the callback may remove this menu.
    if (const auto onSelect = options_.onSelect) onSelect(index);
}

// Clearing the options lets go of the callbacks and all they captured. It also destroys
// `options_.onSelect`, which is why `choose` calls a copy.
void ExpandingDropMenu::onRemove() {
    if (expandView_) expandView_->remove();
    options_ = {};
}

}  // namespace plimble
