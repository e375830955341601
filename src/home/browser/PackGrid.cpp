#include "home/browser/PackGrid.h"

#include <algorithm>

#include "app/App.h"
#include "media/Music.h"

namespace plimble {
namespace {

constexpr int kColumns = 4;

double unitOf(const PackGridOptions& options) { return options.area.width() / 6; }

ScrollViewOptions scrollingOf(App& app, const PackGridOptions& options) {
    const int rows = (static_cast<int>(options.packs.size()) + kColumns - 1) / kColumns;
    return {.size = options.area.size(),
            .scrollHeight = (rows + 0.5) * options.rowHeight * unitOf(options),
            .bounces = false,
            .onRelease = [&app, audible = options.audibleSwipe](const Touch& touch) {
                if (touch.travel().length() >= audible) app.music().playEventSound("draw");
            }};
}

}  // namespace

PackGrid::PackGrid(Group& parent, const PackGridOptions& options)
    : ScrollView(parent, scrollingOf(App::of(parent), options)) {
    setPosition(options.area.center());
    const double unit = unitOf(options);
    const double gap = (options.area.width() - kColumns * unit) / (kColumns + 1);
    for (int index = 0; const std::string& pack : options.packs) {
        const int column = index % kColumns;
        const int row = index++ / kColumns;
        // The columns stand right of the middle, which keeps the first clear of the back button.
        cards_.push_back(
            options.addCard(content(), pack, unit)
                .at(gap + (column + 0.5) * (gap + unit), (options.firstRow + row * options.rowHeight) * unit));
    }
}

Ref<PackCard> PackGrid::cardOf(std::string_view pack) const {
    const auto found = std::ranges::find(cards_, pack, [](const Ref<PackCard>& card) { return card->packName(); });
    return found == cards_.end() ? nullptr : *found;
}

}  // namespace plimble
