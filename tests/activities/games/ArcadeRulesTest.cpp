/*
 * Checks the rules of the arcade games without opening a scene. The boards, rounds and showers are
 * drawn from seeded random numbers many times over, and the draws are held against the limits of
 * their level. Where a rule speaks of variety or chance, the results are gathered over the draws
 * and judged at the end. Fixed seeds make a failure repeat in the next run.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "activities/games/bubbles/MatchBoard.h"
#include "activities/games/bubbles/Shot.h"
#include "activities/games/bunnies/BunnyRound.h"
#include "activities/games/memory/MemoryBoard.h"
#include "activities/games/rain/ShapeShower.h"
#include "engine/Random.h"

namespace plimble {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Enough draws for the rarer outcomes to turn up, which the checks on gathered sets depend on.
constexpr int kSeeds = 500;
// The number ranges by level, lowest first. The array counts from 0 while the draw functions count
// levels from 1, hence the level + 1 in the calls.
constexpr LevelRange kRanges[]{{"1-5", 1, 5}, {"1-10", 1, 10}, {"1-20", 1, 20}, {"ABC", 1, 26}};

// Both ends are included.
auto within(int low, int high) { return AllOf(Ge(low), Le(high)); }

// Counts the different values of one member over all items. The field is a pointer to a member
// whose value converts to int.
int distinct(const auto& items, auto field) {
    std::set<int> values;
    for (const auto& item : items) values.insert(item.*field);
    return static_cast<int>(values.size());
}

TEST(ArcadeRules, AnArrowArrivesWhereTheBubbleHasDriftedToAndASpoiledOneGoesWide) {
    const Vec2 bow{512, 742}, bubble{212, 342}, velocity{100, -50};
    // The bubble is 300 left of the bow and 400 above it, so 500 away, and the flight takes 500
    // ms. The arrow must end where the bubble is after 0.8 s of drift, at (212 + 80, 342 - 40) =
    // (292, 302).
    const Shot shot = aimAhead(bow, bubble, velocity);
    EXPECT_DOUBLE_EQ(shot.time.count(), 500);
    EXPECT_NEAR((bow + shot.travel()).distanceTo(bubble + velocity * 0.8), 0, 1e-6);
    // At a bubble that sinks past its right, the bow turns the short way round.
    EXPECT_NEAR(aimAhead(bow, {900, 700}, {0, 120}).rotation, 96, 1);

    Random random{1};
    std::set<long> misses;
    for (int i = 0; i < kSeeds; ++i) misses.insert(std::lround(spoiled(shot, random).rotation - shot.rotation));
    // Misses are whole degrees from 10 to 20 to either side: 11 values, twice. Finding all 22
    // shows that both sides and both ends occur.
    EXPECT_EQ(misses.size(), 22u);
    for (const long miss : misses) EXPECT_THAT(std::abs(miss), within(10, 20));
}

TEST(ArcadeRules, AMatchingBoardHasSomeBubblesOfTheCountAndTheOthersNearIt) {
    for (const LevelRange& level : std::span{kRanges}.first(2)) {
        std::set<int> asked;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random{static_cast<std::uint64_t>(seed)};
            const auto [wanted, heaps] = drawMatchBoard(random, level);
            asked.insert(wanted);
            // Large counts take more room, so fewer heaps are shown. For 1-5 the half is 5 / 2 =
            // 2, so from 3 on there are 5 heaps and not 8.
            const bool few = wanted > level.endNum / 2;
            ASSERT_EQ(heaps.size(), few ? 5u : 8u);
            ASSERT_THAT(std::ranges::count(heaps, wanted, &Heap::count), few ? within(2, 4) : within(3, 6));
            ASSERT_EQ(distinct(heaps, &Heap::picture), std::ssize(heaps));
            for (const Heap& heap : heaps) {
                // Near means at most 3 away and still from 1 to 9: with 8 wanted, heaps hold 5 to
                // 9.
                ASSERT_THAT(heap.count, within(std::max(1, wanted - 3), std::min(9, wanted + 3)));
                ASSERT_EQ(std::ssize(heapLayout(heap.count)), heap.count);
            }
        }
        // For 1-5 four different counts are asked for over the seeds, starting at 1.
        EXPECT_EQ(std::ssize(asked), level.endNum - 1);
        EXPECT_EQ(*asked.begin(), 1);
    }
}

TEST(ArcadeRules, EveryMemoryTileHasAPartnerAndNoSymbolHasTwo) {
    // Tiles and symbol pairs by level. On the first, 2 pairs of symbols fill 4 of the 8 tiles and
    // pictures fill the rest.
    constexpr int kTiles[]{8, 12, 20, 20}, kSymbolPairs[]{2, 3, 6, 6};
    for (int level = 0; level < 4; ++level) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random{static_cast<std::uint64_t>(seed)};
            const auto faces = drawMemoryBoard(random, level + 1, kRanges[level]).faces;
            ASSERT_EQ(std::ssize(faces), kTiles[level]);
            std::map<Face, int> copies;
            for (const Face face : faces) ++copies[face];

            int symbolPairs = 0;
            for (const auto& [face, count] : copies) {
                const bool isSymbol = face.kind == Face::Kind::Symbol;
                symbolPairs += isSymbol;
                // A symbol is there exactly twice, so its partner is never in doubt. Another face
                // may come back in further pairs, so an even count is enough.
                ASSERT_TRUE(isSymbol ? count == 2 : count % 2 == 0);
                ASSERT_THAT(face.value, within(1, isSymbol ? kRanges[level].endNum : 78));
            }
            ASSERT_EQ(symbolPairs, kSymbolPairs[level]);
        }
    }
}

TEST(ArcadeRules, BunniesComeFasterByLevelAndOftenHoldATargetFromTheUpperHalf) {
    // Half of each range's end, rounded down: 5 gives 2 and 26 gives 13.
    constexpr int kLeastTarget[]{2, 5, 10, 13};
    Random random{1};
    std::vector<Millis> periods;
    for (int level = 0; level < 4; ++level) {
        const LevelRange& range = kRanges[level];
        int held = 0;
        for (int i = 0; i < 10 * kSeeds; ++i) {
            const BunnyRound round = drawBunnyRound(random, level + 1, range);
            const int value = round.drawNextValue(random);
            ASSERT_THAT(round.target, within(kLeastTarget[level], range.endNum));
            ASSERT_THAT(value, within(1, range.endNum));
            held += value == round.target;
        }
        // The share expected if 3 in 10 bunnies are given the target outright and the rest draw
        // evenly from the range, hitting it by chance. For 1-5 that is 0.3 + 0.7 / 5 = 0.44. Over
        // 5000 draws chance strays far less than 0.03.
        EXPECT_NEAR(held / (10.0 * kSeeds), 0.3 + 0.7 / range.endNum, 0.03);
        periods.push_back(drawBunnyRound(random, level + 1, range).period);
    }
    EXPECT_THAT(periods, ElementsAre(1600ms, 1200ms, 800ms, 800ms));
}

TEST(ArcadeRules, AShowerSuitsItsLevelAndBringsEnoughOfWhatIsAskedFor) {
    using enum ShapeShower::Kind;
    const struct {
        std::set<ShapeShower::Kind> kinds;
        // The first two are lower limits, with one combination or ten drops more allowed; the
        // others are upper limits.
        int leastCombinations, leastDrops, mostShapes, mostColors, highest;
    } levels[]{{{color}, 2, 10, 1, 3, 4},
               {{shape, color}, 2, 10, 3, 3, 4},
               {{shape}, 3, 14, 4, 1, 4},
               {{shape, color, shapeAndColor}, 4, 18, 5, 5, 13},
               {{shape, color, shapeAndColor}, 5, 22, 6, 6, 13}};

    for (int level = 1; const auto& expected : levels) {
        SCOPED_TRACE(level);
        std::set<ShapeShower::Kind> kinds;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random{static_cast<std::uint64_t>(seed)};
            const ShapeShower shower = drawShapeShower(random, level);
            const auto isCorrect = [&](Combination each) { return shower.isCorrect(each); };
            const auto& all = shower.combinations;
            kinds.insert(shower.kind);

            ASSERT_THAT(std::ssize(all), within(expected.leastCombinations, expected.leastCombinations + 1));
            ASSERT_LE(distinct(all, &Combination::shape), expected.mostShapes);
            ASSERT_LE(distinct(all, &Combination::color), expected.mostColors);
            for (const Combination each : all) {
                ASSERT_EQ(std::ranges::count(all, each), 1);
                ASSERT_THAT(each.shape, within(1, expected.highest));
                ASSERT_THAT(each.color, within(1, std::min(expected.highest, 11)));
            }
            // When both shape and colour are asked for, exactly one combination fits. Otherwise
            // several may, but at least one must be wrong, or there would be nothing to avoid.
            const int mostCorrect = shower.kind == shapeAndColor ? 1 : static_cast<int>(all.size()) - 1;
            ASSERT_THAT(std::ranges::count_if(all, isCorrect), within(1, mostCorrect));

            const auto drops = std::ssize(shower.drops);
            ASSERT_THAT(drops, within(expected.leastDrops, expected.leastDrops + 10));
            // Whole-number division rounds down, so of 10 drops at least 3 must be correct. At
            // most 6 of the 10 may be the target itself, which keeps the shower mixed.
            ASSERT_GE(std::ranges::count_if(shower.drops, isCorrect), drops * 33 / 100);
            ASSERT_LE(std::ranges::count(shower.drops, shower.target), drops / 2 + 1);
        }
        // Compared after all seeds, so a kind that is missing fails as surely as one that does not
        // belong to the level.
        EXPECT_EQ(kinds, expected.kinds);
        ++level;
    }
}

}  // namespace
}  // namespace plimble
