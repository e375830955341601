// The canvas's backgrounds, stickers and stamps.

#include "activities/create/paint/PaintCanvas.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Numbers.h"
#include "app/consts/Playroom.h"
#include "app/documents/BgManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kCellSkin = 90, kGridWidth = 200, kSwatch = 76, kSwatchCorner = 24, kSticker = 64, kStampCopy = 24;

// One grid entry: an asset name, its frame, and a scale used both for the small picture in the
// cell and for the sticker placed on the canvas.
struct Sticker {
    std::string name;
    int index = 1;
    double scale = 1;
};

// The order here is the order of the cells, and the cell ids ("sticker1", "sticker2" and so on)
// follow from it, so inserting an entry renumbers those after it. Toys and facilities keep scale
// 1; the rest are shown at 0.7, which makes a cell picture 64 * 0.7 = 44.8 across.
std::vector<Sticker> stickers() {
    std::vector<Sticker> all;
    for (const Toy& toy : consts::toys) all.push_back({toy.imageName, toy.imageIndex});
    for (const Facility& facility : consts::facilityLocs) all.push_back({facility.imageName, facility.imageIndex});
    constexpr double kSmall = 0.7;
    for (int frame = 1; frame <= 4; ++frame) all.push_back({"balloons", frame, kSmall});
    for (int frame = 1; frame <= 12; ++frame) all.push_back({"treasures", frame, kSmall});
    for (const char* scenery : {"cloud1", "cloud2", "cloud3", "cloud4", "arcticsBG1", "arcticsBG2", "arcticsBG3",
                                "desertBG1", "desertBG2", "desertBG3", "mountainsBG1", "mountainsBG2", "mountainsBG3",
                                "plainsBG1", "plainsBG2", "plainsBG3", "forestBG1", "forestBG2", "forestBG3"}) {
        all.push_back({scenery, 1, kSmall});
    }
    for (int frame = 1; frame <= 6; ++frame) all.push_back({"trees", frame, kSmall});
    return all;
}

}  // namespace

void PaintCanvas::buildBackgroundsGrid() {
    AssetLoader& assets = app().assetLoader();
    // The empty id keeps the second cell of the first row free, so that the "userAdd" button can
    // sit across both columns.
    std::vector<std::string> ids{"userAdd", "", "white", "currColor"};
    for (int drawing = 1; drawing <= consts::drawingsNum; ++drawing) ids.push_back("drawing" + std::to_string(drawing));
    for (const char* item : consts::playerItems) ids.emplace_back(item);
    const double height = app().state().screenH;
    // The callback may capture locals by reference because buildGrid() calls it before returning.
    // The tap handlers outlive this function, so they capture their values by copy.
    backgroundsGrid_ =
        buildGrid("backgroundsGrid", static_cast<int>(ids.size()), height, [&](const Ref<Group>& cell, int index) {
            const std::string& id = ids.at(index - 1);
            if (id.empty()) return;
            assets.NewImageRect(cell, "rectButton", {kCellSkin, kCellSkin});
            assets.NewImageRect(cell, "rectButton", {kCellSkin, kCellSkin});
            Ref<> item;
            if (id == "userAdd") {
                item = assets.NewImage(cell, "camera", {.scale = 0.8});
                // Moves the cell by 45 + 5 = 50, from x = 45 to x = 95, halfway between the column
                // centres at 45 and 145.
                cell->setPosition(cell->position() + Vec2{kCellSkin / 2 + 5, 0});
            } else if (id == "white" || id == "currColor") {
                item =
                    cell->add<RoundedRect>(Size{kSwatch, kSwatch}, kSwatchCorner, id == "white" ? kWhite : brush.color);
                // Kept so the cell can be recoloured when the grid is opened; the brush may have
                // changed since the grid was built.
                if (id == "currColor") currBGColorItem_ = item;
            } else {
                item = assets.NewImageRect(cell, id, {kSwatch, kSwatch});
            }
            cell->setId("bg:" + id);
            cell->whenTapped([this, id] { chooseBackground(id); });
        });
}

void PaintCanvas::buildStickersGrid() {
    AssetLoader& assets = app().assetLoader();
    const std::vector<Sticker> all = stickers();
    const double height = app().state().screenH;
    stickersGrid_ =
        buildGrid("stickersGrid", static_cast<int>(all.size()), height, [&](const Ref<Group>& cell, int index) {
            const Sticker& sticker = all.at(index - 1);
            assets.NewImageRect(cell, "rectButton", {kCellSkin, kCellSkin});
            assets.NewImageRect(cell, sticker.name, {kSticker * sticker.scale, kSticker * sticker.scale},
                                {.frame = sticker.index});
            cell->setId("sticker" + std::to_string(index));
            // The sticker is copied, since the list it comes from ends with this function. The
            // grid is reached through the member, so its position is read at the time of the tap.
            cell->whenTapped([this, cell, sticker] {
                spawnItem(cell, stickersGrid_, sticker.name, sticker.index, sticker.scale, false);
            });
        });
}

