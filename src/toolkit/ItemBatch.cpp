/*
 * Draws quiz cards and the pictures on them, and maps a running index to a sheet and frame. A card
 * puts its background down first and then hands its value to one of three helpers, chosen by
 * content type. Depending on that type, the value is a count, a numeral or a frame number.
 */
#include "toolkit/ItemBatch.h"

#include <algorithm>
#include <array>

#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble::utils {
namespace {

constexpr int kToysPerSheet = 16;
constexpr int kToysToCount = 24;
constexpr double kSingleToyScale = 0.6;
constexpr double kCardLip = 6;          // the card's face lies so far above its middle
constexpr double kNumeralShare = 0.85;  // of the card's width

struct ToyGrid {
    double scale;
    int columns;
};

/// By the number of toys, from 1; the last is for any more.
constexpr std::array<ToyGrid, 9> kToyGrids{
    {{0.67, 1}, {0.45, 1}, {0.3, 1}, {0.35, 2}, {0.3, 2}, {0.3, 2}, {0.22, 2}, {0.22, 2}, {0.2, 3}}};

/// The things to count, in the order of their indexes: each sheet with the number of its frames that are used.
constexpr std::array<std::pair<std::string_view, int>, 11> kCountedSheets{{
    {"sun", 1},
    {"moon", 1},
    {"starFull", 1},
    {"fruits", consts::NUM_REG_FRUITS},
    {"candies", 16},
    {"res1", kToysPerSheet},
    {"res2", kToysPerSheet},
    {"snacks", 8},
    {"heart", 1},
    {"coin", 1},
    {"lizard1", 1},
}};

Ref<> addToy(App& app, const Ref<Group>& parent, int toy, double scale) {
    const bool first = toy <= kToysPerSheet;
    // The toys are numbered across two sheets: toy 16 is the last frame of "res1", and toy 17 is
    // frame 1 of "res2".
    return app.assetLoader().NewImage(parent, first ? "res1" : "res2",
                                      {.frame = first ? toy : toy - kToysPerSheet, .scale = scale});
}

void addToys(App& app, const Ref<Group>& card, int count) {
    // Drawn once per card, so that all copies show the same toy.
    const int toy = app.random().draw(1, kToysToCount);
    // A count of 12 is clamped to 9 and takes the last grid, 0.2 with three columns. A count of 0
    // takes the first grid, but the loop then adds nothing.
    const ToyGrid grid = kToyGrids[std::clamp<int>(count, 1, kToyGrids.size()) - 1];
    const Ref<Group> toys = card->add().with({.anchor = anchor::kCenter}).at(0, -kCardLip);
    for (int index = 0; index < count; ++index) {
        const Ref<> copy = addToy(app, toys, toy, grid.scale);
        // Fills row by row: with two columns, index 4 goes to column 0 of row 2.
        copy.at(index % grid.columns * copy->width(), index / grid.columns * copy->height());
    }
}

void addNumeral(App& app, const Ref<Group>& card, int value) {
    const int colors = consts::gameColors.size();
    ui::newText(app, card, std::to_string(value),
                {.size = consts::eqFontSize,
                 .color = consts::getGameColors(std::abs(value) % colors + 1),
                 .maxWidth = card->width() * kNumeralShare,
                 .font = app.consts().gameFontName});
}

}  // namespace

ItemBatch::ItemBatch(Group& parent, App& app, int value, const ItemBatchOptions& options)
    : Group(parent), value_(value) {
    setAnchor(anchor::kCenter);
    // Has to come first, so that the content lies over it and addNumeral() finds a card with a
    // width.
    app.assetLoader().NewImage(this, options.bgImage);
    switch (options.contentType) {
        case ContentType::Toys: addToys(app, this, value); break;
        case ContentType::Number: addNumeral(app, this, value); break;
        case ContentType::Toy: addItemPicture(app, this, value, options, kSingleToyScale); break;
        case ContentType::Sweet:
        case ContentType::Shape: addItemPicture(app, this, value, options, 1); break;
    }
}

Ref<ItemBatch> CreateItemBatch(App& app, const Ref<Group>& parent, int value, const ItemBatchOptions& options) {
    return parent->add<ItemBatch>(app, value, options);
}

Ref<> addItemPicture(App& app, const Ref<Group>& parent, int value, const ItemBatchOptions& options, double scale) {
    if (options.contentType == ContentType::Toy) return addToy(app, parent, value, scale);
    const ImageOptions frame{.frame = value, .scale = scale};
    if (options.contentType == ContentType::Sweet) return app.assetLoader().NewImage(parent, "candies", frame);
    // Whatever is neither a toy nor a sweet is drawn as a shape. `colorIdx` counts from 1, at()
    // from 0.
    const Color color = consts::activityColor.at(options.colorIdx - 1);
    return app.assetLoader().NewImage(parent, "shapes", frame).with({.color = color});
}

// Walks the sheets and takes off the frames of each one passed. Index 3 becomes 2 after "sun" and
// 1 after "moon", which gives frame 1 of "starFull". An index below 1 only sinks further and
// matches nothing. Reordering the sheets or changing a frame count shifts the indexes behind it.
SheetPicture index2Image(int index) {
    for (const auto& [id, frames] : kCountedSheets) {
        if (index >= 1 && index <= frames) return {id, index};
        index -= frames;
    }
    return {};
}

}  // namespace plimble::utils
