/*
 * Lays out a random row of treasures above an anchor and creates its items. drawTreasureRow works
 * on numbers alone and returns spots, which createTreasureBatch turns into display objects under
 * the parent. Both draw from the same Random, so adding or reordering a draw changes the rows that
 * follow from a given seed.
 */
#include "play/world/TreasureBatch.h"

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"
#include "play/world/Treasure.h"

namespace plimble {
namespace {

using Kind = TreasureSpot::Kind;

// Numbered from 1 so that a draw of 1 to 3 converts directly; the fourth shape comes from an
// inverted anchor.
enum class RowShape { Line = 1, Pyramid, TwoLines, InvertedPyramid };

constexpr Vec2 kStep{32, 20};
constexpr double kHeightOverAnchor = 20;
constexpr double kLineGap = 60 * consts::gameScale;
/// Makes the items as small as the step between them.
constexpr double kItemScale = 1.0 / 3;

/// A coin, for the nine rows in ten that have nothing special.
Kind drawSpecial(Random& random) {
    if (random.draw(1, 100) > 10) return Kind::Coin;
    const int percent = random.draw(1, 100);
    // Of 100 rows, about 6 get a spice, 3 a pumpkin and 1 a heart.
    return percent <= 60 ? Kind::Spice : percent <= 90 ? Kind::Pumpkin : Kind::Heart;
}

/// How far down each step of a row's first half goes. Those of the second half go as far up.
double slopeOf(RowShape shape) {
    return shape == RowShape::Pyramid ? kStep.y : shape == RowShape::InvertedPyramid ? -kStep.y : 0;
}

}  // namespace

std::vector<TreasureSpot> drawTreasureRow(Random& random, const TreasureAnchor& anchor) {
    const int count = random.draw(4, 7);
    const RowShape shape = anchor.inverted ? RowShape::InvertedPyramid : RowShape{random.draw(1, 3)};
    const double slope = slopeOf(shape);
    // Between 100 and 140 units above the anchor.
    const double lift = kHeightOverAnchor + 2 * random.draw(40, 60);
    Vec2 place = anchor.position - Vec2{0, lift};
    // A sloped row starts half its length back, a flat one near the anchor. With 4 items and a
    // slope of 20, the start is (-64, -40) and the items lie at y = -40, -20, 0 and -20.
    place += slope == 0 ? Vec2{random.draw(-20, 20), 0} : Vec2{kStep.x, slope} * (-count / 2.0);

    const Kind special = drawSpecial(random);
    if (special == Kind::Pumpkin) return {{special, place}};

    const int specialNumber = random.draw(1, count);
    std::vector<TreasureSpot> row;
    for (int number = 1; number <= count; ++number) {
        row.push_back({number == specialNumber ? special : Kind::Coin, place});
        // The upper line is made of coins alone, so two lines hold 8 to 14 items and still at most
        // one special.
        if (shape == RowShape::TwoLines) row.push_back({Kind::Coin, place - Vec2{0, kLineGap}});
        place += {kStep.x, number <= count / 2 ? slope : -slope};
    }
    return row;
}

void createTreasureBatch(const Ref<Group>& parent, const TreasureAnchor& anchor) {
    if (!parent) return;
    Random& random = App::of(*parent).random();
    for (const auto& [kind, place] : drawTreasureRow(random, anchor)) {
        switch (kind) {
            case Kind::Coin:
                parent->add<Treasure>(place, TreasureOptions{.frame = random.draw(1, 2), .scale = kItemScale});
                break;
            case Kind::Spice: parent->add<Spice>(place, random.draw(1, Spice::kKinds), kItemScale); break;
            case Kind::Pumpkin: parent->add<Pumpkin>(place); break;
            case Kind::Heart: parent->add<Heart>(place, 1, kItemScale); break;
        }
    }
}

}  // namespace plimble
