/*
 * Builds the look of each sorting scene from constant tables: the fixed background, the scrolling
 * rows of pictures, the slots where pictures may stand, and the bins with their labels. The scene
 * kind, clamped to the table, selects the entry that the background, slots and bins are drawn
 * from, while the rows are chosen by a switch on the same number. Positions and sizes written as
 * plain numbers are mostly multiplied by kScale, and heights that must fill the screen come from
 * the app state.
 */
#include "activities/words/sorting/SortScenes.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/packs/PackManager.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kScale = consts::wordGamesWScale;
constexpr double kW = 1200 * kScale;  // a third of the scene

// The last number is the lift, which addBin adds to the y of a bin's home, so the floats and
// baskets stand 40 units lower than the carts for the same home.
const BinArt kCarts{
    {"cart1back", "cart1back", "cart1back"}, {"cart1front", "cart1front", "cart1front"}, {296, 236}, {291, 234}, 0};
const BinArt kFloats{{"floaty1back", "floaty2back", "floaty3back"},
                     {"floaty1front", "floaty2front", "floaty3front"},
                     {285, 129},
                     {288, 119},
                     40};
const BinArt kBaskets{{"obj_basket_back", "obj_basket_back", "obj_basket_back"},
                      {"obj_basket_front", "obj_basket_front", "obj_basket_front"},
                      {270, 130},
                      {270, 130},
                      40};

// Row n serves kind n + 1. Kinds 1 and 4 share the same look, and each row points to bin art that
// lives as long as the program.
const std::array<SortSceneKind, sorting::kSceneKinds> kKinds{{
    {"storeBackground.jpg", {"imagebox"}, 150, 0, true, &kCarts},
    {"skyBackground.jpg", {"obj_starfish", "obj_shell"}, 240, 20, false, &kFloats},
    {"bg_sky.jpg", {"obj_shirt2", "obj_shirt3", "obj_towel"}, 240, 14, false, &kBaskets},
    {"storeBackground.jpg", {"imagebox"}, 150, 0, true, &kCarts},
}};

/// A row of three pictures side by side, or one picture, with where it stands and how fast it follows.
struct Row {
    // Bare names; addScenery puts the folder before them and ".png" after.
    std::vector<std::string> pictures;
    Size size;
    double bottom;  ///< From the top of the visible screen.
    double left;    ///< Of a single picture.
    // The share of the base scroll that the row follows: at 0.5 it goes 100 units while the base
    // goes 200, and so looks farther away.
    double speed;
};

std::vector<std::string> threeOf(std::string_view stem) {
    return {std::string(stem) + "1", std::string(stem) + "2", std::string(stem) + "3"};
}

// Rows are listed front to back, because each new layer goes behind those made before it; the
// slower, more distant rows must therefore come later. Kinds 1 and 4 both reach the default case.
std::vector<Row> rowsOf(const AppState& state, int kind) {
    const double h = state.screenFullH;
    switch (kind) {
        case 2:
            return {{threeOf("netscene"), {kW, h}, h, 0, 1},
                    {threeOf("beachscene"), {kW, h}, h, 0, 0.75},
                    {{"sunrays"}, {kW, h}, h, 700, 0.5}};
        case 3:
            return {{threeOf("obj_clothes"), {kW, h}, h, 0, 1},
                    {threeOf("obj_grass"), {kW, h}, h, 0, 0.75},
                    {threeOf("obj_distant"), {kW, h}, h, 0, 0.5}};
        default:
            // The shelves end at a fixed share of the screen height, so a height of 900 puts their
            // lower edge at 640.
            return {{{"2x3shelf", "2x2shelf", "3x3shelf"}, {kW, 640 * kScale}, 0.7111111111111111 * h, 0, 1},
                    {{"windows"}, {976 * kScale, 422 * kScale}, state.center.y, 900 * kScale, 0.75}};
    }
}

}  // namespace

// Exactly one of the two backs shows at a time. The copy belongs to the under layer and not to the
// bin's group, so it does not follow when the group moves.
void SortBin::showBackCopy(bool copy) const {
    back->setVisible(!copy);
    backCopy->setAlpha(copy ? 1 : 0);
}

