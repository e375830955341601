/*
 * Builds the album of won stickers on a strip of pages. The constructor calls `layOut` first,
 * since `placeOf` and `addPaper` work from the columns, scale and centre that it sets. It then
 * lays the paper of each page, and after that the cards in the order of the wins, so that they lie
 * above the paper. `stickers_` keeps that same order, which lets a tapped card find its sticker by
 * index.
 */
#include "play/prizes/StickerBook.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/PagedStrip.h"

namespace plimble {
namespace {

constexpr int kRows = 3;
constexpr Size kCard{consts::thumbImageWidth, consts::thumbImageHeight};
constexpr Vec2 kPitch{1.2 * kCard.width, 1.1 * kCard.height};
constexpr double kSideMargin = 12;
/// The book lies this far below the middle, clear of the back button.
constexpr double kDrop = 24;
constexpr double kDotsGap = 32;
/// Leaves some of the park in sight around the page, and room for the dots.
constexpr double kPageShare = 0.95;
constexpr double kPaperCorner = 32;
constexpr Color kPaperColor = Color::hex(0xfff6dc);
constexpr Color kEmptyPlaceColor = Color::hex(0xffe6ad);

// The width before scaling. The pitch is counted once less than the columns, as the last card has
// no gap after it.
constexpr double widthOf(int columns) { return (columns - 1) * kPitch.x + kCard.width + 2 * kSideMargin; }

}  // namespace

StickerBook::StickerBook(Group& parent, const BookOptions& options) : Group(parent) {
    App& app = App::of(*this);
    const AppState& state = app.state();
    const std::vector<WinItem>& won = app.character().GetWinItems();
    layOut(options.spaceAtRight);

    const int perPage = kRows * columns_;
    // Card `kRows - 1` is the lowest of the first column, so half a scaled card below its middle
    // is the bottom edge from which the dots keep their gap.
    const StripLayout pages{.band = Bounds::around(state.center, {state.screenW, 1.2 * kRows * kCard.height}),
                            .pageWidth = state.screenFullW,
                            .pageCount = pagesFor(static_cast<int>(won.size()), perPage),
                            .dotsY = placeOf(kRows - 1).y + cardScale_ * kCard.height / 2 + kDotsGap};
    const auto strip = add<PagedStrip>(pages);
    for (int page = 0; page < pages.pageCount; ++page)
        addPaper(strip->addItem(center_ + Vec2{page * pages.pageWidth, 0}));
    for (int index = 0; const WinItem& item : won) {
        // `placeOf` gives the same places on every page, and the whole division adds the page's
        // shift. With 5 columns a page holds 15, so card 17 goes one page along, to column 0 and
        // row 2.
        const Vec2 place = placeOf(index) + Vec2{index / perPage * pages.pageWidth, 0};
        const auto card = strip->addItem(place, [this, index] { play(stickers_[index]); }).with({.id = "card"});
        app.assetLoader().NewImageRect(card, "card", kCard * cardScale_);
        stickers_.push_back(card->add<Sticker>(item, kCard * cardScale_ * 0.9));
        ++index;
    }
    strip->Show();
    if (options.opensAtEnd) strip->turnTo(pages.pageCount);
    keepWiggling(*this, stickers_);
}

void StickerBook::layOut(double spaceAtRight) {
    App& app = App::of(*this);
    const Bounds safe = app.state().safeArea();
    // Columns are dropped until the page fits at full scale, but one stays. `spaceAtRight` is left
    // out here: it shrinks the cards instead of costing a column.
    columns_ = app.consts().isIPad ? 4 : 5;
    while (columns_ > 1 && widthOf(columns_) > safe.width()) --columns_;
    // Capped at 1, so that a wide screen does not enlarge the cards. With 1000 units safe, 100
    // kept free and a page of 1200, it is 0.95 * 900 / 1200 = 0.7125.
    cardScale_ = kPageShare * std::min(1.0, (safe.width() - spaceAtRight) / widthOf(columns_));
    center_ = {safe.center().x - spaceAtRight / 2, app.state().center.y + kDrop};
}

/// An album page, with a place marked for each sticker that is still to be won.
void StickerBook::addPaper(const Ref<Group>& page) const {
    const Size size = Size{widthOf(columns_), kRows * kPitch.y} * cardScale_;
    page->add<RoundedRect>(size, kPaperCorner, kPaperColor)->setStroke(6, kWhite);
    for (int card = 0; card < kRows * columns_; ++card) {
        // `placeOf` tells places on the screen, while the page's group already lies at `center_`,
        // so the centre is taken off again.
        const auto place = page->add().at(placeOf(card) - center_);
        place->add<RoundedRect>(kCard * cardScale_ * 0.9, kPaperCorner / 2, kEmptyPlaceColor);
        App::of(*this).assetLoader().NewImage(place, "starFlat").with({.color = kPaperColor});
    }
}

Vec2 StickerBook::placeOf(int card) const {
    // The card is divided in whole numbers, but the middle needs its half: 4 columns lie at -1.5,
    // -0.5, 0.5 and 1.5. With 5 columns, card 7 gets column 2 - 2 = 0 and row 1 - 1 = 0, the
    // middle of the page.
    const double column = card / kRows % columns_ - (columns_ - 1) / 2.0;
    const double row = card % kRows - (kRows - 1) / 2.0;
    return center_ + Vec2{column * kPitch.x, row * kPitch.y} * cardScale_;
}

void StickerBook::play(const Ref<Sticker>& sticker) {
    Random& random = App::of(*this).random();
    const bool spins = random.coinFlip();
    const int reach = spins ? 250 : 350;
    // Half the reach is taken off so that the sticker can go left or right, up or down. One that
    // spins has the shorter reach.
    const Vec2 offset{random.draw(1, reach) - reach / 2, random.draw(1, reach) - reach / 2};
    sticker->play(offset, spins ? sticker->rotation() + 360 : 0);
}

}  // namespace plimble
