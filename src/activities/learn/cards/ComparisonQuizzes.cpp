/*
 * Turns a drawn comparison into a question that asks for its least or its most. askWhich words the
 * question from the comparison's form and a ComparisonWording, and the candidates are then offered
 * with the one at answer() as the right one. Amounts and numerals share compareAmounts, which puts
 * its cards in a row through offerRow. The size quiz places its own pictures, because they come
 * from a sprite sheet and differ in scale.
 */
#include "activities/learn/cards/ComparisonQuizzes.h"

#include "activities/learn/cards/Comparison.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/language/I10l.h"
#include "app/language/Phrases.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/ItemBatch.h"

namespace plimble {
namespace {

// The order matters: askWhich uses Comparison::form as an index here. Form 2 of this list gives
// "Least", which is both the sound and the end of the string key "questionLeast".
constexpr std::array kAmountForms{"Less", "More", "Least", "Most"};
constexpr std::array kNumberForms{"Smaller", "Greater", "Smallest", "Greatest"};
constexpr std::array kSizeForms{"Smaller", "Larger", "Bigger", "Smallest", "Largest", "Biggest"};

constexpr ComparisonWording kWhichCard{"card", "whichCardHas", kAmountForms, "items"};
constexpr ComparisonWording kWhichNumber{"number", "whichNumberIs", kNumberForms};
constexpr ComparisonWording kWhichShape{"shape", "whichShapeIs", kSizeForms, nullptr, 70};
constexpr ComparisonWording kWhichToy{"toy", "whichToyIs", kSizeForms, nullptr, 70};

constexpr double kPicturePitch = 256;

}  // namespace

// Only the text, the spoken lines and, for a repeated topic, the threshold are written to `look`.
// Size, colour, position and scale stay as the caller set them.
void ComparisonQuiz::askWhich(const Comparison& comparison, const ComparisonWording& wording, Prompt look) {
    const std::string word = wording.forms[comparison.form];
    look.text = fillIn(app.i10l().getString("question" + word), app.i10l().getString(wording.subject));
    look.lines = {wording.opening, word};
    if (wording.closing) look.lines.emplace_back(wording.closing);
    if (repeatsTopic(comparison.form)) look.alternativeThreshold = wording.alternativeThreshold;
    ask(look);
}

void ComparisonQuiz::compareAmounts(ContentType content, const ComparisonWording& wording, double textSize) {
    const Comparison amounts = drawAmounts(random, host.currLevelIndex(), host.level());
    const int answer = amounts.values[amounts.answer()];
    askWhich(amounts, wording, {.size = textSize, .color = gameColorOf(answer)});
    // The value itself is spoken, not its place in the row: for the values 3 and 7 with the second
    // as the answer, that is 7.
    spokenAnswer = {spokenNumber(answer)};

    std::vector<Ref<>> cards;
    for (const int value : amounts.values) {
        cards.push_back(utils::CreateItemBatch(app, question, value, {.contentType = content}));
    }
    offerRow(cards, amounts.answer());
}

void ActivityMoreLessThan::buildQuestion() {
    compareAmounts(ContentType::Toys, kWhichCard, consts::messageTitleFontSize);
}

void ActivitySmallGreat::buildQuestion() {
    compareAmounts(ContentType::Number, kWhichNumber, consts::titleFontSize - 4);
}

void ActivitySmallBig::buildQuestion() {
    const SizeComparison sizes = drawSizes(random, host.currLevelIndex());
    const bool shapes = sizes.sheet->holdsShapes;
    askWhich(sizes, shapes ? kWhichShape : kWhichToy, {.color = random.pick(consts::gameColors), .settledScale = 0.9});

    // A quarter of the width between the edges, but at most 256: a usable width of 800 gives 200,
    // and one of 1200 gives 256 instead of 300.
    const double pitch = std::min(kPicturePitch, (screen.screenW - 2 * consts::screenEdge) / 4);
    const auto row = question->add();
    for (std::size_t i = 0; i < sizes.values.size(); ++i) {
        const Size size{sizes.values[i], sizes.values[i]};
        const auto picture = app.assetLoader().NewImageRect(row, sizes.sheet->id, size, {.frame = sizes.frames[i]});
        picture->setX(pitch * static_cast<double>(i));
        if (shapes) picture->setColor(random.pick(consts::activityColor));
        offer(picture, i == sizes.answer());
    }
    // The pictures start at x 0 and differ in size, so the row can be centred only after all of
    // them are in it and its bounds are final.
    row.at(screen.center - row->localBounds().center());
}

}  // namespace plimble
