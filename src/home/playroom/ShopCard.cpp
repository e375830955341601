/*
 * Builds one offer and plays its release when it is bought. Name, price and button sit on board_,
 * while the picture is a separate child of the card, so the board can drop away and leave it
 * behind. The card charges nothing itself: its owner sets the balance, reacts to the button and
 * continues the sequence that releaseItem() returns.
 */
#include "home/playroom/ShopCard.h"

#include <algorithm>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "home/playroom/ItemMedia.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

// From the card's centre.
constexpr double kNamedPictureY = -44, kLonePictureY = -28;
constexpr Size kLonePictureRoom{196, 132};
constexpr double kNameY = 24;
constexpr Vec2 kPricePlace{-68, 70}, kButtonPlace{43, 70};

}  // namespace

ShopCard::ShopCard(Group& parent, const SaleItem& item, double thumbScale) : Group(parent), item_(item), board_(add()) {
    setId("card:" + std::string{item.id});
    addBlankCard(board_);
    if (!item.name.empty()) addName();
    addPrice();
    button_ = ui::newDefaultButton(App::of(*this), board_, "getit", {}, {.scale = 0.52, .size = 44, .wrapText = false})
                  .at(kButtonPlace);
    // Added after the board, so that the picture is drawn over it.
    addPicture(thumbScale);
}

void ShopCard::addPicture(double thumbScale) {
    picture_ = addPictureOf(item_, this).at(0, kNamedPictureY).with({.scale = thumbScale});
    if (!item_.name.empty()) return;
    // The smaller ratio makes the picture fit both ways: one of 392 by 132 gets min(0.5, 1) = 0.5.
    // This replaces thumbScale.
    const double fit =
        std::min(kLonePictureRoom.width / picture_->width(), kLonePictureRoom.height / picture_->height());
    picture_.at(0, kLonePictureY).with({.scale = fit});
}

void ShopCard::addName() {
    constexpr double kMargin = 14;
    App& app = App::of(*this);
    ui::newText(
        app, board_, app.i10l().getMapItem("toys", item_.name),
        {.size = consts::messageTextFontSize, .color = consts::titleColor, .maxWidth = kCardSize.width - 2 * kMargin})
        .at(0, kNameY);
}

// Number and star meet at x 0 of a centred group, so the pair stays centred on kPricePlace whether
// the price has one digit or three.
void ShopCard::addPrice() {
    constexpr double kNumberRoom = 42;
    App& app = App::of(*this);
    const auto price = board_->add().with({.anchor = anchor::kCenter}).at(kPricePlace);
    ui::newText(app, price, std::to_string(item_.cost),
                {.size = consts::messageTextFontSize, .color = consts::titleColor, .maxWidth = kNumberRoom})
        .with({.anchor = anchor::kRight});
    app.assetLoader().NewImage(price, "starFull", {.scale = 0.5}).with({.anchor = anchor::kLeft});
}

void ShopCard::whenChosen(Callback action) { button_->whenReleased(std::move(action)); }

// A balance equal to the cost is enough. Call it again after each change of the balance.
void ShopCard::setBalance(int balance) { button_->Enable(balance >= item_.cost); }

// The steps run one after another and take 1.6 seconds together. The caller can append its own
// step for the moment the picture is free.
Sequence ShopCard::releaseItem(Owner& owner) {
    constexpr Millis kStep = 150ms, kBeat = 50ms, kHover = 950ms;
    App& app = App::of(*this);
    return owner.sequence()
        .tween(this, {.dy = -10, .scale = 1.1, .time = kStep, .ease = Ease::OutBack})
        .wait(2 * kBeat)
        .call([this, &app] { app.particleEffect().addPartPlacementEffect(Ref<>{this}); })
        .wait(kBeat)
        .call([&app] { app.music().playEventSound("pop"); })
        .wait(kBeat)
        .tween(board_, {.dy = 20, .alpha = 0, .time = kStep})
        .tween(picture_, {.y = 0, .time = kHover, .ease = Ease::OutBounce})
        .tween(this, {.dy = 10, .scale = 1, .time = kStep});
}

}  // namespace plimble