namespace sorting {

// Numbers outside the table take the nearest row, 0 giving kind 1 and 9 giving kind 4. The bound
// is written out here, so a further row in the table also needs a change to it.
const SortSceneKind& sceneKind(int kind) { return kKinds.at(static_cast<std::size_t>(std::clamp(kind, 1, 4) - 1)); }

// Gives 54 slots, shelf by shelf, then row by row, then left to right. Index 26 is the second
// shelf's second row, third column: x 1350 + 2 * 180 = 1710 and y 230 + 180 = 410 before scaling,
// or y 418 on a screen with a ratio below 1.5.
std::vector<Vec2> shelfSlots(double screenRatio) {
    struct Shelf {
        double x0, dx, y0, y0Narrow, dy;
    };
    constexpr std::array<Shelf, 3> kShelves{
        {{200, 160, 250, 255, 175}, {1350, 180, 230, 238, 180}, {2552, 182, 263, 268, 170}}};
    constexpr double kNarrow = 1.5;
    std::vector<Vec2> slots;
    for (const Shelf& shelf : kShelves) {
        const double y0 = screenRatio < kNarrow ? shelf.y0Narrow : shelf.y0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 6; ++column) {
                slots.push_back(Vec2{shelf.x0 + column * shelf.dx, y0 + row * shelf.dy} * kScale);
            }
        }
    }
    return slots;
}

// Four slots for each third of the scene, in order from the left third to the right. Twelve slots
// let capPerCategory allow at most 4 pictures each for three bins, or 6 for two.
std::vector<Vec2> scatterSlots() {
    constexpr std::array<Vec2, 12> kSlots{{{279, 366},
                                           {496, 545},
                                           {727, 323},
                                           {961, 536},
                                           {1418, 347},
                                           {1661, 546},
                                           {1910, 356},
                                           {2125, 518},
                                           {2883, 516},
                                           {2690, 347},
                                           {3339, 533},
                                           {3142, 447}}};
    std::vector<Vec2> slots;
    for (const Vec2 slot : kSlots) slots.push_back(slot * kScale);
    return slots;
}

std::vector<Vec2> slotsOf(int kind, double screenRatio) {
    return sceneKind(kind).shelfFillers ? shelfSlots(screenRatio) : scatterSlots();
}

const std::vector<ShelfFiller>& shelfFillers() {
    // Built on the first call and kept, so the returned reference stays good for later callers.
    static const std::vector<ShelfFiller> fillers = [] {
        std::vector<ShelfFiller> made;
        for (int n = 1; n <= 20; ++n) {
            switch (n) {
                case 1: made.push_back({"coffeex2", {204, 98}}); break;
                case 6: made.push_back({"milkx3", {200, 129}}); break;
                case 10: made.push_back({"ketchupx3", {207, 127}}); break;
                default:
                    // The extra zero pads to three digits: 7 becomes obj_shelfItem_007 and 12
                    // becomes obj_shelfItem_012.
                    made.push_back({(n < 10 ? "obj_shelfItem_00" : "obj_shelfItem_0") + std::to_string(n), {180, 180}});
            }
        }
        return made;
    }();
    return fillers;
}

Ref<Image> packPicture(App& app, const Ref<Group>& parent, const File& file, std::optional<Size> size) {
    const auto texture = app.assetLoader().loadTexture(file);
    const ImageFrame frame{texture};
    const auto image = parent->add<Image>(frame, size ? *size : frame.size);
    // Cuts at the last dot, unlike itemName, which cuts at the first: "a.b.png" is recorded as
    // "a.b".
    image->setAsset(file.name().substr(0, file.name().rfind('.')));
    return image;
}

Ref<Image> wordsPicture(App& app, const Ref<Group>& parent, std::string_view file, std::optional<Size> size) {
    // A name with a dot is taken to have its extension, so "storeBackground.jpg" stays as it is
    // and "cart1back" becomes "cart1back.png".
    const std::string name = file.find('.') == std::string_view::npos ? std::string(file) + ".png" : std::string(file);
    return packPicture(app, parent, File::resource(std::string(consts::wordsDir) + name), size);
}

Ref<Image> addBackground(App& app, const Ref<Group>& parent, int kind) {
    const AppState& state = app.state();
    // Stretched over the whole visible screen and added straight to the parent, outside the
    // scrolling scene, so it stays still while the scenery moves.
    return wordsPicture(app, parent, sceneKind(kind).background, Size{state.screenFullW, state.screenFullH})
        .at(state.center);
}

