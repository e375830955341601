/*
 * Lays the offers out on swiped pages and runs one purchase at a time. buy() lowers the shop's own
 * balance and starts the card's release; handOver() then reports the purchase to the page and
 * removes the card. busy_ is set between the two, and stays set after close().
 */
#include "home/playroom/ShopStrip.h"

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "home/playroom/ItemMedia.h"
#include "home/playroom/ShopCard.h"
#include "play/levels/PagedStrip.h"
#include "toolkit/Notices.h"

namespace plimble {
namespace {

constexpr int kRows = 2, kColumnsPerPage = 3;
constexpr double kColumnPitch = 1.25 * consts::thumbImageWidth;
constexpr double kRowPitch = kCardSize.height + 14;

/// The cards fill each column from the top; the first page is centred on `center`.
Vec2 placeOfCard(int index, Vec2 center) {
    // The column is the index divided by 2, the row the remainder. Index 3 gives column 1, row 1
    // and so the cell (0, 0.5), the lower middle one. Index 6 gives x = 2, one page width to the
    // right of the first column at -1.
    const Vec2 cell{index / kRows - (kColumnsPerPage - 1) / 2.0, index % kRows - (kRows - 1) / 2.0};
    return center + Vec2{cell.x * kColumnPitch, cell.y * kRowPitch};
}

// The band spans the full screen width, though a page is just three columns wide.
StripLayout layoutFor(int cards, Vec2 center, double screenWidth) {
    constexpr double kDotsDrop = 28;
    const Bounds band = Bounds::around(center, {screenWidth, kRows * kRowPitch});
    return {.band = band,
            .pageWidth = kColumnsPerPage * kColumnPitch,
            .pageCount = pagesFor(cards, kRows * kColumnsPerPage),
            .dotsY = band.bottom + kDotsDrop,
            .dotColor = consts::getDarkRedColor()};
}

}  // namespace

ShopStrip::ShopStrip(Group& parent, TrackedScene& scene, ShopOptions options)
    : Group(parent), scene_(&scene), options_(std::move(options)) {
    setId("shop");
    // Swallows taps between the cards, so they don't reach what lies behind the shop.
    onTap([](const Tap&) { return true; });

    const AppState& state = scene.app().state();
    const Vec2 center{state.center.x, options_.y};
    const auto pages = add<PagedStrip>(layoutFor(static_cast<int>(options_.items.size()), center, state.screenFullW));
    for (int index = 0; const SaleItem& item : options_.items) {
        const auto card = pages->addItem(placeOfCard(index++, center))->add<ShopCard>(item, options_.thumbScale);
        card->setBalance(options_.balance);
        // The card is captured by value, so the reference that buy() gets doesn't point into
        // cards_ and stays valid when that entry is erased.
        card->whenChosen([this, card] { buy(card); });
        cards_.push_back(card);
    }
    pages->Show();
}

void ShopStrip::buy(const Ref<ShopCard>& card) {
    if (busy_) return;
    // Turns down an offer that costs too much before anything has changed.
    if (options_.balance < card->item().cost) {
        utils::notify(*scene_, {.title = scene_->app().i10l().getString("getGold")});
        return;
    }

    busy_ = true;
    options_.balance -= card->item().cost;
    // Takes the bought card off the list, so the loop below updates just the offers that remain.
    std::erase(cards_, card);
    // Disables the buttons of offers that the remaining stars no longer pay for.
    for (const Ref<ShopCard>& other : cards_) other->setBalance(options_.balance);
    card->releaseItem(purchase_).call([this, card] { handOver(card); });
}

void ShopStrip::handOver(const Ref<ShopCard>& card) {
    // Must come before remove(), as it reads the card's place on the screen and the scale of its
    // picture.
    options_.onBuy({card->item(), card->toScreen(), card->pictureScale()});
    card->remove();
    busy_ = false;
}

void ShopStrip::close() {
    busy_ = true;
    // A release cut short never reaches handOver(), so the page neither charges for the item nor
    // adds it to the garden.
    purchase_.cancelAll();
    tween({.alpha = 0, .thenRemove = true});
}

}  // namespace plimble
