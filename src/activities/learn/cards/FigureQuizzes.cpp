/*
 * Asks for one coloured shape among several cards. Each activity draws a FigureQuestion for its
 * level and passes it to show, which names the target in text and speech and then offers the
 * cards. Only the traits that the question names reach the wording, so the same code serves
 * "colour only", "shape only" and both.
 */
#include "activities/learn/cards/FigureQuizzes.h"

#include "activities/learn/cards/FigureQuestion.h"
#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/language/Phrases.h"
#include "engine/Random.h"
#include "play/host/ActivityHost.h"
#include "toolkit/ItemBatch.h"

namespace plimble {
namespace {

/// Each is a sound id and, after "question", a string key.
constexpr std::array kOpenings{"FindThe", "WhereIsThe", "TouchThe"};
constexpr int kAlternativeThreshold = 70;

// Colours and shapes count from 1, hence the - 1 for the name arrays. Without a shape the general
// word "Shape" is spoken, so a question about colour alone still ends in a noun.
std::vector<SpokenLine> spoken(const std::string& opening, const Figure& figure) {
    std::vector<SpokenLine> lines{opening};
    if (figure.color) lines.push_back(SpokenLine::file("colors", consts::colorNames[*figure.color - 1]));
    lines.push_back(SpokenLine::file("shapes", figure.shape ? consts::shapeNames[*figure.shape - 1] : "Shape"));
    return lines;
}

}  // namespace

// `topic` is the trait being practised, a colour or a shape number. It is used only to see whether
// the topic repeats, in which case the alternative threshold is set.
void FigureQuiz::show(const FigureQuestion& figures, int topic, Color textColor) {
    const std::string opening = random.pick(kOpenings);
    Figure named;
    if (figures.namesColor) named.color = figures.target().color;
    if (figures.namesShape) named.shape = figures.target().shape;
    ask({.text = askForOne(app.i10l(), "question" + opening, named),
         .color = textColor,
         .lines = spoken(opening, named),
         .alternativeThreshold = repeatsTopic(topic) ? std::optional{kAlternativeThreshold} : std::nullopt});

    std::vector<Ref<>> cards;
    for (const auto& [color, shape] : figures.cards) {
        // The shape number goes where the amounts quiz passes its value; the content type tells
        // how it is to be read.
        cards.push_back(
            utils::CreateItemBatch(app, question, shape, {.contentType = ContentType::Shape, .colorIdx = color}));
    }
    offerRow(cards, figures.answer);
}

void ActivityColors::buildQuestion() {
    const FigureQuestion figures = drawColorQuestion(random, host.currLevelIndex());
    // This text colour does not depend on the target, so it gives no hint of the colour asked for.
    show(figures, figures.target().color, consts::getColorBlackDim());
}

void ActivityShapes::buildQuestion() {
    const FigureQuestion figures = drawShapeQuestion(random, host.currLevelIndex());
    const int shape = figures.target().shape;
    show(figures, shape, gameColorOf(shape));
}

}  // namespace plimble
