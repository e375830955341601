/*
 * Lays out tabs of equal width over one background, with a single selection bar that moves to the
 * selected tab. The constructor needs the tabs in place before it calls select(), which moves that
 * bar, swaps the icons and recolours the labels. A press selects first and then tells the app.
 */
#include "engine/widgets/TabBar.h"

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/text/Text.h"

namespace plimble {
namespace {

constexpr int kBackgroundFrame = 1;
constexpr BarFrames kSelectionFrames{2, 3, 4};
constexpr int kFirstIconFrame = 5;
constexpr double kLabelMargin = 12;

}  // namespace

TabBar::TabBar(Group& parent, TabBarOptions options) : Group(parent), options_(std::move(options)) {
    setAnchor(anchor::kCenter);
    swallowInput();
    add<Image>(options_.sheet.frame(kBackgroundFrame), options_.size);
    // Without labels there is no tab width to divide out and no selection bar; select() then
    // returns early, as any number is past the end.
    if (options_.labels.empty()) return;

    const Size end = options_.sheet.frame(kSelectionFrames.left).size;
    // Scales the end frame to the bar's height and keeps its proportions: a frame of 30 by 60 in a
    // bar 80 high becomes 40 wide.
    const double endWidth = end.height > 0 ? end.width * options_.size.height / end.height : 0;
    selection_ = add<ThreePartBar>(options_.sheet, kSelectionFrames, Size{endWidth, options_.size.height}, tabWidth());
    for (int index = 0; index < std::ssize(options_.labels); ++index) addTab(index);
    select(options_.selected);
}

double TabBar::tabWidth() const { return options_.size.width / static_cast<double>(options_.labels.size()); }

void TabBar::addTab(int index) {
    const Ref<Group> tab = add().at((index + 0.5) * tabWidth() - options_.size.width / 2, 0);
    tab->add<Rect>(Size{tabWidth(), options_.size.height}, kTransparent);

    // The icon and the label stand side by side, centred together.
    const double iconWidth = options_.iconSize.width;
    const auto label = tab->add<Text>(options_.labels[index], TextStyle{options_.font, options_.labelSize});
    label->shrinkToWidth(tabWidth() - iconWidth - 2 * kLabelMargin);
    // The icon is placed from the label's final width, so the label has to be shrunk first. With
    // an icon 75 wide and a label 60 wide, the label goes to 31.5 and the icon to -36.
    label->setX((iconWidth - kLabelMargin) / 2);
    const auto addIcon = [&](int frame) {
        return tab->add<Image>(options_.sheet.frame(frame), options_.iconSize)
            .at(label->x() - (label->width() + iconWidth) / 2, 0);
    };
    // Icons come in pairs from frame 5 on: the first tab has 5 and 6, the third 9 and 10.
    tabs_.push_back({addIcon(kFirstIconFrame + 2 * index), addIcon(kFirstIconFrame + 2 * index + 1), label});

    tab->onTouch([this, number = index + 1](const Touch& touch) {
        if (!touch.began()) return false;
        select(number);
        if (options_.onPress) options_.onPress(number);
        return true;
    });
}

void TabBar::select(int tab) {
    if (tab < 1 || tab > std::ssize(tabs_)) return;
    options_.selected = tab;
    // The bar's origin is its left edge: in a bar 300 wide with three tabs, the second puts it at
    // 100 - 150 = -50.
    selection_->setX((tab - 1) * tabWidth() - options_.size.width / 2);
    for (int number = 1; const Tab& each : tabs_) {
        const bool chosen = number++ == tab;
        each.idleIcon->setVisible(!chosen);
        each.chosenIcon->setVisible(chosen);
        each.label->setColor(chosen ? options_.selectedLabelColor : options_.labelColor);
    }
}

}  // namespace plimble
