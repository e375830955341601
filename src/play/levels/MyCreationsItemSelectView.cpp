#include "play/levels/MyCreationsItemSelectView.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/FileTypes.h"
#include "media/Music.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

constexpr double kRowSpacing = 1.4;   ///< From one row's centre to the next, in thumbnail heights.
constexpr double kBandRows = 1.6;     ///< How much taller than the rows the swipe band is, in vertical gaps.
constexpr double kDotHeight = 32;     ///< Of a page dot.
constexpr double kDotsDrop = 4;       ///< Between the strip and its dots, beyond a dot's height.
constexpr double kButtonScale = 0.5;  ///< Of the edit and trash buttons.
constexpr double kButtonRise = 4;     ///< Above the picture's corner.
constexpr Millis kCloseUpDelay = 100ms;
constexpr Millis kCloseUpTime = 300ms;
constexpr Millis kVanishTime = 300ms;
constexpr double kVanishScale = 0.1;

bool allowsEdit(const FileType& type) { return type.actions == FileType::Actions::EraseAndEdit; }
bool allowsErase(const FileType& type) { return type.actions != FileType::Actions::None; }

struct GridLayout {
    int columns = 1;
    double gap = 0;
};

/// As many columns as `screenW` holds at 7/6 of a thumbnail each, spread evenly over it, so that a page is the
/// screen's width and no column of the next one shows at its edge. Where they would stand nearer than a quarter of a
/// thumbnail, which is the room that the buttons on their corners need, one column fewer is shown.
GridLayout columnsFor(double screenWidth, double thumbWidth) {
    const double nearest = thumbWidth / 4;
    int columns = std::max(1, static_cast<int>(std::floor(screenWidth / (thumbWidth * 7 / 6))));
    if (columns > 1 && screenWidth / columns - thumbWidth < nearest) --columns;
    return {columns, screenWidth / columns - thumbWidth};
}

double stripHeight(const FileType& type, int rows) {
    return (rows - 1) * kRowSpacing * type.thumbHeight + type.thumbHeight;
}

}  // namespace

StripLayout CreationsGrid::layoutFor(App& app, const CreationsGridParams& params, int count) {
    const AppState& state = app.state();
    const FileType& type = *params.fileType;
    const int rows = std::max(1, params.rows);
    const auto [columns, gap] = columnsFor(state.screenW, type.thumbWidth);
    const double verticalGap = (state.screenFullH - type.thumbHeight * rows) / (rows + 1);
    return {.band = Bounds::around({state.center.x, params.y}, {state.screenFullW, verticalGap * (rows + kBandRows)}),
            .pageWidth = (type.thumbWidth + gap) * columns,  // the screen's width
            .pageCount = std::max(1, pagesFor(count, rows * columns)),
            .dotsY = params.y + stripHeight(type, rows) / 2 + kDotHeight + kDotsDrop,
            .dotColor = consts::getDarkRedColor(),
            .entryOffset = params.x - (state.sceneX + gap / 2)};
}

CreationsGrid::CreationsGrid(Group& parent, App& app, std::vector<GridItem> items, CreationsGridParams params)
    : PagedStrip(parent, layoutFor(app, params, static_cast<int>(items.size()))), params_(std::move(params)) {
    params_.rows = std::max(1, params_.rows);
    const FileType& type = *params_.fileType;
    const GridLayout layout = columnsFor(app.state().screenW, type.thumbWidth);
    columns_ = layout.columns;
    gap_ = layout.gap;
    first_ = {app.state().sceneX + gap_ / 2 + type.thumbWidth / 2,
              params_.y - stripHeight(type, params_.rows) / 2 + type.thumbHeight / 2};
    for (GridItem& item : items) addCell(app, std::move(item));
}

Vec2 CreationsGrid::placeOf(int index) const {
    const FileType& type = *params_.fileType;
    return first_ + Vec2{(index / params_.rows) * (type.thumbWidth + gap_),
                         (index % params_.rows) * kRowSpacing * type.thumbHeight};
}