void PaintCanvas::buildStampsGrid() {
    AssetLoader& assets = app().assetLoader();
    constexpr int kStamps = 16, kPerSheet = 8;
    constexpr Vec2 kScatter[] = {{-18, -16}, {16, -18}, {-14, 18}, {18, 14}};
    const double height = app().state().screenH;
    stampsGrid_ = buildGrid("stampsGrid", kStamps, height, [&](const Ref<Group>& cell, int index) {
        // Cells 1 to 8 show frames 1 to 8 of the first sheet, and cells 9 to 16 the same frames of
        // the second: index 9 gives (9 - 1) % 8 + 1 = 1.
        const std::string sheet = index <= kPerSheet ? "particles2" : "particles";
        const int frame = (index - 1) % kPerSheet + 1;
        assets.NewImageRect(cell, "rectButton", {kCellSkin, kCellSkin});
        for (const Vec2 at : kScatter) {
            assets.NewImageRect(cell, sheet, {kStampCopy, kStampCopy}, {.frame = frame})->setPosition(at);
        }
        cell->setId("stamp" + std::to_string(index));
        cell->whenTapped([this, cell, sheet, frame] { spawnItem(cell, stampsGrid_, sheet, frame, 1, true); });
    });
}

// The two colour choices change the fill beneath the background picture and leave the picture
// itself in place. An empty id does nothing.
void PaintCanvas::chooseBackground(const std::string& id) {
    if (id == "userAdd") {
        // Handing the picture over needs no more than this: the picker's listener clears the outside action.
        app().bgManager().loadPhoto(*this, [this](Ref<> photo) {
            // Without a photo the present background stays as it was.
            if (photo) setBackgroundPicture(photo, CanvasFit::Cover);
        });
    } else if (id == "white") {
        setCanvasColor(consts::ColorWhite);
    } else if (id == "currColor") {
        setCanvasColor(brush.color);
    } else if (!id.empty()) {
        // The image is created inside the base, then scaled and centred by setBackgroundPicture().
        // Contain keeps the whole drawing in view.
        setBackgroundPicture(app().assetLoader().NewImage(base_, id), CanvasFit::Contain);
    }
}

// Builds the item on the items layer, where it floats above the paint until dragItem() commits or
// discards it. It is not in the undo history before that.
Ref<> PaintCanvas::spawnItem(const Ref<Group>& cell, const SlidingPanel& grid, const std::string& name, int index,
                             double scale, bool isStamp) {
    AssetLoader& assets = app().assetLoader();
    Random& random = app().random();
    Ref<> item;
    if (!isStamp) {
        item = assets.NewImage(items_, name, {.frame = index, .scale = scale});
    } else {
        const Ref<Group> stamp = items_->add();
        const int copies = random.draw(5, 10);
        for (int copy = 0; copy < copies; ++copy) {
            // Dividing by 10.0 keeps the fraction, giving scales from 0.4 to 0.7 in steps of a
            // tenth.
            const auto image = assets.NewImage(stamp, name, {.frame = index, .scale = random.draw(4, 7) / 10.0});
            image->setPosition(
                {static_cast<double>(random.draw(-100, 100)), static_cast<double>(random.draw(-100, 100))});
            image->setRotation(random.draw(0, 180));
        }
        item = stamp;
    }
    item->setId("floating");
    // A grid's group has its origin at its right edge, so its left edge is one grid width further
    // left.
    const double gridLeft = grid.group->x() - kGridWidth;
    // The width is measured after a stamp's copies are in place, so it covers their whole spread.
    // With the left edge at 800 and an item 80 wide, x becomes 720.
    item->setPosition({gridLeft - item->bounds().width(), cell->bounds().top});
    item->onTouch([this, item](const Touch& touch) { return dragItem(item, touch); });
    return item;
}

// Follows one captured touch from press to release. It returns true even for a touch it does not
// hold, so a second finger on the item counts as handled.
bool PaintCanvas::dragItem(const Ref<>& item, const Touch& touch) {
    if (touch.began()) {
        item->capture(touch);
        return true;
    }
    if (!item->holds(touch)) return true;
    const Vec2 at = items_->toLocal(touch.position);
    if (touch.moved()) {
        // The item's origin goes straight to the finger; the offset at which it was grabbed is not
        // kept.
        item->setPosition(at);
    } else if (touch.ended()) {
        item->setPosition(at);
        // The capture is given up before commitItem() takes the touch handler away.
        item->releaseTouches();
        commitItem(item);
    } else {
        // A touch that stops without a proper end discards the item, and nothing enters the
        // history.
        item->releaseTouches();
        item->remove();
    }
    return true;
}

}  // namespace plimble
