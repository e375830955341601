/*
 * Runs the course of a card quiz: it clears the old question, has the subclass build a new one,
 * and judges taps on the offered cards. One lock covers all the cards: the first tap sets it, a
 * wrong answer releases it after the shake, and a right one leaves it set until the next question.
 */
#include "activities/learn/cards/CardQuiz.h"

#include "app/AppState.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "play/host/ActivityHost.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr Millis kQuick = 150ms;
constexpr double kRowPitch = 1.2;  ///< In card widths.

}  // namespace

void CardQuiz::start() { startWithBalloons(style_.mascot, style_.runOffX); }

void CardQuiz::popQuestion() {
    locked_ = false;
    // The list still refers to the old question's cards, and buildQuestion fills it again through
    // offer.
    cards_.clear();
    clearQuestion();
    buildQuestion();
    host.onPopQuestion();
}

// No card while locked, so that a hint does not disturb an answer's animation.
Ref<> CardQuiz::getSampleObj() { return cards_.empty() || locked_ ? Ref<>{} : random.pick(cards_); }

void CardQuiz::offerRow(const std::vector<Ref<>>& cards, std::size_t answer) {
    // Offsets are counted from the middle: three cards stand at -1.2, 0 and 1.2 card widths, two
    // at -0.6 and 0.6.
    const double middle = static_cast<double>(cards.size() - 1) / 2;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->setPosition(screen.center +
                              Vec2{(static_cast<double>(i) - middle) * kRowPitch * cards[i]->width(), 0});
        offer(cards[i], i == answer);
    }
}

void CardQuiz::offer(const Ref<>& card, bool isRight) {
    cards_.push_back(card);
    card->setId("choice");
    // The angle is noted here, so a card must have its final rotation when it is offered.
    card->onTap([this, card, isRight, atRest = card->rotation()](const Tap& tap) {
        // Sets the lock and reads its former state in one step; later taps end here.
        if (std::exchange(locked_, true)) return true;
        host.resetWakeCheck();
        if (card->rotation() != atRest) {  // in the middle of the idle hint
            card->cancelAll();
            card->setRotation(atRest);
        }
        isRight ? accept(card, style_.burstsAtCard ? card->toScreen() : tap.position) : refuse(card);
        return true;
    });
}

void CardQuiz::accept(const Ref<>& card, Vec2 burst) {
    app.music().speak(*question, spokenAnswer);  // even if empty: it ends a question that is still being asked
    onRightCardTapped();
    const Tween lift{
        .dx = style_.liftAside, .dy = -style_.lift, .scale = style_.liftScale, .time = kQuick, .ease = Ease::OutBack};
    // The card rises by the lift and then drops by twice as much while fading, so with a lift of
    // 20 it vanishes 20 below its place.
    question->sequence()
        .tween(card, lift)
        .wait(kQuick)
        .call([this] { app.music().playEventSound("pop"); })
        .tween(card, {.dy = 2 * style_.lift, .alpha = 0, .time = kQuick, .delay = 50ms});

    // Timed apart from the sequence, 250 ms after the tap, and tied to the question.
    question->after(kQuick + 100ms, [this, burst] {
        host.onCorrectAnswer();
        app.particleEffect().addPartPlacementEffect({layer, burst});
        if (style_.fadesOut) question->tween({.alpha = 0, .time = kQuick, .delay = 1200ms});
    });
}

void CardQuiz::refuse(const Ref<>& card) {
    host.onWrongAnswer();
    // Unlocks only when the shake is over, so a second tap cannot catch the card askew.
    utils::rotateTransition(*question, card, 10, {.sound = "partReturn"}).call([this] { locked_ = false; });
}

}  // namespace plimble
