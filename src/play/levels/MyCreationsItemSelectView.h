#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/levels/PagedStrip.h"

namespace plimble {

class App;
struct FileType;

/// One thing that the creations grid shows. The caller makes the picture, an image or a group at any size; the grid
/// scales it to the cell and owns it from then on.
struct GridItem {
    Ref<> image;
    std::string id;             ///< The caller's: a creation's, a picture's or a page's.
    bool isPreDefined = false;  ///< Built in: it never has an edit or a trash button.
};

/// What the grid tells its caller. `index` is the item's place in the grid at that moment, from 1; the id is the
/// surer guide, for the places move up while an erased item vanishes.
using GridCallback = std::function<void(const std::string& id, int index)>;

struct CreationsGridParams {
    const FileType* fileType = nullptr;  ///< Its thumbnail size is the cell, and its actions give the buttons.
    Ref<Group> parent;                   ///< Lies at the origin; it takes the strip, the swipe band and the dots.
    double x = 0;                        ///< Where the strip's left edge starts, before it slides to page 1.
    double y = 0;                        ///< The strip's vertical centre.
    int rows = 4;
    GridCallback onSelect;  ///< A tap; only the first after the grid is made counts.
    GridCallback onEdit;    ///< Every press of an edit button.
    GridCallback onErase;   ///< When an erased item has vanished.
};

/// A paged strip of thumbnails that fill a column top to bottom, then the next, as many columns to a page as the
/// screen's width holds. A swipe turns the page; a user's item has an edit button on its top left corner and a trash
/// button on its top right, as its file type allows. A trashed item leaves at once, so that a second press on it does
/// nothing, and the later items close up behind it.
///
///     myCreationsItemSelectView::create(app, std::move(items), {.fileType = &types.puzzleThumb, .parent = view(),
///         .x = state.sceneX, .y = state.center.y - 30, .rows = 2, .onSelect = …, .onEdit = …, .onErase = …});
class CreationsGrid : public PagedStrip {
public:
    CreationsGrid() = default;
    CreationsGrid(Group& parent, App& app, std::vector<GridItem> items, CreationsGridParams params);

    /// The item groups in their order; each holds its picture and its buttons, and its id.
    const std::vector<Ref<Group>>& items() const { return cells_; }
    int columnsPerPage() const { return columns_; }
    int itemsPerPage() const { return columns_ * params_.rows; }
    /// What a tap on the item, and a press of its edit and trash buttons, do. An item that has left is ignored.
    void choose(const Ref<Group>& cell);
    void edit(const Ref<Group>& cell);
    void erase(const Ref<Group>& cell);
    /// Ends the vanishing of trashed items now, with their `onErase`, as for a caller that is about to leave.
    void finishErasing();
    /// Takes a tap again, for a caller that could not open what was chosen.
    void allowChoice() { chosen_ = false; }

private:
    static StripLayout layoutFor(App& app, const CreationsGridParams& params, int count);
    Vec2 placeOf(int index) const;
    void addCell(App& app, GridItem item);
    /// From 0; none for an item that has left.
    std::optional<int> indexOf(const Node* cell) const;
    Callback onCell(const std::shared_ptr<const Node*>& cell, void (CreationsGrid::*action)(const Ref<Group>&));

    void vanished(const Node* cell);

    struct Vanishing {
        Ref<Group> cell;
        std::string id;
        int index = 0;
    };

    CreationsGridParams params_;
    std::vector<Vanishing> vanishing_;
    int columns_ = 1;
    double gap_ = 0;
    Vec2 first_;  ///< The centre of the first item.
    std::vector<Ref<Group>> cells_;
    bool chosen_ = false;
};

namespace myCreationsItemSelectView {

/// Puts a new grid into `params.parent`, and slides it to its first page.
Ref<CreationsGrid> create(App& app, std::vector<GridItem> items, CreationsGridParams params);

}  // namespace myCreationsItemSelectView
}  // namespace plimble
