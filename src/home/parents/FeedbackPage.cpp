/*
 * Shows a row of stars and, with each star tapped, replaces the heading, the filled stars and the
 * one offer under them, so a parent can change the rating. Whether the scene is the overlay is
 * settled first, because the backdrop, the gate on the offer and the way out depend on it.
 * Pressing an offer runs its action and then dismisses the scene.
 */
#include "home/parents/FeedbackPage.h"

#include "app/Analytics.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/language/I10l.h"
#include "app/language/Phrases.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/scenes/SceneManager.h"
#include "home/parents/Support.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

// The lowest rating that is offered the store: 4 and 5 lead there, 1 to 3 lead to the mail.
constexpr int kPleased = 4;  // stars

constexpr double kMiddle = consts::designSize.width / 2;
constexpr Bounds kCard = Bounds::around({kMiddle, consts::designSize.height / 2 + 20}, consts::designSize * 0.85);
constexpr Bounds kTitle = Bounds::around({kMiddle, 118}, {720, 72});
// Title, subtitle and picture are stacked without gaps: the title ends at 154, the subtitle fills
// 154 to 206, and the picture hangs from 206 to 434.
constexpr Bounds kSubtitle = Bounds::around({kMiddle, kTitle.bottom + 26}, {780, 52});
constexpr double kPictureTop = kSubtitle.bottom;
constexpr double kPictureHeight = 228;
constexpr double kStarsY = 482;
constexpr double kStarScale = 1.25;
constexpr double kStarPitch = 1.2;  // in widths of a star
constexpr Vec2 kOfferPlace{kMiddle, 584};
constexpr Millis kFadeTime = 400ms;

}  // namespace

void FeedbackPage::create() {
    // Has to come before the rest of the page, since rate() and dismiss() read it as well.
    isOverlay_ = engine().scenes().overlay() == this;
    if (isOverlay_) {
        addCard();
    } else {
        utils::createBG(app(), view());
        utils::addBackButton(app(), view(), [this] { dismiss(); });
    }
    // A group of its own, so that setHeading() can clear both lines without touching anything else
    // in the view.
    heading_ = view()->add();
    setHeading("feedbackPageTitle", "feedbackPageSubTitle");

    const auto picture = app().assetLoader().NewImage(view(), app().random().pick(consts::playerItems));
    // Every picture ends up 228 high whatever its own size; one of 456 is scaled by 0.5.
    picture.with({.anchor = anchor::kTop, .scale = kPictureHeight / picture->height()}).at(kMiddle, kPictureTop);
    addStars();
    app().analytics().logEvent(Events::feedbackPageLoad, {{"isOverlay", isOverlay_}});
}

void FeedbackPage::addCard() {
    constexpr double kRim = 6;
    constexpr Vec2 kShadowOffset{12, 12};
    constexpr Vec2 kCloseInset{5, 5};
    // Six units larger than the card on each side. The shadow and this frame are added before the
    // card's picture, which then covers all but the rim.
    const Bounds frame = kCard.grown(kRim);
    view()->add<Rect>(frame, consts::ColorBlackDim.withAlpha(0.5))->moveBy(kShadowOffset);
    // Takes the input over the whole card, so that a tap between the controls does not reach what
    // lies behind.
    view()->add<Rect>(frame, consts::titleColor)->swallowInput();
    app().assetLoader().NewImageRect(view(), BackgroundOptions{}.image, kCard.size()).at(kCard.center());
    ui::newImageButton(app(), view(), "erase", [this] { dismiss(); }, {.scale = 0.5})
        .with({.anchor = anchor::kTopLeft})
        .at(kCard.topLeft() + kCloseInset);
}

void FeedbackPage::addStars() {
    // The stars are placed from 0 to the right, and the centre anchor puts the middle of the row
    // at kMiddle without the width of a star being known here.
    const auto row = view()->add().with({.anchor = anchor::kCenter}).at(kMiddle, kStarsY);
    AssetLoader& assets = app().assetLoader();
    for (int index = 0; index < kStars; ++index) {
        const auto empty = assets.NewImage(row, "starEmpty", {.scale = kStarScale});
        // The empty star takes the tap and passes a rating from 1, so index 0 rates 1. The full
        // star lies at the same place, unseen until rate() raises its alpha.
        empty.at(index * kStarPitch * empty->width(), 0)->whenTapped([this, index] { rate(index + 1); });
        fullStars_[index] =
            assets.NewImage(row, "starFull", {.scale = kStarScale}).at(empty->position()).with({.alpha = 0});
    }
    utils::scaleButton(*this, row);
}

void FeedbackPage::setHeading(std::string_view titleKey, std::string_view subtitleKey) {
    const auto addLine = [this](std::string_view key, double size, const Bounds& room) {
        ui::newText(app(), heading_, fillIn(app().i10l().getString(key), consts::gameDisplayName),
                    {.size = size, .color = consts::headerColor, .maxWidth = room.width(), .maxHeight = room.height()})
            .at(room.center());
    };
    // The old lines go first, or the new ones would be written over them.
    heading_->removeChildren();
    addLine(titleKey, consts::titleFontSize - 2, kTitle);
    addLine(subtitleKey, consts::messageTitleFontSize - 6, kSubtitle);
}

void FeedbackPage::rate(int stars) {
    // All stars are set each time, so a lower rating also clears: after 5, a tap on the third
    // leaves indexes 0 to 2 filled.
    for (int index = 0; index < kStars; ++index) fullStars_[index]->setAlpha(index < stars ? 1 : 0);
    // There is no offer before the first rating; later ones remove the previous button, as both
    // kinds stand at the same place.
    if (offer_) offer_->remove();
    // An overlay may come up in front of a child; the page lies behind the gate already.
    const bool gated = isOverlay_ && !app().state().openReviewWithoutTimer;
    offer_ = (stars >= kPleased ? offerStore(gated) : offerMail(gated)).at(kOfferPlace);
    app().analytics().logEvent(Events::feedbackStarTap, {{"stars", stars}});
}

Ref<> FeedbackPage::offerStore(bool gated) {
    setHeading("feedbackPageYesTitle", "feedbackPageYesSubTitle");
    return ui::newTextImageButton(app(), view(), "feedbackPageRateButton", {}, thenDismiss(rateTheApp),
                                  {.gated = gated});
}

Ref<> FeedbackPage::offerMail(bool gated) {
    setHeading("feedbackPageNoTitle", "feedbackPageNoSubTitle");
    return ui::newTextImageButton(
        app(), view(), "feedbackPageMailButton", "mail", thenDismiss(writeToSupport),
        {.overlayScale = 0.8, .overlayOffset = -150, .size = consts::buttonFontSize - 2, .gated = gated});
}

// Joins one of the support functions to the closing of this scene. The action runs first, while
// the scene has not begun to leave.
Callback FeedbackPage::thenDismiss(void (*action)(App&)) {
    return [this, action] {
        action(app());
        dismiss();
    };
}

// A page goes back to the parents' screen. An overlay has no page to return to, so it is faded
// out, and only if startLeaving() agrees.
void FeedbackPage::dismiss() {
    if (!isOverlay_) {
        goBackTo(consts::parentsScreenName);
    } else if (startLeaving()) {
        engine().scenes().hideOverlay(kFadeTime);
    }
}

}  // namespace plimble
