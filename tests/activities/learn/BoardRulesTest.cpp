/*
 * Tests the random draws behind three learning boards, a row of numbers, a row of sizes and a
 * matrix of cards, without starting the app. Each rule is checked for every seed, while sets
 * gathered over all seeds show that the whole range of outcomes is reached.
 */
#include <set>

#include <gmock/gmock.h>

#include "activities/learn/boards/MatrixQuestion.h"
#include "activities/learn/boards/OrderQuestion.h"
#include "engine/Random.h"

namespace plimble {
namespace {

using testing::UnorderedElementsAre;

// Enough draws for each possible outcome to turn up; with far fewer, the checks on the gathered
// sets could fail by chance.
constexpr int kSeeds = 500;

TEST(NumberRow, IsFiveConsecutiveNumbersFromAnywhereInTheLevel) {
    for (const int top : {5, 10, 20}) {
        std::set<int> firsts, givenPlaces;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random(seed);
            auto [first, given, numbers] = drawNumberRow(random, {.startNum = 1, .endNum = top});
            // The given number is dealt apart from the other four, so it is put back before the
            // five are compared, in any order.
            numbers.push_back(given);
            ASSERT_THAT(numbers, UnorderedElementsAre(first, first + 1, first + 2, first + 3, first + 4));
            firsts.insert(first);
            givenPlaces.insert(given - first);
        }
        EXPECT_EQ(*firsts.begin(), 1);
        // The last row must still fit in the level: with a top of 10 the first number runs from 1
        // to 6, and with a top of 5 it can only be 1.
        EXPECT_EQ(*firsts.rbegin(), top - 4);
        EXPECT_EQ(givenPlaces.size(), 5u);
    }
}

TEST(SizeRow, EachLevelAddsAKindOfPictureWithItsOwnWord) {
    // One set per level, each holding the one before it and the new kinds. The comparison is
    // exact, so a kind that comes too early fails as well as one that never comes.
    const std::vector<std::set<std::string>> expected{
        {"shapes in shapes"},
        {"shapes in shapes", "toysText in res1", "toysText in res2"},
        {"shapes in shapes", "toysText in res1", "toysText in res2", "sweets in candies"}};
    for (int level = 1; level <= 3; ++level) {
        std::set<std::string> seen;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random(seed);
            const SizeRow row = drawSizeRow(random, level);
            ASSERT_THAT(row.ranks, UnorderedElementsAre(1, 2, 3, 4, 5));
            ASSERT_LE(row.picture.frame, row.type == ContentType::Shape ? 13 : 16);
            seen.insert(row.word + (" in " + std::string{row.picture.id}));
        }
        EXPECT_EQ(seen, expected[level - 1]);
    }
}

/// The pictures on a card, whatever their sizes and places.
using Looks = std::set<std::tuple<std::string_view, int, std::optional<int>>>;

// A set drops repeats, so two cards that differ only in how many times they show a picture count
// as the same.
Looks looksOf(const MatrixQuestion& matrix, MatrixCell cell) {
    Looks looks;
    for (const MatrixPicture& picture : matrix.cardOf(cell))
        looks.emplace(picture.sheet, picture.frame, picture.colorId);
    return looks;
}

TEST(MatrixQuestion, InEveryThemeEachCellHasACardOfItsOwnAndAllButTheFirstAreDealt) {
    constexpr std::pair<std::size_t, std::size_t> kRowsAndColumns[]{{2, 2}, {2, 3}, {3, 3}, {3, 4}};
    for (int level = 1; const auto& [rows, columns] : kRowsAndColumns) {
        std::set<MatrixTheme> themes;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random(seed);
            const MatrixQuestion matrix = drawMatrixQuestion(random, level);
            ASSERT_EQ(matrix.rows.size(), rows);
            ASSERT_EQ(matrix.columns.size(), columns);
            ASSERT_EQ(matrix.queue.size(), rows * columns - 1);

            // A default cell stands for the first card, which is not in the queue. With 3 rows and
            // 4 columns the queue holds 11 cells, and 12 different cards are needed; two alike
            // would make the set smaller.
            std::set<Looks> cards{looksOf(matrix, {})};
            for (const MatrixCell cell : matrix.queue) cards.insert(looksOf(matrix, cell));
            ASSERT_EQ(cards.size(), rows * columns) << "seed " << seed;
            themes.insert(matrix.theme);
        }
        EXPECT_EQ(themes.size(), 8u);
        ++level;
    }
}

}  // namespace
}  // namespace plimble
