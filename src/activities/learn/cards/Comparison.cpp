/*
 * Draws rows of amounts, tool lengths or picture sizes in which one value alone is the least or
 * the most. Values are drawn first, then drawForm decides what is asked, and only then can ties be
 * broken or pictures checked, since both depend on the answer. Amounts may repeat and go through
 * breakTie, while lengths and sides are picked from pools without duplicates.
 */
#include "activities/learn/cards/Comparison.h"

#include <algorithm>
#include <numeric>

#include "app/consts/Activities.h"
#include "engine/Random.h"

namespace plimble {
namespace {

constexpr std::array kSides{96, 136, 176, 216, 256};
constexpr int kFirstLevelOfMixedPictures = 3;
/// A picture looks larger than another when it covers this many times as much.
constexpr double kClearlyLarger = 1.25;

constexpr PictureSheet kShapes{"shapes", true, {41, 79, 57, 74, 62, 62, 75, 35, 49, 43, 46, 38, 38, 29, 36, 59}};
constexpr std::array<PictureSheet, 2> kToys{{
    {"res1", false, {51, 49, 43, 59, 36, 40, 65, 52, 39, 43, 50, 38, 67, 70, 70, 36}},
    {"res2", false, {46, 51, 69, 71, 55, 53, 45, 33, 27, 70, 59, 62, 51, 48, 39, 55}},
}};

/// `synonyms` is the number of words for the most, as "larger" and "bigger" are two.
void drawForm(Random& random, Comparison& comparison, int synonyms = 1) {
    comparison.asksForMost = random.coinFlip();
    comparison.form = comparison.asksForMost ? random.draw(1, synonyms) : 0;
    // Needs the values to be in place. With two synonyms, two things give form 0 for the least and
    // 1 or 2 for the most; more things give 3, 4 or 5.
    if (comparison.values.size() > 2) comparison.form += 1 + synonyms;
}

// The pool is taken by value, so the caller's list keeps its order. It must hold at least count
// entries.
std::vector<int> drawDifferent(Random& random, auto pool, int count) {
    random.shuffle(pool);
    return {pool.begin(), pool.begin() + count};
}

bool looksRight(const SizeComparison& sizes) {
    const auto area = [&](std::size_t i) {
        // Left in percent, as areas are only compared with each other. Side 136 with ink 41 gives
        // 758336 and side 96 with ink 79 gives 728064, too close to the 1.25 asked for.
        return sizes.values[i] * sizes.values[i] * sizes.sheet->ink[sizes.frames[i] - 1];
    };
    const std::size_t answer = sizes.answer();
    for (std::size_t other = 0; other < sizes.values.size(); ++other) {
        const auto [small, large] = sizes.asksForMost ? std::pair{other, answer} : std::pair{answer, other};
        if (other != answer && area(large) < kClearlyLarger * area(small)) return false;
    }
    return true;
}

}  // namespace

std::size_t Comparison::answer() const {
    // Among equal values the first one is found.
    return (asksForMost ? std::ranges::max_element(values) : std::ranges::min_element(values)) - values.begin();
}

Comparison drawAmounts(Random& random, int level, const LevelRange& range) {
    Comparison amounts;
    // Level 1 compares two amounts, and each level adds one.
    for (int i = 0; i <= level; ++i) amounts.values.push_back(random.draw(range.startNum, range.endNum));
    drawForm(random, amounts);
    breakTie(amounts, range);
    return amounts;
}

void breakTie(Comparison& comparison, const LevelRange& range) {
    const int outwards = comparison.asksForMost ? 1 : -1;
    const int bound = comparison.asksForMost ? range.endNum : range.startNum;
    while (true) {
        int& extreme = comparison.values[comparison.answer()];
        if (std::ranges::count(comparison.values, extreme) == 1) return;
        // A tied value steps outwards and stands alone at once. At the bound it steps inwards
        // instead, which leaves one fewer in the tie: for the most in 1 to 10, 7 7 3 becomes 8 7
        // 3, and 10 10 10 becomes 9 10 10, then 9 9 10.
        extreme += extreme == bound ? -outwards : outwards;
    }
}

ToolComparison drawTools(Random& random, int level, int longest) {
    std::vector<int> lengths(longest);
    std::iota(lengths.begin(), lengths.end(), 1);

    ToolComparison tools;
    // Needs longest to be at least level + 1. The types drawn below may repeat, but the lengths do
    // not.
    tools.values = drawDifferent(random, lengths, level + 1);
    for (int i = 0; i <= level; ++i) tools.types.push_back(random.draw(1, ToolComparison::kTypes));
    drawForm(random, tools);
    return tools;
}

SizeComparison drawSizes(Random& random, int level) {
    SizeComparison sizes;
    sizes.values = drawDifferent(random, kSides, level + 1);
    drawForm(random, sizes, 2);
    sizes.sheet = random.coinFlip() ? &kShapes : &random.pick(kToys);

    const auto drawFrame = [&] { return random.draw(1, static_cast<int>(sizes.sheet->ink.size())); };
    // One draw for all: the same picture in every size, so the sides alone decide.
    sizes.frames.assign(sizes.values.size(), drawFrame());
    if (level < kFirstLevelOfMixedPictures) return sizes;
    // Redraws all frames together until the answer stands out. This can succeed for any sides,
    // since equal frames pass: even 256 against 216 covers about 1.4 times as much.
    do {
        std::ranges::generate(sizes.frames, drawFrame);
    } while (!looksRight(sizes));
    return sizes;
}

}  // namespace plimble
