#include "activities/games/rain/ShapeShower.h"

#include <algorithm>

#include "activities/games/Draws.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"

namespace plimble {
namespace {

using Kind = ShapeShower::Kind;

/// What the combinations are made from: so many shapes and colours, out of the first so many of their lists.
struct Mix {
    Kind kind;
    int shapes;
    int colors;
    int shapePool = consts::numOfSimpleShapes;
    int colorPool = consts::numOfSimpleColors;
};

Mix drawMix(Random& random, int level, int combinations) {
    const int n = combinations;
    switch (level) {
        case 1: return {Kind::color, 1, n};
        case 2: return {random.coinFlip() ? Kind::shape : Kind::color, n, n};
        case 3: return {Kind::shape, n, 1};
        default:
            return {Kind{random.draw(1, 3)}, random.draw(n - 2, n), random.draw(n - 2, n), consts::shapeNames.size(),
                    consts::colorNames.size()};
    }
}

/// Each level after the second adds a combination and four drops.
int extras(int level) { return std::max(0, level - 2); }

ShapeShower drawQuestion(Random& random, int level) {
    const int count = random.draw(2, 3) + extras(level);
    const Mix mix = drawMix(random, level, count);
    const std::vector<int> colors = drawDistinct(random, mix.colors, mix.colorPool);

    ShapeShower shower{.kind = mix.kind};
    for (const int shape : drawDistinct(random, mix.shapes, mix.shapePool)) {
        for (const int color : colors) shower.combinations.push_back({shape, color});
    }
    random.shuffle(shower.combinations);
    shower.combinations.resize(count);
    shower.target = random.pick(shower.combinations);
    return shower;
}

/// Leans towards the target while too few correct shapes have fallen, and away from it while too many have.
Combination drawDrop(Random& random, const ShapeShower& shower) {
    const int number = static_cast<int>(shower.drops.size()) + 1;
    const auto correct = std::ranges::count_if(shower.drops, [&](auto drop) { return shower.isCorrect(drop); });
    if (correct < number * 33 / 100) return shower.target;
    while (true) {
        const Combination drop = random.pick(shower.combinations);
        if (drop != shower.target || correct <= number / 2) return drop;
    }
}

}  // namespace

bool ShapeShower::isCorrect(const Combination& combination) const {
    return (!namesShape() || combination.shape == target.shape) && (!namesColor() || combination.color == target.color);
}

ShapeShower drawShapeShower(Random& random, int level) {
    ShapeShower shower;
    do {
        shower = drawQuestion(random, level);
    } while (std::ranges::all_of(shower.combinations, [&](auto each) { return shower.isCorrect(each); }));

    const int drops = random.draw(10, 20) + 4 * extras(level);
    while (std::ssize(shower.drops) < drops) shower.drops.push_back(drawDrop(random, shower));
    return shower;
}

}  // namespace plimble
