/*
 * Draws quiz questions straight from the rule functions, without the app, and checks what holds
 * for each one and what turns up over many. overManySeeds() runs a check with 2000 seeded
 * generators. Inside the check stand the rules for a single question, and sets or counters outside
 * it gather what was drawn. The comparisons after the run then show that the expected values all
 * occur and no others do, or that a share is about right.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "activities/learn/cards/Comparison.h"
#include "activities/learn/cards/FigureQuestion.h"
#include "activities/learn/cards/Pattern.h"
#include "activities/learn/rows/NumberQuestions.h"
#include "activities/learn/rows/TimeQuestion.h"
#include "app/consts/Activities.h"
#include "engine/Random.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr int kSeeds = 2000;

/// Stops at the first seed that fails.
void overManySeeds(const std::function<void(Random&)>& check) {
    // The seed is the loop counter, so a failure can be repeated from the number in its message.
    // HasFailure() looks at the whole test: once something has failed, a later call in the same
    // test stops after its first seed, and the totals it gathers are then too small to mean
    // anything.
    for (int seed = 0; seed < kSeeds; ++seed) {
        Random random(seed);
        check(random);
        ASSERT_FALSE(testing::Test::HasFailure()) << "with seed " << seed;
    }
}

// Both ends are included, so numbers(1, 3) is {1, 2, 3}; a first above last gives an empty set.
std::set<int> numbers(int first, int last) {
    std::set<int> all;
    while (first <= last) all.insert(first++);
    return all;
}

// Counts every item against the whole list, which needs nothing but ==, so it also suits types
// without an order or a hash. An empty list passes.
bool allDifferent(const auto& items) {
    return std::ranges::all_of(items, [&](const auto& item) { return std::ranges::count(items, item) == 1; });
}

// Levels count from 1 and the table from 0, so a level below 1 must not be passed.
const LevelRange& rangeOf(int level) { return consts::availableLevels[level - 1]; }

TEST(FigureQuestions, ExactlyOneCardFitsWhatIsNamedAndEachLevelHasItsPools) {
    const struct {
        FigureQuestion (*draw)(Random&, int);
        int level;
        // The number of cards in a question, then how many different colors and shapes the targets
        // take over all seeds. The row {drawColorQuestion, 2, 3, 11, 1} means 3 cards, 11 target
        // colors and a single target shape.
        std::size_t cards, colors, shapes;
    } levels[] = {{drawColorQuestion, 1, 2, 4, 1},  {drawColorQuestion, 2, 3, 11, 1}, {drawColorQuestion, 3, 4, 11, 13},
                  {drawShapeQuestion, 1, 2, 4, 4},  {drawShapeQuestion, 2, 3, 4, 13}, {drawShapeQuestion, 3, 4, 11, 4},
                  {drawShapeQuestion, 4, 4, 11, 13}};
    for (const auto& level : levels) {
        std::set<int> colors, shapes;
        overManySeeds([&](Random& random) {
            const FigureQuestion question = level.draw(random, level.level);
            // A property that the question doesn't name is ignored, so another card may share it
            // with the target. If neither were named, all cards would fit and the count of 1 would
            // fail.
            const auto fits = [&](const FigureCard& card) {
                return (!question.namesColor || card.color == question.target().color) &&
                       (!question.namesShape || card.shape == question.target().shape);
            };
            EXPECT_EQ(question.cards.size(), level.cards);
            EXPECT_EQ(std::ranges::count_if(question.cards, fits), 1);
            colors.insert(question.target().color);
            shapes.insert(question.target().shape);
        });
        EXPECT_EQ(colors.size(), level.colors);
        EXPECT_EQ(shapes.size(), level.shapes);
    }
}

TEST(Comparisons, ATieIsBrokenByTheSmallestChangeWithinTheRange) {
    const struct {
        bool asksForMost;
        // A tie matters only at the extreme asked for: {2, 2, 4} stays, because 4 alone is the
        // most. {3, 3} becomes {4, 3} by a step up, but {5, 5} has no room above and one value
        // steps down instead. With {1, 1, 1} and the least wanted, nothing can go below 1, so the
        // two others rise to 2.
        std::vector<int> drawn, shown;
    } cases[] = {{false, {1, 1, 1}, {2, 2, 1}}, {true, {5, 5}, {4, 5}},  {true, {3, 3}, {4, 3}},
                 {false, {3, 3}, {2, 3}},       {false, {1, 1}, {2, 1}}, {true, {2, 2, 4}, {2, 2, 4}}};
    for (const auto& [asksForMost, drawn, shown] : cases) {
        Comparison comparison{drawn, asksForMost};
        breakTie(comparison, rangeOf(1));
        EXPECT_EQ(comparison.values, shown);
    }
}

TEST(Comparisons, OneAmountAloneIsTheAnswerAndTheFormSaysWhich) {
    for (const int level : {1, 2, 3}) {
        std::set<int> seen;
        overManySeeds([&](Random& random) {
            const Comparison amounts = drawAmounts(random, level, rangeOf(level));
            EXPECT_EQ(std::ssize(amounts.values), level + 1);
            EXPECT_EQ(std::ranges::count(amounts.values, amounts.values[amounts.answer()]), 1);
            // Forms 0 and 1 belong to level 1, 2 and 3 to the levels above, the odd one asking for
            // the most. At level 2 a question for the most has form 2 + 1 = 3.
            EXPECT_EQ(amounts.form, (level > 1 ? 2 : 0) + (amounts.asksForMost ? 1 : 0));
            seen.insert(amounts.values.begin(), amounts.values.end());
        });
        EXPECT_EQ(seen, numbers(1, rangeOf(level).endNum));
    }
}

TEST(Comparisons, SizesAndLengthsAllDifferAndOnlyTheTopLevelMixesPictures) {
    for (const int level : {1, 2, 3}) {
        std::map<int, int> forms;
        int mixed = 0;
        overManySeeds([&](Random& random) {
            const SizeComparison sizes = drawSizes(random, level);
            EXPECT_TRUE(allDifferent(sizes.values));
            EXPECT_TRUE(allDifferent(drawTools(random, level, 5).values));
            // Every third form, counted from 0, asks for the least and the two after it for the
            // most. Levels above 1 use forms 3 to 5, so form 4 at level 2 is counted as 4 - 3 = 1
            // and asks for the most.
            EXPECT_EQ(sizes.asksForMost, sizes.form % 3 != 0);
            ++forms[sizes.form - (level > 1 ? 3 : 0)];
            // A row counts as mixed when the first frame occurs no more than level times. At level
            // 3, four cards with one odd picture hold the first frame 3 times or once, which
            // counts; four alike give 4 and don't.
            mixed += std::ranges::count(sizes.frames, sizes.frames[0]) <= level;
        });
        EXPECT_NEAR(mixed, level == 3 ? kSeeds : 0, level == 3 ? 10 : 0);
        // Least and most are equally likely, and the two forms for the most share their half:
        // about 1000, 500 and 500 of 2000.
        EXPECT_NEAR(forms[0], kSeeds / 2.0, 100);
        EXPECT_NEAR(forms[1], kSeeds / 4.0, 100);
        EXPECT_NEAR(forms[2], kSeeds / 4.0, 100);
    }
}

TEST(Patterns, EachLevelHasItsRowsAndVariationsAndNoTwoCardsAreAlike) {
    const struct {
        std::set<std::size_t> lengths;
        bool turns, scales, movesTheGap;
    } levels[] = {{{6}, true, true, false},
                  {{6}, true, false, false},
                  {{6, 8}, false, false, false},
                  {{6, 8}, false, false, true}};
    for (int level = 0; const auto& expected : levels) {
        // The increment happens here, so drawPattern() below already gets a level that counts from
        // 1.
        SCOPED_TRACE(++level);
        std::set<std::size_t> lengths;
        bool turns = false, scales = false, movesTheGap = false;
        overManySeeds([&](Random& random) {
            const Pattern pattern = drawPattern(random, level);
            const PatternUnit& second = pattern.units[1];
            EXPECT_TRUE(allDifferent(pattern.units));
            // There must be a card for every unit of the period, and never fewer than three to
            // choose from.
            EXPECT_GE(pattern.units.size(), std::max<std::size_t>(pattern.period, 3));
            if (second.turn != 0 || second.scale != 1) {
                EXPECT_NE(pattern.content, ContentType::Sweet);
            }
            if (second.turn != 0) {
                // Turning a round picture would hardly show, and the second card would look like
                // another one.
                const auto round = pattern.content == ContentType::Toy ? std::set{14, 15, 19, 20} : std::set{2, 4, 7};
                EXPECT_FALSE(round.contains(second.picture));
            }
            lengths.insert(pattern.length);
            turns |= second.turn != 0;
            scales |= second.scale != 1;
            // The gap is an index from 0: in a row of 6 the last place is 5, and 5 + 1 == 6 means
            // that the gap hasn't moved.
            movesTheGap |= pattern.gap + 1 != pattern.length;
        });
        EXPECT_EQ(std::tie(lengths, turns, scales, movesTheGap),
                  std::tie(expected.lengths, expected.turns, expected.scales, expected.movesTheGap));
    }
}

TEST(Sums, StayWithinTheLevelAndTheirAnswerIsOnACloud) {
    for (const int level : {1, 2, 3}) {
        const LevelRange& range = rangeOf(level);
        std::set<int> totals, differences, clouds;
        overManySeeds([&](Random& random) {
            const Sum plus = drawAddition(random, range), minus = drawSubtraction(random, range);
            EXPECT_TRUE(plus.a >= 1 && plus.b >= 0 && plus.a + plus.b == plus.answer);
            EXPECT_TRUE(minus.a <= range.endNum && minus.b >= 1 && minus.a - minus.b == minus.answer);
            totals.insert(plus.answer);
            differences.insert(minus.answer);

            // A difference can be 0, as in 4 - 4, so the clouds have to reach down to 0, although
            // totals start at 1.
            const auto row = drawNumbersAround(random, minus.answer, 0, range);
            EXPECT_EQ(std::ranges::count(row, minus.answer), 1);
            clouds.insert(row.begin(), row.end());
        });
        EXPECT_EQ(totals, numbers(1, range.endNum));
        EXPECT_EQ(differences, numbers(0, range.endNum - 1));
        EXPECT_EQ(clouds, numbers(0, range.endNum));
    }
}

TEST(NumberLines, AreEvenAndOfferTheHiddenNumberOnce) {
    for (const int level : {2, 3}) {
        std::set<int> steps, shown, offered;
        int lastHidden = 0;
        overManySeeds([&](Random& random) {
            const NumberLine line = drawNumberLine(random, rangeOf(level));
            // The first two values give the step, which may be negative: 9 and 7 give -2, and the
            // line must go on with 5, 3 and 1.
            const int first = line.values[0], step = line.values[1] - first;
            EXPECT_THAT(line.values,
                        ElementsAre(first, first + step, first + 2 * step, first + 3 * step, first + 4 * step));
            EXPECT_TRUE(allDifferent(line.choices));
            EXPECT_THAT(line.choices, testing::Contains(line.answer()));
            steps.insert(step);
            shown.insert(line.values.begin(), line.values.end());
            offered.insert(line.choices.begin(), line.choices.end());
            lastHidden += line.gap == 4;
        });
        EXPECT_EQ(steps, (level == 2 ? std::set{-2, -1, 1, 2} : std::set{-3, -2, -1, 1, 2, 3}));
        EXPECT_EQ(shown, numbers(1, rangeOf(level).endNum));
        // A wrong choice may be 0, while the line itself starts no lower than 1.
        EXPECT_EQ(offered, numbers(0, rangeOf(level).endNum));
        // The last of the five places is hidden in about 880 of 2000 lines, far more often than
        // the 400 of an even draw.
        EXPECT_NEAR(lastHidden, 0.44 * kSeeds, 100);
    }
}

TEST(TimeQuestions, OfferFourDifferentTimesAndHalfHoursOnlyAtTheSecondLevel) {
    for (const int level : {1, 2}) {
        std::set<double> asked;
        overManySeeds([&](Random& random) {
            const TimeQuestion question = drawTimeQuestion(random, level);
            EXPECT_EQ(question.times.size(), 4u);
            EXPECT_TRUE(allDifferent(question.times));
            asked.insert(question.target().hourHand());
        });
        EXPECT_EQ(std::ssize(asked), 12 * level);
        // The hour hand moves 30 degrees an hour and twelve counts as 360, not 0. Half past twelve
        // is therefore 360 + 15 = 375, the largest angle at level 2.
        EXPECT_EQ(*asked.rbegin(), level == 1 ? 360 : 375);
    }
}

}  // namespace
}  // namespace plimble
