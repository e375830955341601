/*
 * Draws the cards for a colour or a shape question and picks which of them is the answer. The two
 * public functions hand drawDifferentCards a callback that decides what may vary. Below level 3
 * the cards differ only in the trait asked for; from level 3 on both traits vary, so both have to
 * be named to single out one card.
 */
#include "activities/learn/cards/FigureQuestion.h"

#include <algorithm>

#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"

namespace plimble {
namespace {

constexpr int kAllColors = consts::colorNames.size();
constexpr int kAllShapes = consts::shapeNames.size();
constexpr int kMostCards = 4;
/// From here on a question names both the colour and the shape.
constexpr int kFirstMixedLevel = 3;

FigureQuestion drawDifferentCards(Random& random, int level, const auto& drawCard) {
    FigureQuestion question;
    // Level 1 gives two cards, level 2 three, and level 3 onwards four. A duplicate is drawn
    // again, so drawCard must be able to produce at least that many different cards or the loop
    // would not end.
    while (std::ssize(question.cards) < std::min(level + 1, kMostCards)) {
        const FigureCard card = drawCard();
        if (std::ranges::count(question.cards, card) == 0) question.cards.push_back(card);
    }
    question.answer = random.index(question.cards.size());
    return question;
}

}  // namespace

FigureQuestion drawColorQuestion(Random& random, int level) {
    const bool mixed = level >= kFirstMixedLevel;
    const int colors = level == 1 ? consts::numOfSimpleColors : kAllColors;
    FigureQuestion question = drawDifferentCards(random, level, [&] {
        return FigureCard{random.draw(1, colors), mixed ? random.draw(1, kAllShapes) : FigureCard::kPlainShape};
    });
    question.namesShape = mixed;
    return question;
}

FigureQuestion drawShapeQuestion(Random& random, int level) {
    const bool mixed = level >= kFirstMixedLevel;
    // Odd levels use the simple shapes and even ones the full set, so level 3 returns to the
    // simple shapes just as the colours begin to vary.
    const int shapes = level % 2 == 1 ? consts::numOfSimpleShapes : kAllShapes;
    const int commonColor = random.draw(1, consts::numOfSimpleColors);
    FigureQuestion question = drawDifferentCards(random, level, [&] {
        return FigureCard{mixed ? random.draw(1, kAllColors) : commonColor, random.draw(1, shapes)};
    });
    question.namesColor = mixed;
    return question;
}

}  // namespace plimble
