/*
 * Answers quiz questions from what is on the screen: each player waits for the choices, works out
 * a test that the right one must pass, and hands both to a shared routine that makes the wrong
 * taps and then the right one. Comparisons go through one function that takes a measure, and
 * number answers through one that reads the labels. The expected answer comes from the question's
 * text and the objects shown, not from the activity's own state, so a wrong display fails the test
 * too.
 */
#include "harness/players/QuizPlayers.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/display/Group.h"

namespace plimble::players {
namespace {

using Fits = std::function<bool(const Ref<>& choice)>;

const std::vector<Ref<>>& partsOf(const Ref<>& group) { return group->asGroup()->children(); }
// Relies on the text being the last child of the card; a last child without text gives an empty
// string, on which numberOn throws.
std::string labelOf(const Ref<>& card) { return partsOf(card).back()->describe().text.value_or(""); }
int numberOn(const Ref<>& card) { return std::stoi(labelOf(card)); }

bool says(const std::string& text, std::string_view words) { return text.find(words) != std::string::npos; }

// Insists on exactly one fitting choice before anything is tapped, so an ambiguous question fails
// here. Wrong choices are then tapped in turn, starting over when they run out: with two of them
// and three mistakes, the order is first, second, first.
void choose(AppTest& test, std::vector<Ref<>> choices, const Fits& fits, int mistakes) {
    ASSERT_EQ(std::ranges::count_if(choices, fits), 1) << questionText(test);
    const Ref<> right = *std::ranges::find_if(choices, fits);
    std::erase(choices, right);
    for (int i = 0; i < mistakes; ++i) {
        // A wrong card stays to be tapped again; a wrong cloud is gone.
        if (const Ref<>& wrong = choices[i % choices.size()]) test.tap(wrong);
        test.wait(600ms);
    }
    test.tap(right);
}

void chooseNumber(AppTest& test, const std::vector<Ref<>>& choices, int number, int mistakes) {
    choose(
        test, choices, [&](const Ref<>& choice) { return numberOn(choice) == number; }, mistakes);
}

void compare(AppTest& test, double (*measure)(const Ref<>&), int mistakes) {
    const auto choices = awaitChoices(test);
    const std::string question = questionText(test);
    const auto [least, most] = std::ranges::minmax(choices, {}, measure);
    // "few" also matches "fewer" and "fewest", and so on for the others; a question with none of
    // these words is taken to ask for the greatest.
    const bool asksForLeast = says(question, "few") || says(question, "small") || says(question, "short");
    // Two choices call for a comparative such as "bigger", more for a superlative such as
    // "biggest"; "most" is the superlative without "est".
    EXPECT_EQ(says(question, "est"), choices.size() > 2 && !says(question, "most")) << question;
    // Exact comparison works because the same measure is taken again from the same objects. A tie
    // for the extreme makes two choices fit, which choose rejects.
    const double wanted = measure(asksForLeast ? least : most);
    choose(
        test, choices, [&](const Ref<>& choice) { return measure(choice) == wanted; }, mistakes);
}

bool lookAlike(const Ref<>& a, const Ref<>& b) {
    return a->describe().asset == b->describe().asset && a->describe().frame == b->describe().frame &&
           a->color() == b->color() && a->rotation() == b->rotation() && a->size() == b->size();
}

// Tries each period that fits into the row at least twice, and compares the row with itself
// shifted by that period. For A B A B A B, period 2 sets items 2 to 5 against items 0 to 3, and
// all match. A row of fewer than four pictures never repeats.
bool repeats(const std::vector<Ref<>>& row) {
    for (std::size_t period = 2; 2 * period <= row.size(); ++period) {
        if (std::equal(row.begin() + static_cast<int>(period), row.end(), row.begin(), lookAlike)) return true;
    }
    return false;
}

/// In minutes after midnight, up to 12:30.
int readClock(const Ref<>& clock) {
    const auto turnOf = [&](std::string_view hand) {
        const auto asset = [](const Ref<>& part) { return part->describe().asset; };
        return (*std::ranges::find(partsOf(clock), hand, asset))->rotation();
    };
    // The hour hand turns half a degree a minute, so twice its angle is the time: 225 degrees
    // gives 450 minutes, or 7:30. The minute hand must then stand at 6 * 30 = 180 degrees.
    const int time = static_cast<int>(std::lround(2 * turnOf("clockH")));
    EXPECT_EQ(turnOf("clockM"), 6 * (time % 60)) << "the hands disagree";
    return time;
}

/// From "7", "7:30", "Which clock shows 7 o'clock?" or "Which clock shows half past 7?".
int readTime(const std::string& text) {
    // stoi stops at the first character that is no digit, so "7:30" gives hour 7, and the half
    // hour is added below to make 450. Searching from 1 to 9 is enough, as no hour starts with 0.
    const int hour = std::stoi(text.substr(text.find_first_of("123456789")));
    return 60 * hour + (says(text, ":30") || says(text, "half past") ? 30 : 0);
}

}  // namespace

std::string questionText(AppTest& test) { return test.find({.id = "question"})->describe().text.value_or(""); }

std::vector<Ref<>> awaitChoices(AppTest& test) {
    EXPECT_TRUE(test.waitFor({.id = "question"}));
    EXPECT_TRUE(test.waitFor({.id = "choice"}));
    // Only clocks and their times come in after the question.
    if (test.find({.asset = "clockBG"})) test.wait(500ms);
    return test.findAll({.id = "choice"});
}

// The last part of a card is itself a group, and the number of its children is the amount.
void playAmounts(AppTest& test, int mistakes) {
    compare(
        test, [](const Ref<>& card) { return static_cast<double>(partsOf(partsOf(card).back()).size()); }, mistakes);
}

void playNumerals(AppTest& test, int mistakes) {
    compare(
        test, [](const Ref<>& card) { return static_cast<double>(numberOn(card)); }, mistakes);
}

// Taking the longer side lets one measure serve both wide and tall things.
void playSizes(AppTest& test, int mistakes) {
    compare(
        test, [](const Ref<>& thing) { return std::max(thing->contentWidth(), thing->contentHeight()); }, mistakes);
}

void playPattern(AppTest& test, int mistakes) {
    const auto cards = awaitChoices(test);
    const Ref<> gap = test.find({.id = "gap"});
    std::vector<Ref<>> row = partsOf(test.find({.id = "pattern"}));
    std::erase_if(row, [](const Ref<>& picture) { return picture->alpha() == 0; });
    // Children need not be stored from left to right, but repeats compares them by position.
    std::ranges::sort(row, {}, [](const Ref<>& picture) { return picture->x(); });

    const auto completesTheRow = [&](const Ref<>& card) {
        std::vector<Ref<>> filled = row;
        // Only the copied list of references changes; the pictures on the screen stay as they are
        // while each card is tried.
        std::ranges::replace(filled, gap, partsOf(card).back());
        return repeats(filled);
    };
    choose(test, cards, completesTheRow, mistakes);
}

void playCounting(AppTest& test, int mistakes) {
    const auto clouds = awaitChoices(test);
    chooseNumber(test, clouds, static_cast<int>(test.findAll({.id = "fruit"}).size()), mistakes);
}

void playSum(AppTest& test, int mistakes) {
    const auto clouds = awaitChoices(test);
    int a = 0, b = 0;
    char sign = 0;
    std::istringstream{questionText(test)} >> a >> sign >> b;
    // "7 - 3" gives 4, with seven fruit expected, four of them white. "2 + 3" gives 5, with five
    // fruit, all white.
    const int result = sign == '+' ? a + b : a - b;

    const auto fruit = test.findAll({.id = "fruit"});
    EXPECT_EQ(std::ssize(fruit), std::max(a, result));
    EXPECT_EQ(std::ranges::count(fruit, kWhite, [](const Ref<>& one) { return one->color(); }), result);
    chooseNumber(test, clouds, result, mistakes);
}

// Finds the one tick without a card and works out its number from its place between two numbered
// cards.
void playNumberLine(AppTest& test, int mistakes) {
    const auto choices = awaitChoices(test);
    const auto cards = test.findAll({.id = "onLine"});
    ASSERT_EQ(cards.size(), 4u);
    // The card's bounds are grown by one unit, so a tick just beside its card still counts as
    // taken.
    const auto hasNoCard = [&](const Ref<>& tick) {
        return std::ranges::none_of(
            cards, [&](const Ref<>& card) { return card->bounds().grown(1).overlaps(tick->bounds()); });
    };
    auto ticks = test.findAll({.asset = "barBlack"});
    std::erase_if(ticks, [&](const Ref<>& bar) { return bar->rotation() == 0 || !hasNoCard(bar); });
    ASSERT_EQ(ticks.size(), 1u);

    // Units per step of x, from two cards. With 2 at x 100 and 10 at x 500 the slope is 0.02, so a
    // bare tick at x 300 stands for 2 + 0.02 * 200 = 6.
    const double slope = (numberOn(cards.back()) - numberOn(cards[0])) / (cards.back()->x() - cards[0]->x());
    const double missing = numberOn(cards[0]) + slope * (ticks[0]->toScreen().x - cards[0]->x());
    chooseNumber(test, choices, static_cast<int>(std::lround(missing)), mistakes);
}

// Handles both directions: a clock in the question with times to choose from, or a written time
// with clocks to choose from. Both sides are turned into minutes, so one comparison serves either.
void playClocks(AppTest& test, int mistakes) {
    const auto choices = awaitChoices(test);
    const Ref<> shown = test.find({.id = "clock"});
    const int time = shown ? readClock(shown) : readTime(questionText(test));
    const auto showsIt = [&](const Ref<>& choice) {
        return (shown ? readTime(labelOf(choice)) : readClock(choice)) == time;
    };
    choose(test, choices, showsIt, mistakes);
}

}  // namespace plimble::players
