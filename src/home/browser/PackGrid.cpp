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
    loadPicturesInView();
    // The rest follow one in a frame, faster than anyone can scroll to them.
    const auto loadNext = [this, next = std::size_t{0}]() mutable { cards_[next++]->loadPicture(); };
    if (!cards_.empty()) every(0ms, loadNext, static_cast<int>(cards_.size()));
}

void PackGrid::loadPicturesInView() {
    for (const Ref<PackCard>& card : cards_) {
        if (card->bounds().overlaps(bounds())) card->loadPicture();
    }
}

Ref<PackCard> PackGrid::cardOf(std::string_view pack) const {
    const auto found = std::ranges::find(cards_, pack, [](const Ref<PackCard>& card) { return card->packName(); });
    return found == cards_.end() ? nullptr : *found;
}

void PackGrid::reveal(const Ref<PackCard>& card) {
    scrollTo(card->y() - height() / 2);
    loadPicturesInView();
}

}  // namespace plimble