void CreationsGrid::addCell(App& app, GridItem item) {
    const FileType& type = *params_.fileType;
    // The cell is known only once the strip has made it, and its listeners with it.
    const auto self = std::make_shared<const Node*>(nullptr);
    Ref<Group> cell =
        PagedStrip::addItem(placeOf(static_cast<int>(cells_.size())), onCell(self, &CreationsGrid::choose));
    *self = cell.get();
    cell->setId(item.id);
    cells_.push_back(cell);

    Size shown{type.thumbWidth, type.thumbHeight};
    if (const Ref<>& image = item.image) {
        cell->insert(image);
        image->setPosition({});
        if (image->width() > 0) image->setScale(type.thumbWidth / image->width());
        shown = {type.thumbWidth, image->height() * image->xScale()};
    }
    if (item.isPreDefined) return;
    const double top = -shown.height / 2 - kButtonRise;
    if (allowsEdit(type)) {
        ui::newImageButton(app, cell, "edit", onCell(self, &CreationsGrid::edit), {.scale = kButtonScale})
            .at(-shown.width / 2, top);
    }
    if (allowsErase(type)) {
        ui::newImageButton(app, cell, "trash", onCell(self, &CreationsGrid::erase), {.scale = kButtonScale})
            .at(shown.width / 2, top);
    }
}

Callback CreationsGrid::onCell(const std::shared_ptr<const Node*>& cell,
                               void (CreationsGrid::*action)(const Ref<Group>&)) {
    return [this, cell, action] {
        if (const std::optional<int> index = indexOf(*cell)) (this->*action)(cells_[*index]);
    };
}

std::optional<int> CreationsGrid::indexOf(const Node* cell) const {
    const auto found =
        std::ranges::find(cells_, cell, [](const Ref<Group>& each) -> const Node* { return each.get(); });
    if (found == cells_.end()) return std::nullopt;
    return static_cast<int>(found - cells_.begin());
}

void CreationsGrid::choose(const Ref<Group>& cell) {
    const std::optional<int> index = indexOf(cell.get());
    if (!index || std::exchange(chosen_, true)) return;
    App::of(*this).music().playEventSound("buttonSelect");
    if (params_.onSelect) params_.onSelect(cell->id(), *index + 1);
}

void CreationsGrid::edit(const Ref<Group>& cell) {
    const std::optional<int> index = indexOf(cell.get());
    if (index && params_.onEdit) params_.onEdit(cell->id(), *index + 1);
}

void CreationsGrid::erase(const Ref<Group>& trashed) {
    const Ref<Group> cell = trashed;  // the caller's may be the list's own entry, which is about to go
    const std::optional<int> index = indexOf(cell.get());
    if (!index) return;
    // It leaves the grid now, not when it has vanished: a second press on it, or a tap, finds nothing.
    cells_.erase(cells_.begin() + *index);
    cell->releaseTouches();
    cell->onTouch({});
    for (const Ref<>& part : cell->children()) {
        if (const Ref<UiButton> button = part.as<UiButton>()) button->Enable(false);
    }
    for (int later = static_cast<int>(cells_.size()) - 1; later >= *index; --later) {
        tween(cells_[later], {.position = placeOf(later), .time = kCloseUpTime, .delay = kCloseUpDelay});
    }
    vanishing_.push_back({cell, cell->id(), *index + 1});
    tween(cell, {.scale = kVanishScale,
                 .alpha = 0,
                 .time = kVanishTime,
                 .onComplete = [this, gone = cell.get()] { vanished(gone); },
                 .thenRemove = true});
    App::of(*this).music().playEventSound("trash");
    // One page fewer at most; from a page that is gone the strip slides back one.
    setPageCount(std::max(1, pagesFor(static_cast<int>(cells_.size()), itemsPerPage())));
}

void CreationsGrid::vanished(const Node* cell) {
    const auto found =
        std::ranges::find(vanishing_, cell, [](const Vanishing& each) -> const Node* { return each.cell.get(); });
    if (found == vanishing_.end()) return;
    const Vanishing gone = *found;
    vanishing_.erase(found);
    if (params_.onErase) params_.onErase(gone.id, gone.index);
}

void CreationsGrid::finishErasing() {
    for (const Vanishing& gone : std::exchange(vanishing_, {})) {
        gone.cell->remove();
        if (params_.onErase) params_.onErase(gone.id, gone.index);
    }
}

namespace myCreationsItemSelectView {

Ref<CreationsGrid> create(App& app, std::vector<GridItem> items, CreationsGridParams params) {
    const Ref<Group> parent = params.parent;
    Ref<CreationsGrid> grid = parent->add<CreationsGrid>(app, std::move(items), std::move(params));
    grid->Show();
    return grid;
}

}  // namespace myCreationsItemSelectView
}  // namespace plimble
