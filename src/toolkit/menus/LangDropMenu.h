#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/consts/Numbers.h"
#include "engine/display/Group.h"

namespace plimble {

class UiButton;

struct LangDropMenuOptions {
    std::vector<std::string> entries;  ///< Their names, as they are shown.
    int currentIndex = 1;              ///< From 1.
    Vec2 topRight;                     ///< Of the button.
    double scale = 0.7;
    std::string icon;
    double fontSize = consts::buttonFontSize;
    std::function<void(int index)> onSelect;  ///< Also when the current entry is chosen again.
};

/// A button that covers the screen with a grid of choices, such as the languages. The button keeps its label: showing
/// the new choice is up to the caller.
///
///     menu_ = view()->add<LangDropMenu>(LangDropMenuOptions{…});
///
/// Removing it takes the grid away too.
class LangDropMenu : public Group {
public:
    LangDropMenu();
    LangDropMenu(Group& parent, LangDropMenuOptions options);
    ~LangDropMenu() override;

    const Ref<UiButton>& collapseView() const { return collapseView_; }
    /// Empty while the menu is closed.
    const Ref<Group>& expandView() const { return expandView_; }

private:
    void open();
    void choose(int index);
    void addGrid();
    void onRemove() override;

    LangDropMenuOptions options_;
    Ref<UiButton> collapseView_;
    Ref<Group> expandView_;
    bool open_ = false;
};

}  // namespace plimble
