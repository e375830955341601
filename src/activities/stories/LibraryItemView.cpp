/*
 * Lays out a scrolling grid of cards: the camera first, then the listed pictures, then the
 * background manager's thumbnails. The constructor fixes the cell size and the number of columns,
 * from which placeOf() turns an index counted from 1 into a position. Cells are numbered in the
 * order they are added, so that order is the one shown. A tap reports the cell through the
 * options, while the trash button closes the gap and has the file removed.
 */
#include "activities/stories/LibraryItemView.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/documents/BgManager.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Owner.h"
#include "engine/widgets/ScrollView.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

constexpr double kColumnGap = 40, kRowGap = 20;
constexpr double kSideRoom = 130;  ///< Of the screen's width, left to the toolbar and the margins.
constexpr double kInset = 16;
constexpr double kCorner = 16, kBorder = 4;
constexpr Color kBorderColor{0, 0, 0, 0.35};
constexpr double kMaskScale = 2;
constexpr double kTrashScale = 0.4, kTrashInset = 4;
// The neighbours set off 100 ms after the deleted card starts to shrink, and arrive 100 ms after
// it has gone.
constexpr Millis kGlideDelay = 100ms, kGlide = 300ms, kShrink = 300ms;
constexpr double kShrunk = 0.1;

}  // namespace

LibraryItemView::LibraryItemView(Group& parent, LibraryOptions options) : Group(parent), options_(std::move(options)) {
    App& app = App::of(*this);
    const FileType& type = *options_.type;
    const std::vector<Thumbnail> pictures = app.bgManager().getThumbnails(type);
    const AppState& state = app.state();
    itemW_ = type.thumbWidth;
    itemH_ = type.thumbHeight;
    offX_ = itemW_ + kColumnGap;
    offY_ = itemH_ + kRowGap;
    // The extra one is the camera card.
    itemNum_ = 1 + static_cast<int>(options_.list.size() + pictures.size());
    // With a screen 1130 wide and thumbnails of 160, a column takes 200 and five fit. There is at
    // least one column, as placeOf() divides by this number.
    colNum_ = std::max(1, static_cast<int>(std::floor((state.screenW - kSideRoom) / offX_)));

    const Size size{colNum_ * offX_, state.screenH - options_.top - options_.bottom};
    // Rounded up: eleven items in five columns need three rows.
    const int rows = (itemNum_ + colNum_ - 1) / colNum_;
    scrollView_ = add<ScrollView>(ScrollViewOptions{.size = size, .padding = kInset, .bounces = true});
    // One row more than needed, which leaves room below the last cards.
    scrollView_->setScrollHeight(offY_ * (rows + 1));
    scrollView_->setPosition({0, options_.top + size.height / 2});

    // Must stay the first cell added, because pictureFor() gives the camera to index 1 whatever
    // picture it is handed.
    addItemToPanel({}, {LibraryCell::kAddPhoto}, std::nullopt);
    for (const LibraryPicture& listed : options_.list) addItemToPanel({}, listed, std::nullopt);
    AssetLoader& assets = app.assetLoader();
    for (const Thumbnail& picture : pictures) {
        Ref<> image = picture.isPreDefined
                          ? Ref<>(assets.NewImageRect(scrollView_->content(), picture.id, picture.size))
                          : Ref<>(scrollView_->content()->add<Image>(assets.loadTexture(picture.file())));
        // Only these cells say whether they are custom. Thumbnails that are not predefined get a
        // trash button; the camera and the listed pictures pass no value and get none.
        addItemToPanel(image, {picture.id}, !picture.isPreDefined, picture.filePath);
    }
}

Vec2 LibraryItemView::placeOf(int index) const {
    // In five columns, index 7 is column 1, row 1.
    const int column = (index - 1) % colNum_, row = (index - 1) / colNum_;
    return {column * offX_ + kInset, row * offY_};
}

