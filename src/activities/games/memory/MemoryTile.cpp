/*
 * Builds a tile out of two layers, a back and a front that carries the symbol or picture, and
 * turns it by narrowing one layer to nothing before the other widens. The constructor leaves the
 * front hidden and without width, which is the state the first turn starts from. The turn comes
 * back as a sequence, so the caller can add what happens afterwards.
 */
#include "activities/games/memory/MemoryTile.h"

#include "activities/games/Symbols.h"
#include "app/App.h"
#include "app/consts/Numbers.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/ItemBatch.h"

namespace plimble {
namespace {

constexpr double kFontSize = consts::headerFontSize + 12;
constexpr Size kPictureSize{84, 84};
constexpr double kFaceWidth = 100;
/// The tile's plain middle lies above its lip.
constexpr Vec2 kFaceCenter{0, -5};

}  // namespace

MemoryTile::MemoryTile(Group& parent, Face face, const Symbols& symbols, double scale) : Group(parent), face_(face) {
    AssetLoader& assets = App::of(parent).assetLoader();
    setId("tile");
    back_ = assets.NewImage(this, "tile", {.scale = scale});
    front_ = add().with({.xScale = 0, .visible = false});
    assets.NewImage(front_, "tileFront", {.scale = scale});

    Ref<> shown;
    if (face.kind == Face::Kind::Symbol) {
        shown = symbols.write(front_, face.value, {.size = kFontSize * scale, .maxWidth = kFaceWidth * scale});
    } else {
        const auto [sheet, frame] = utils::index2Image(face.value);
        shown = assets.NewImageRect(front_, sheet, kPictureSize * scale, {.frame = frame});
    }
    shown.at(kFaceCenter * scale)->setId("face");
}

Sequence MemoryTile::turn() {
    // The flag changes before anything moves, so a tile that has just begun to turn already counts
    // as its new side.
    faceUp_ = !faceUp_;
    const Ref<> leaving = faceUp_ ? back_ : Ref<>{front_};
    const Ref<> coming = faceUp_ ? Ref<>{front_} : back_;
    App::of(*this).music().playEventSound("draw");
    return sequence()
        .tween(leaving, {.xScale = 0, .time = kTurnTime / 2})
        .call([leaving, coming] {
            // The layers change places at 250 of the 500 ms, when the leaving one has no width.
            leaving->setVisible(false);
            coming->setVisible(true);
        })
        .tween(coming, {.xScale = 1, .time = kTurnTime / 2});
}

}  // namespace plimble
