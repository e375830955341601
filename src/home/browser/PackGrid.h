#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "home/browser/PackCard.h"

namespace plimble {

struct PackGridOptions {
    Bounds area;
    std::vector<std::string> packs;
    // In units, which are the width of a pack's picture.
    double rowHeight = 0;
    double firstRow = 0;  ///< Down to its cards' centres.
    /// A finger that lifts at least so far from where it came down makes a sound.
    double audibleSwipe = 0;
    std::function<Ref<PackCard>(const Ref<Group>& parent, const std::string& pack, double unit)> addCard;
};

/// Pack cards in four columns, on a view that scrolls.
class PackGrid : public ScrollView {
public:
    PackGrid() = default;
    PackGrid(Group& parent, const PackGridOptions& options);

    /// Empty when that pack is not in this grid.
    Ref<PackCard> cardOf(std::string_view pack) const;
    /// Scrolls there at once.
    void reveal(const Ref<PackCard>& card) { scrollTo(card->y() - height() / 2); }

private:
    std::vector<Ref<PackCard>> cards_;
};

}  // namespace plimble
