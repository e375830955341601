/*
 * Runs three quizzes on fruit: counting, adding and taking away. Each start() readies the mascot's
 * effect and asks the first question through startWithMascotAt. A question then goes by callbacks:
 * the fruit appears, its last one sets off the clouds, and the last cloud brings up the written
 * question. Sums are spoken at the beginning of this chain, whereas the counting question is asked
 * at its end.
 */
#include "activities/learn/rows/FruitQuizzes.h"

#include "activities/learn/rows/NumberQuestions.h"
#include "activities/learn/rows/Tree.h"
#include "app/AppState.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "play/host/ActivityHost.h"
#include "play/mascot/Fruit.h"

namespace plimble {
namespace {

constexpr RisingRow kClouds{.first = {100, -80}, .pitch = 200};  ///< Its height is from the bottom of the screen.
constexpr double kSumY = 128;
/// Below the middle of the screen: the fruit of a sum, and the mascot that will eat it.
constexpr double kOrchardY = 40;
/// The mascot looks in from the left edge, and the fruit keeps clear of it.
constexpr double kMascotX = 44;
constexpr double kMascotRoom = 120;
constexpr double kCrownWidth = 370;
constexpr double kGroveWidth = 780;
/// From the middle of the screen.
constexpr std::array kGrove{Vec2{-240, 88}, Vec2{-120, 112}, Vec2{0, 80}, Vec2{120, 104}, Vec2{240, 88}};

// Counts the groups needed to hold everything: 7 fruits by 5 make (7 + 4) / 5 = 2 lines. `by` must
// not be 0.
int divideRoundingUp(int count, int by) { return (count + by - 1) / by; }

// More than one line is turned into a layout by its number, so the values of fruit::Layout have to
// agree with the count of lines.
fruit::Layout inLines(int lines) { return lines == 1 ? fruit::Layout::Line : fruit::Layout{lines}; }

}  // namespace

// The effect is prepared before the first question is popped, because afterTheFirst looks at it
// while that question is built.
void FruitQuiz::startWithMascotAt(double y) {
    host.prepareEffect({.id = EffectType::zuboEat,
                        .position = Vec2{screen.sceneX + kMascotX, y},
                        .runOff = {screen.screenFullW, 0},
                        .runSeq = PlayerSeqName::run,
                        .popQuestionOnCompleteStep = true});
    popQuestion();
}

void FruitQuiz::raiseClouds(int answer, int least, const CloudLook& look, Callback onRisen) {
    const auto numbers = drawNumbersAround(random, answer, least, host.level());
    AnswerRow row{.place = kClouds,
                  .answer = static_cast<std::size_t>(answer - numbers.front()),
                  .spokenAnswer = {spokenNumber(answer)}};
    // kClouds holds a height of -80 from the bottom, which becomes a place on the screen only
    // here.
    row.place.first.y += screen.maxContentY;
    for (const int number : numbers) row.choices.push_back(addCloud(std::to_string(number), look));
    raiseRow(row, std::move(onRisen));
}

// For 3 and 4 with " + " it shows "3 + 4 = ?", so `sign` brings its own spaces. The spoken line is
// made of separate sounds.
Prompt FruitQuiz::saySum(const Sum& sum, const char* sign, const char* spokenSign) {
    const Prompt prompt{.text = std::to_string(sum.a) + sign + std::to_string(sum.b) + " = ?",
                        .size = consts::eqFontSize,
                        .color = gameColorOf(sum.answer),
                        .y = screen.sceneY + kSumY,
                        .lines = {"howMuchIs", spokenNumber(sum.a), spokenSign, spokenNumber(sum.b)},
                        .alternativeThreshold = afterTheFirst(90)};
    speakPrompt(prompt);
    return prompt;
}

// Gives nothing when there is no effect yet or its count is still 0.
std::optional<int> FruitQuiz::afterTheFirst(int alternativeThreshold) const {
    return host.currEffect().get() && host.currEffect()->count() > 0 ? std::optional{alternativeThreshold}
                                                                     : std::nullopt;
}

// An empty reference comes back when the batch is not there or has no fruit left.
Ref<> FruitQuiz::anyFruitOf(const Ref<Group>& batch) {
    return !batch || batch->children().empty() ? Ref<>{} : random.pick(batch->children());
}

// Counting.

void ActivityCountNumbers::start() { startWithMascotAt(screen.center.y); }

void ActivityCountNumbers::buildQuestion() {
    const int answer = random.draw(host.level().startNum, host.level().endNum);
    const Prompt prompt{.text = app.i10l().getString("questionCount"),
                        .size = consts::messageTitleFontSize,
                        .color = gameColorOf(answer),
                        .y = screen.sceneY + consts::eqOffY,
                        .lines = {"howManyFruitsAreThere"},
                        .alternativeThreshold = afterTheFirst(70)};
    // Everything is captured by value, since the callbacks run after buildQuestion has returned.
    const auto clouds = [=, this] { raiseClouds(answer, 1, {.firstCloud = 3}, [=, this] { ask(prompt); }); };
    fruit_ = fruit::CreateFruitBatch(question, answer, screen.center,
                                     {.maxWidth = screen.screenW - 2 * kMascotRoom, .onLast = clouds});
}

// Adding.

void ActivityAddNumbers::start() {
    // The trees go into `layer` once, not into `question`, so that they outlast the single
    // questions.
    for (const int side : {-1, 1}) layer->add<Tree>(anchorOf(side) + Vec2{0, 40});
    startWithMascotAt(screen.center.y + kOrchardY);
}

// On a width of 1000 the two sides lie 220 to the left and right of the middle.
Vec2 ActivityAddNumbers::anchorOf(int side) const {
    return screen.center + Vec2{side * 0.22 * screen.screenW, kOrchardY};
}

void ActivityAddNumbers::buildQuestion() {
    const Sum sum = drawAddition(random, host.level());
    const Prompt prompt = saySum(sum, " + ", "plus");
    const auto clouds = [=, this] { raiseClouds(sum.answer, 1, {}, [=, this] { showPrompt(prompt); }); };
    // The right-hand fruit of the last question must be forgotten now, as it is replaced only
    // later or, when `b` is 0, not at all.
    right_ = {};
    left_ = hangFruit(sum.a, -1, [=, this] {
        // With nothing to hang there would be no last fruit to call for the clouds, so they are
        // called for directly.
        if (sum.b == 0) return clouds();
        right_ = hangFruit(sum.b, 1, clouds);
    });
}

// Fruit hangs in lines of up to five and shrinks as the lines get longer: 7 make 2 lines of at
// most 4, at a scale of 0.9 - 0.2 = 0.7. The count must be at least 1, or the second division
// would be by 0.
Ref<Group> ActivityAddNumbers::hangFruit(int count, int side, Callback onLast) {
    const int lines = divideRoundingUp(count, 5);
    const double scale = 0.9 - 0.05 * divideRoundingUp(count, lines);
    return fruit::CreateFruitBatch(
        question, count, anchorOf(side),
        {.layout = inLines(lines), .scale = scale, .maxWidth = kCrownWidth, .onLast = std::move(onLast)});
}

Ref<> ActivityAddNumbers::getSampleObj() {
    // The right-hand fruit hangs once the left-hand has, and not at all for a sum that adds nothing.
    const bool right = random.coinFlip();
    return anyFruitOf(right && right_ ? right_ : left_);
}

// Taking away.

void ActivitySubtractNumbers::start() {
    for (const Vec2 place : kGrove) {
        layer->add<Tree>(screen.center + place)->shakeWhenTapped([this] {
            host.resetWakeCheck();
            dropDarkFruit();
        });
    }
    startWithMascotAt(screen.center.y + kOrchardY);
}

void ActivitySubtractNumbers::buildQuestion() {
    const Sum sum = drawSubtraction(random, host.level());
    const Prompt prompt = saySum(sum, " - ", "minus");
    // The least number is 0 here and not 1, because a subtraction may leave nothing.
    const auto clouds = [=, this] { raiseClouds(sum.answer, 0, {}, [=, this] { showPrompt(prompt); }); };
    // Has to agree with `darkFrom` below: for 7 - 3 the first 4 fruits are ripe and the last 3
    // dark.
    ripe_ = sum.answer;
    fruit_ = fruit::CreateFruitBatch(question, sum.a, screen.center + Vec2{0, kOrchardY},
                                     {.layout = inLines(divideRoundingUp(sum.a, 7)),
                                      .darkFrom = sum.answer,
                                      .maxWidth = kGroveWidth,
                                      .onLast = clouds});
}

void ActivitySubtractNumbers::dropDarkFruit() {
    // The dark fruits are the last in the batch, so they are taken from the back until the ripe
    // ones are left. Further taps then find nothing to drop.
    while (fruit_->children().size() > ripe_) {
        const Ref<> dark = fruit_->children().back();
        // Moving the fruit out of the batch is what shortens it and ends the loop; it then falls
        // as a child of the question.
        dark.into(question)->tween({.dy = 600, .time = 1000ms, .thenRemove = true});
    }
}

}  // namespace plimble
