/*
 * Ties the garden, the HUD and the shop together and keeps the balance. A tapped category opens a
 * shop; a purchase comes back through buy(), which charges it and passes it on to the garden. The
 * back button closes an open shop first and leaves the page at the next press.
 */
#include "home/playroom/RoomPage.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "home/playroom/Garden.h"
#include "home/playroom/RoomHud.h"
#include "home/playroom/ShopStrip.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "toolkit/Curtains.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"

namespace plimble {
namespace {

constexpr Millis kCurtainTime = 900ms;
constexpr Millis kHudDelay = 700ms;

}  // namespace

void RoomPage::create() {
    // Must come before the garden is made: it may empty the profile, and the garden furnishes
    // itself from what the profile then holds.
    balance_ = catalogue::settleBalance(app().character());
    garden_ = view()->add<Garden>();
    utils::loadCurtain(*this, view(), {.openTime = kCurtainTime, .silent = true});

    hud_ = view()->add<RoomHud>([this](SaleCategory category, std::string_view title) {
        say(title);
        openShop(category);
    });
    hud_->setBalance(balance_);
    utils::addBackButton(app(), view(), [this] { goBack(); }, {.scale = 0.75});
    after(kHudDelay, [this] {
        // The child may have opened it during the delay, and a toggle would close it again.
        if (!hud_->isOpen()) hud_->toggle();
    });
}

void RoomPage::enter() {
    app().music().playRoomBackground();
    app().particleEffect().Begin();
}

void RoomPage::exit() { app().particleEffect().End(); }

void RoomPage::onDeviceSizeChange() {
    garden_->fitScreen();
    hud_->layOut();
}

void RoomPage::openShop(SaleCategory category) {
    constexpr double kLift = 4, kThumbScale = 0.4;
    hud_->showCategories(false);
    // Removes an earlier shop at once, without the fade of close().
    if (shop_) shop_->remove();
    // The offers are read from the profile now, so earlier purchases no longer appear. The shop
    // gets its own copy of the balance.
    shop_ = saleItemSelectView::create(*this, hud_,
                                       {.items = catalogue::forSale(app().character(), category),
                                        .y = app().state().center.y - kLift,
                                        .thumbScale = kThumbScale,
                                        .balance = balance_,
                                        .onBuy = [this](const Purchase& purchase) { buy(purchase); }});
}

// Called after the card's animation. The shop has already lowered its own copy of the balance, so
// the two agree again here.
void RoomPage::buy(const Purchase& purchase) {
    balance_ -= purchase.item.cost;
    hud_->setBalance(balance_);
    app().music().playEventSound("treasure");
    garden_->receive(purchase.item, purchase.onScreen, purchase.scale);
}

void RoomPage::goBack() {
    if (shop_) {
        // shop_ is emptied at once, though the strip is still fading, so another press goes on to
        // leave the page.
        std::exchange(shop_, {})->close();
        return hud_->showCategories(true);
    }
    // withdraw() leaves the HUD busy, so further presses don't start a second departure.
    if (hud_->busy()) return;
    hud_->withdraw();
    utils::showLoading(app(), view(), {.color = consts::ColorWhite});
    utils::closeCurtain(*this, kCurtainTime, [this] { app().navigation().gotoMainScreen(); });
}

}  // namespace plimble
