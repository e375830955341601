#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/display/Group.h"

namespace plimble {

class UiButton;

struct ExpandingDropMenuOptions {
    std::span<const int> levels;              ///< Positions in `availableLevels`.
    int currentIndex = 1;                     ///< In `levels`, from 1.
    Vec2 topRight;                            ///< The corner of the screen that it hangs from.
    std::function<bool()> canReset;           ///< False refuses a change of level for now.
    std::function<void(int index)> onSelect;  ///< Also for `currentIndex`, while the menu is being made.
};

/// The level chooser of an activity: a green button that drops a pinboard of levels over the scene.
///
///     menu_ = fgLayer->add<ExpandingDropMenu>(ExpandingDropMenuOptions{…});
///
/// Removing it takes the pinboard away too.
class ExpandingDropMenu : public Group {
public:
    ExpandingDropMenu();
    ExpandingDropMenu(Group& parent, ExpandingDropMenuOptions options);
    ~ExpandingDropMenu() override;

    const Ref<UiButton>& collapseView() const { return collapseView_; }
    /// Empty while the menu is closed.
    const Ref<Group>& expandView() const { return expandView_; }

private:
    void open();
    void choose(int index);
    void addLevelButtons();
    void onRemove() override;

    ExpandingDropMenuOptions options_;
    std::vector<std::string> labels_;
    Ref<UiButton> collapseView_;
    Ref<Group> expandView_;
    bool open_ = false;
};

}  // namespace plimble
