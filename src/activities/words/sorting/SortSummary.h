#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activities/words/sorting/SortRules.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {

class App;

/// A picture as the summary shows it again: the game's own tile, its category and its caption.
struct SummaryPicture {
    Ref<Group> tile;
    std::string category;
    std::string name;
    std::function<void()> onTap;  ///< Wobbles it and says its word, if it has one.
};

/// How the summary lays out a set: two panels side by side for two bins, one panel of three rows for three.
struct SummaryLayout {
    struct Panel {
        Bounds bounds;
    };
    std::vector<Panel> panels;
    std::vector<Vec2> labels;  ///< Of each category, where its label's block stands.
    Vec2 button;
    Size buttonSize;
    double labelText = 0;
    /// Where the pictures of each category go, in deal order.
    std::vector<std::vector<Vec2>> places;
    std::vector<double> columnWidths;  ///< Of each category, the room of a caption.
    double captionBelow = 100;         ///< From a picture's centre to its caption's.
};

namespace sortSummaryView {

/// The shade over the scene, made once for a visit, invisible until a summary shows.
Ref<Image> create(App& app, const Ref<Group>& layer);

/// Where everything goes, for `counts[k]` pictures in category k.
SummaryLayout layout(App& app, const std::vector<std::size_t>& counts, bool recycling);

struct ShowParams {
    Ref<Image> shade;
    bool recycling = false;
    const SortSet* set = nullptr;  ///< The labels, in bin order.
    std::function<void(const Ref<>& button)> onMoreSorts;
    std::vector<SummaryPicture> pictures;
    std::vector<std::string> bins;  ///< The keys of the bins, in order.
    std::function<void()> onShown;
};
/// Fades the shade in, then lays the pictures out in their panels, under their labels, with the more-sorts button.
void displayView(App& app, Owner& owner, ShowParams params);

}  // namespace sortSummaryView
}  // namespace plimble