Ref<LibraryCell> LibraryItemView::addItemToPanel(Ref<> picture, LibraryPicture id, std::optional<bool> isCustom,
                                                 std::string customPath) {
    App& app = App::of(*this);
    const auto cell = scrollView_->content()->add<LibraryCell>();
    cell->picture = std::move(id);
    cell->isCustom = isCustom;
    cell->customPath = std::move(customPath);
    // Read before the cell joins the list, hence the added one.
    cell->index = static_cast<int>(items_.size()) + 1;
    cell->setPosition(placeOf(cell->index));
    const Vec2 middle{itemW_ / 2, itemH_ / 2};

    const auto card = cell->add<RoundedRect>(Size{itemW_, itemH_}, kCorner, kWhite);
    card->setStroke(kBorder, kBorderColor);
    card->setPosition(middle);
    cell->item = pictureFor(cell, std::move(picture));
    if (cell->item) {
        cell->insert(cell->item);
        // The smaller ratio keeps the whole picture inside the card: one of 320 by 180 on a card
        // of 160 by 120 is scaled by 0.5, not 0.67.
        const double scale = std::min(itemW_ / cell->item->width(), itemH_ / cell->item->height());
        cell->item->setScale(scale);
        cell->item->setPosition(middle);
        Mask mask = app.assetLoader().loadMask(File::resource(consts::controlsDir) / "introMask.png");
        // Divided by the picture's scale, which shrinks or grows the mask along with it. At 0.5
        // the mask gets 4, which comes out as 2 on the card.
        mask.scale = Vec2{kMaskScale, kMaskScale} / scale;
        cell->item->setMask(std::move(mask));
    }
    if (isCustom.value_or(false)) {
        const auto trash = ui::newImageButton(app, cell, "trash", {}, {.scale = kTrashScale, .id = "trash"});
        // Placed by its middle, so half its size is added to the inset from the top right corner.
        trash->setPosition({itemW_ - kTrashInset - trash->width() / 2, kTrashInset + trash->height() / 2});
        trash->whenReleased([this, cell = Ref<LibraryCell>(cell)] { deleteItem(cell); });
    }
    cell->whenTapped([this, cell = cell.get()] {
        if (options_.onSelect) options_.onSelect(*cell);
    });
    items_.push_back(cell);
    return cell;
}

Ref<> LibraryItemView::pictureFor(const Ref<LibraryCell>& cell, Ref<> picture) const {
    AssetLoader& assets = App::of(*this).assetLoader();
    if (cell->index == 1) return assets.NewImage(cell, "camera");
    if (picture) return picture;
    // Reached by the listed pictures, which bring only an id and perhaps a frame; without one the
    // first is drawn.
    return assets.NewImage(cell, cell->picture.id, {.frame = cell->picture.frame.value_or(1)});
}

void LibraryItemView::deleteItem(const Ref<LibraryCell>& cell) {
    const auto found = std::ranges::find(items_, cell);
    // A cell leaves the list as soon as its deletion starts, so a second release while it shrinks
    // does nothing.
    if (found == items_.end()) return;
    Owner& owner = options_.owner ? *options_.owner : static_cast<Owner&>(*this);
    // Runs from the back so that each cell takes its neighbour's index before that one changes.
    // When the third of five goes, the fifth becomes 4 and then the fourth becomes 3; the cells
    // before the gap stay put.
    for (auto later = items_.end() - 1; later != found; --later) {
        const Ref<LibraryCell>& before = *(later - 1);
        (*later)->index = before->index;
        owner.tween(*later, {.position = placeOf((*later)->index), .time = kGlide, .delay = kGlideDelay});
    }
    // Only now, since the loop needs the cell in its old place to know where to stop.
    items_.erase(found);
    App& app = App::of(*this);
    app.music().playEventSound("trash");
    const FileType& type = *options_.type;
    // The file is removed when the shrinking ends. The id is copied into the callback, so it
    // doesn't depend on the cell, which the same tween removes.
    owner.tween(cell, {.scale = kShrunk,
                       .alpha = 0,
                       .time = kShrink,
                       .onComplete = [&app, &type, id = cell->picture.id] { app.bgManager().removeFile(type, id); },
                       .thenRemove = true});
}

}  // namespace plimble
