/*
 * Lays out the category cards, the balance box and the arrow, and moves the first two on and off
 * the screen. open_ decides where they belong: categoriesPlace() and balancePlace() work out the
 * spot, slide() animates to it and layOut() jumps to it. busy_ blocks toggle() while the arrow
 * turns, and for good after withdraw(). Slides and fades have separate owners, so cancelling one
 * leaves the other running.
 */
#include "home/playroom/RoomHud.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "home/playroom/ItemMedia.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kEdgeGap = 2;
constexpr double kUpsideDown = 180;

// The title is a string key as well as the card's id, and is handed to the callback on a tap. The
// scale evens out pictures of different sizes.
struct CategoryLook {
    SaleCategory category;
    const char* title;
    const char* image;
    double scale;
};

constexpr CategoryLook kCategories[] = {
    {SaleCategory::Toys, "toysTitle", "res1", 0.6},
    {SaleCategory::Players, "zuboTitle", "v1", 0.34},
    {SaleCategory::Facilities, "playground", "gtoy12", 0.6},
};

Ref<Group> addCategoryCard(App& app, const Ref<Group>& parent, const CategoryLook& look) {
    constexpr double kPictureY = -18, kTitleY = 77, kTitleRoom = kCardSize.width - 32;
    const auto card = parent->add().with({.id = look.title});
    addBlankCard(card);
    app.assetLoader().NewImage(card, look.image, {.scale = look.scale}).at(0, kPictureY);
    ui::newText(
        app, card, app.i10l().getString(look.title),
        {.size = consts::messageTextFontSize, .color = consts::textBoxTextColor, .maxWidth = kTitleRoom, .halo = true})
        .at(0, kTitleY);
    return card;
}

}  // namespace

RoomHud::RoomHud(Group& parent, OnChosen onChosen) : Group(parent) {
    addCategories(onChosen);
    addBalanceBox();
    arrow_ = App::of(*this).assetLoader().NewImage(this, "arrow", {.scale = 0.5}).with({.rotation = kUpsideDown});
    arrow_->swallowInput();
    arrow_->whenTapped([this] { toggle(); });
    // Needs all three parts in place, as it reads the sizes of the arrow and the balance box.
    layOut();
}

// Checks once, on construction, which categories are full; a card stays even if purchases fill its
// category later.
void RoomHud::addCategories(const OnChosen& onChosen) {
    constexpr double kPitch = kCardSize.width + 30;
    App& app = App::of(*this);
    categories_ = add().with({.anchor = anchor::kCenter});
    for (int column = 0; const CategoryLook& look : kCategories) {
        if (catalogue::isFull(app.character(), look.category)) continue;
        // The column advances for shown cards alone, so a full category leaves no gap: cards stand
        // at 0, 270 and so on. The centred anchor keeps the row in the middle however many there
        // are.
        const auto card = addCategoryCard(app, categories_, look).at(column++ * kPitch, 0);
        card->swallowInput();
        // `look` may be captured by reference because kCategories outlives the page.
        card->whenTapped([this, onChosen, &look] {
            // Taps on cards that are still sliding away are ignored, as open_ changes before the
            // slide starts.
            if (open_) onChosen(look.category, look.title);
        });
    }
}

void RoomHud::addBalanceBox() {
    balanceBox_ = add();
    App::of(*this).assetLoader().NewImage(balanceBox_, "popup2");
    balance_ = balanceBox_->add().with({.anchor = anchor::kCenter, .id = "balance"});
}

// Rebuilds the number and the star from scratch. They meet at x 0, the number ending there and the
// star starting 4 further on, and the centred group keeps the pair in the middle of the box for
// any number of digits.
void RoomHud::setBalance(int stars) {
    constexpr double kNumberRoom = 130, kStarGap = 4;
    App& app = App::of(*this);
    balance_->removeChildren();
    ui::newText(app, balance_, std::to_string(stars),
                {.size = consts::messageTitleFontSize - 4,
                 .color = consts::textBoxTextColor,
                 .maxWidth = kNumberRoom,
                 .font = app.consts().gameFontName})
        .with({.anchor = anchor::kRight});
    app.assetLoader().NewImage(balance_, "starFull", {.scale = 0.5}).with({.anchor = anchor::kLeft}).at(kStarGap, 0);
}

// When closed, the centre of the cards lies half a card plus the gap above the top of the scene:
// 106.5 + 2, so 108.5 higher.
Vec2 RoomHud::categoriesPlace() const {
    constexpr double kLift = 20;
    const AppState& state = App::of(*this).state();
    return {state.center.x, open_ ? state.center.y - kLift : state.sceneOriginY - kCardSize.height / 2 - kEdgeGap};
}

// The mirror image of the cards: closed, the box lies just below the bottom edge; open, just above
// it.
Vec2 RoomHud::balancePlace() const {
    const AppState& state = App::of(*this).state();
    const double reach = balanceBox_->height() / 2 + kEdgeGap;
    return {state.maxContentX - consts::gridOffset - balanceBox_->width() / 2,
            open_ ? state.maxContentY - reach : state.maxContentFullY + reach};
}

void RoomHud::layOut() {
    const AppState& state = App::of(*this).state();
    const double inset = consts::gridOffset + arrow_->width() / 2;
    // A slide under way still heads for a place worked out for the old screen size.
    slide_.cancelAll();
    categories_.at(categoriesPlace());
    balanceBox_.at(balancePlace());
    arrow_.at(state.maxContentX - inset, state.sceneY + inset);
}

void RoomHud::toggle() {
    // Sets busy_ and tests its old value in one go, so a second tap during the turn does nothing.
    if (std::exchange(busy_, true)) return;
    open_ = !open_;
    // The turn of the arrow, not the slide, is what frees the HUD again after 300 ms.
    arrow_->tween({.rotation = open_ ? 0 : kUpsideDown, .time = 300ms, .onComplete = [this] { busy_ = false; }});
    slide();
}

void RoomHud::withdraw() {
    // Nothing resets this unless a turn is still running, so call it when busy() is false.
    busy_ = true;
    if (std::exchange(open_, false)) slide();
}

void RoomHud::slide() {
    // Drops the earlier slide, or two would pull the same parts to different places.
    slide_.cancelAll();
    utils::moveTransition(slide_, categories_, categoriesPlace(), {}, {.sound = ""});
    utils::moveTransition(slide_, balanceBox_, balancePlace(), {});
}

void RoomHud::showCategories(bool shown) {
    fade_.cancelAll();
    for (const Ref<>& part : {Ref<>{categories_}, arrow_}) {
        fade_.tween(part, {.alpha = shown ? 1 : 0, .time = consts::appearDuration});
    }
}

}  // namespace plimble