Ref<ParallaxScene> addScenery(App& app, const Ref<Group>& parent, int kind) {
    const AppState& state = app.state();
    // Without tiling the scene has ends, so its scroll is held between scrollMin and 0.
    const auto scene = parent->add<ParallaxScene>(
        app, ParallaxOptions{.width = 3 * kW, .height = state.screenFullH, .bottom = state.screenFullH, .left = 0});
    scene->setId("scenery");
    AssetLoader& assets = app.assetLoader();
    for (const Row& row : rowsOf(state, kind)) {
        // Each picture is a layer of its own, and the three of a row stay joined because they
        // share one speed. For insertObj this makes the front row layers 2 to 4, with the next row
        // starting at 5.
        for (std::size_t i = 0; i < row.pictures.size(); ++i) {
            const File file = File::resource(std::string(consts::wordsDir) + row.pictures[i] + ".png");
            // A row of three ignores its own left and stands at 0, kW and 2 * kW.
            const double left = row.pictures.size() == 1 ? row.left : static_cast<double>(i) * kW;
            const ParallaxLayer& layer = scene->newLayer({.image = ImageFrame{assets.loadTexture(file)},
                                                          .width = row.size.width,
                                                          .height = row.size.height,
                                                          .bottom = row.bottom,
                                                          .left = left,
                                                          .speed = row.speed});
            layer.columns.front().front()->setAsset(row.pictures[i]);
        }
    }
    return scene;
}

Ref<Group> addLabel(App& app, const Ref<Group>& parent, const std::string& text, bool recycling, double textSize,
                    double blockSide) {
    constexpr Vec2 kTextShift{-4, -6};
    constexpr double kTurn = -8;
    constexpr double kRoom = 1.2;
    const auto label = parent->add();
    label->setId("label");
    const Ref<Image> block =
        recycling ? packPicture(app, label, File::resource(std::string(consts::controlsDir) + "menuButton.png"),
                                Size{blockSide, blockSide})
                  : wordsPicture(app, label, "letterblock", Size{blockSide, blockSide});
    const auto words =
        ui::newText(app, label, text, {.size = textSize, .color = consts::getColorBlack(), .embossed = false})
            .at(kTextShift);
    if (recycling) {
        // The plate is fitted to the text, so it can be sized only once the words exist: words of
        // 100 by 40 get a plate of 120 by 48, whatever blockSide was.
        block->setSize({words->width() * kRoom, words->height() * kRoom});
        block->setPosition(words->position());
    } else {
        // Both turn by the same angle, which keeps the letters square with their block.
        block->setRotation(kTurn);
        words->setRotation(kTurn);
    }
    return label;
}

// Pieces are added from back to front: the bin's back, a waste sample if there is one, the front,
// then the label. Changing that order changes what covers what.
SortBin addBin(App& app, const Ref<Group>& binsLayer, const Ref<Group>& underLayer, const BinOptions& options) {
    constexpr Vec2 kSampleShift{0, -20};
    constexpr Vec2 kFrontShift{0, 18};
    constexpr Vec2 kWordLabel{30, 10}, kWasteLabel{0, 20};
    constexpr double kWordText = 48, kWasteText = 36, kBlock = 120 * kScale;
    constexpr Vec2 kSnap{30 * kScale, -20 * kScale};
    const BinArt& art = *sceneKind(options.kind).bins;
    const auto index = static_cast<std::size_t>(std::clamp(options.number, 1, 3) - 1);
    SortBin bin;
    bin.home = options.home + Vec2{0, art.lift};
    // Measured from the home after the lift, so it moves along with the art's offset.
    bin.center = bin.home + kSnap;
    // This holds the key that pictures are matched by, while the label below shows the category's
    // letter; without a category it is empty and the bin gets no label.
    bin.letter = options.category ? options.category->sort : "";
    // Same picture, size and place as the back inside the group, hidden until showBackCopy swaps
    // them.
    bin.backCopy = wordsPicture(app, underLayer, art.backs[index], art.backSize * kScale).at(bin.home);
    bin.backCopy->setAlpha(0);
    bin.group = binsLayer->add().at(bin.home);
    bin.group->setId("bin" + std::to_string(options.number));
    bin.back = wordsPicture(app, bin.group, art.backs[index], art.backSize * kScale);
    if (options.recycling && options.category) {
        for (const WasteCategory& waste : wasteCategories) {
            // drawWasteSet uses the waste name as the key, so this finds the entry whose sample
            // picture and scale belong to the bin.
            if (waste.name != options.category->sort) continue;
            const File file =
                app.packManager().currentPackFolder() / (std::string(waste.name) + "/" + waste.sample + ".png");
            const auto sample = packPicture(app, bin.group, file).at(kSampleShift);
            sample->setScale(waste.scale);
        }
    }
    const auto front = wordsPicture(app, bin.group, art.fronts[index], art.frontSize * kScale).at(kFrontShift);
    if (options.category) {
        // Offset from the front picture, in the group's own coordinates, so the label travels with
        // the bin.
        const Vec2 at = front->position() + (options.recycling ? kWasteLabel : kWordLabel);
        addLabel(app, bin.group, options.category->letter, options.recycling,
                 options.recycling ? kWasteText : kWordText, kBlock)
            .at(at);
    }
    return bin;
}

}  // namespace sorting
}  // namespace plimble
