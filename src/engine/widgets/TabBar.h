#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ThreePartBar.h"

namespace plimble {

struct TabBarOptions {
    /// Its frames are the background; the left, middle and right of the selection; then each tab's idle and selected
    /// icon.
    ImageSheet sheet;
    Size size;
    Size iconSize{75, 40};

    std::vector<std::string> labels;
    int selected = 1;
    std::string font;
    double labelSize = 24;  ///< A label too long for its tab is made smaller.
    Color labelColor = Color::gray(0.8);
    Color selectedLabelColor = kWhite;

    /// Is given the number of the tab, also when that was the selected one already.
    std::function<void(int tab)> onPress;
};

/// A bar of tabs of equal width, numbered from 1, each with an icon and a label. It is placed by its centre.
class TabBar : public Group {
public:
    TabBar() = default;
    TabBar(Group& parent, TabBarOptions options);

    int selected() const { return options_.selected; }
    /// Tells no listener.
    void select(int tab);

    Description describe() const override { return {.kind = "tabBar", .frame = selected()}; }

private:
    struct Tab {
        Ref<> idleIcon, chosenIcon, label;
    };

    void addTab(int index);
    double tabWidth() const;

    TabBarOptions options_;
    Ref<> selection_;
    std::vector<Tab> tabs_;
};

}  // namespace plimble
