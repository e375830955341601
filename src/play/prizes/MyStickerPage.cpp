/*
 * Lays the child's stickers out in a grid of cells, in one of two modes set by `fromActivityId`.
 * With a game, the cells form a hidden ring, and `givePrize` stores what was won and lets the
 * `PrizeShow` reveal the ring and fly the prize into it. Without one, the full grid is shown at
 * once, with buttons to erase stickers and to close the page. In both modes the sticker at an
 * index of `stickers_` belongs to the cell at the same index.
 */
#include "play/prizes/MyStickerPage.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr double kBrowsingScale = 0.8;
/// The park shows around the cells, as a frame.
constexpr double kBrowsingFrame = 24;
constexpr double kStickerShare = 0.8;
constexpr double kJump = 250;
constexpr double kSpinningJump = 100;
/// Between the shrunk reward game and the ring of cells around it.
constexpr double kGameClearance = 16;

/// 1 at the first of so many places, -1 at the last, and 0 between them.
int awayFromEdge(int place, int places) { return place == 0 ? 1 : place == places - 1 ? -1 : 0; }

}  // namespace

MyStickerPage::MyStickerPage(Group& parent, StickerPageOptions options)
    : Group(parent), options_(std::move(options)), stickersView_(add()) {
    App& app = App::of(*this);
    const AppState& state = app.state();
    const Size screen{state.screenW, state.screenFullH};
    if (const auto game = options_.fromActivityId) {
        utils::createBG(app, stickersView_);
        addCells(Bounds::at({state.sceneX, state.sceneOriginY}, screen));
        // Stays invisible during the game; `PrizeShow` fades it in as the album.
        stickersView_->setAlpha(0);
        show_ = add<PrizeShow>(*game, [this](const PrizeItem& prize) { givePrize(prize); });
    } else {
        utils::addDimmer(app, stickersView_)->swallowInput();
        const auto background = utils::createBG(app, stickersView_).with({.scale = kBrowsingScale});
        addCells(background->bounds().grown(-kBrowsingFrame));
        utils::addBackButton(app, this, [this] { dismiss(); }, {.icon = "erase", .scale = 0.5})->setId("close");
        wiggling_ = keepWiggling(*this, stickers_);
    }
}

void MyStickerPage::addCells(const Bounds& area) {
    App& app = App::of(*this);
    cellSize_ = {area.width() / options_.cols, area.height() / options_.rows};
    for (int row = 0; row < options_.rows; ++row) {
        for (int col = 0; col < options_.cols; ++col) {
            // Counts the cells that are kept, from 1, so the ones left out in the middle use up no
            // number. A grid of 6 by 6 has 20 cells in the ring.
            const int number = static_cast<int>(cells_.size()) + 1;
            // A corner cell gets a diagonal, such as (1, 1) at the top left, and the right edge
            // (-1, 0). Inner cells get (0, 0), which would be no jump at all, so they go right or
            // left by odd or even number.
            Vec2 inwards{awayFromEdge(col, options_.cols), awayFromEdge(row, options_.rows)};
            if (inwards == Vec2{}) {
                if (options_.fromActivityId) continue;
                inwards.x = number % 2 == 1 ? 1 : -1;
            }
            const Vec2 place{(col + 0.5) * cellSize_.width, (row + 0.5) * cellSize_.height};
            const auto view = stickersView_->add().at(area.topLeft() + place);
            app.assetLoader().NewImageRect(view, "rectButton3", cellSize_)->setColor(consts::getMenuColor(number));
            cells_.push_back({view, inwards});
        }
    }
    for (const WinItem& item : app.character().GetWinItems()) {
        // Items beyond the last cell are not shown, which keeps `stickers_` no longer than
        // `cells_`.
        if (stickers_.size() == cells_.size()) break;
        stickers_.push_back(addSticker(stickers_.size(), item));
        if (!options_.fromActivityId) addEraseButton(stickers_.back(), item);
    }
}

Ref<Sticker> MyStickerPage::addSticker(std::size_t cell, const WinItem& item) {
    App& app = App::of(*this);
    const auto sticker = cells_[cell].view->add<Sticker>(item, cellSize_ * kStickerShare);
    const auto jump = [&app, sticker, inwards = cells_[cell].inwards](const Touch&) {
        const bool spins = app.random().coinFlip();
        // `play` leaves the sticker at the angle it reached, so a full turn is added to the
        // present one: 0, 360, 720.
        sticker->play(inwards * (spins ? kSpinningJump : kJump), sticker->rotation() + (spins ? 360 : 0));
    };
    followFinger(sticker, jump, [&app, sticker] {
        if (!sticker->playing()) app.music().playEventSound("buttonSelect");
    });
    return sticker;
}

void MyStickerPage::addEraseButton(const Ref<Sticker>& sticker, const WinItem& item) {
    App& app = App::of(*this);
    const auto button = ui::newImageButton(app, sticker->parent(), "erase", {}, {.scale = 0.25});
    // The cell's centre is the origin, so this is its top right corner. In a cell 200 wide, a
    // button of 40 is centred at 100 - 28 = 72 and ends 8 short of the edge.
    button.at(cellSize_.width / 2 - 0.7 * button->width(), 0.7 * button->height() - cellSize_.height / 2);
    button->whenReleased([&app, button, sticker, item] {
        // Cleared first, so that another tap during the fade does not remove the item a second
        // time.
        button->whenReleased({});
        app.character().removeWinItem(item);
        button->tween({.alpha = 0, .thenRemove = true});
        sticker->tween({.alpha = 0, .thenRemove = true});
    });
}

void MyStickerPage::givePrize(const PrizeItem& prize) {
    if (!prize.isKeepsake()) return show_->rain(prize, options_.onDone);

    // The next free cell, or the first one again when all are taken: with 20 cells, 7 stickers
    // lead to cell 7 and 20 stickers to cell 0. The character's slots count from 1, hence the + 1
    // below.
    const std::size_t cell = stickers_.size() % cells_.size();
    App::of(*this).character().SetWinItem(static_cast<int>(cell) + 1, prize.picture);
    if (cell == stickers_.size()) stickers_.emplace_back();
    // The old sticker of a full page stays in its cell until the new one has landed.
    const Ref<Sticker> replaced = std::exchange(stickers_[cell], addSticker(cell, prize.picture));
    // `room` is the height inside the ring: 6 rows of 128 leave 4 * 128 - 32 = 480 for the shrunk
    // game.
    show_->stick(prize, {.album = stickersView_,
                         .sticker = stickers_[cell],
                         .place = cells_[cell].view->position(),
                         .gameStays = true,
                         .room = cellSize_.height * (options_.rows - 2) - 2 * kGameClearance,
                         .onLanded =
                             [this, replaced] {
                                 replaced->remove();
                                 wiggling_ = keepWiggling(*this, stickers_);
                             },
                         .onDone = options_.onDone});
}

void MyStickerPage::dismiss() {
    // Active wiggling marks the page as open. A second push finds it cancelled and starts no
    // second fade.
    if (!wiggling_.active()) return;
    wiggling_.cancel();
    tween({.alpha = 0, .time = 300ms, .thenRemove = true});
}

}  // namespace plimble
