/*
 * Draws a repeating row with one gap, together with the units offered to fill it. drawPattern
 * fixes the period and the length first, then the kind of picture, and drawUnits makes units that
 * differ in picture, turn or scale. The first `period` units form the row and the others are wrong
 * choices. Higher levels bring longer periods and, in the end, a gap at any place.
 */
#include "activities/learn/cards/Pattern.h"

#include <algorithm>
#include <array>

#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"

namespace plimble {
namespace {

enum class Variation { Type, Rotation, Size };

constexpr int kToys = 32;
constexpr int kSweets = 16;
/// A circle or a ball looks the same however it is turned.
constexpr std::array kShapesThatShowATurn{1, 3, 9, 11, 13, 15};
constexpr std::array kBalls{14, 15, 19, 20};

ContentType drawContent(Random& random) {
    const int lot = random.draw(1, 10);
    // Of the ten lots, 8 to 10 give a toy, 6 and 7 a sweet, and 1 to 5 a shape.
    return lot > 7 ? ContentType::Toy : lot > 5 ? ContentType::Sweet : ContentType::Shape;
}

int picturesOf(ContentType content, int level) {
    if (content == ContentType::Toy) return kToys;
    if (content == ContentType::Sweet) return kSweets;
    return level == 1 ? consts::numOfSimpleShapes : static_cast<int>(consts::shapeNames.size());
}

int drawPictureToTurn(Random& random, ContentType content) {
    if (content == ContentType::Shape) return random.pick(kShapesThatShowATurn);
    while (true) {
        const int toy = random.draw(1, kToys);
        if (std::ranges::count(kBalls, toy) == 0) return toy;
    }
}

/// The unit itself, and then a copy for each of the values, in any order.
std::vector<PatternUnit> variantsOf(Random& random, PatternUnit unit, double PatternUnit::*trait,
                                    std::vector<double> values) {
    // The shuffle also decides which value is lost when drawUnits cuts the list short: a turned
    // toy keeps the original and two of its three turns.
    random.shuffle(values);
    std::vector<PatternUnit> units{unit};
    for (const double value : values) units.emplace_back(unit).*trait = value;
    return units;
}

std::vector<PatternUnit> drawUnits(Random& random, ContentType content, int level) {
    // Level 1 can draw all three variations, level 2 Type or Rotation, and level 3 onwards only
    // Type.
    const auto variation = Variation{random.draw(0, std::max(0, 3 - level))};
    const bool three =
        variation == Variation::Size || (variation == Variation::Rotation && content == ContentType::Toy);
    // The count must not fall below the period, as Pattern::at indexes the units by place %
    // period. A period of 4 comes only from level 3 on, where the variation is Type and four units
    // are made.
    const std::size_t count = three ? 3 : 4;
    const int commonColor = random.draw(1, consts::numOfSimpleColors);
    const auto drawUnit = [&] {
        return PatternUnit{random.draw(1, picturesOf(content, level)),
                           level > 2 ? random.draw(1, consts::activityColor.size()) : commonColor};
    };

    std::vector<PatternUnit> units;
    if (variation == Variation::Type || content == ContentType::Sweet) {
        while (units.size() < count) {
            const PatternUnit unit = drawUnit();
            // Only the picture is compared, so the same shape in another colour is drawn again.
            if (std::ranges::count(units, unit.picture, &PatternUnit::picture) == 0) units.push_back(unit);
        }
    } else if (variation == Variation::Rotation) {
        units =
            variantsOf(random, {drawPictureToTurn(random, content), commonColor}, &PatternUnit::turn, {45, 90, 135});
    } else {
        units = variantsOf(random, drawUnit(), &PatternUnit::scale, {0.75, 1.25});
    }
    units.resize(count);
    return units;
}

}  // namespace

Pattern drawPattern(Random& random, int level) {
    Pattern pattern;
    pattern.period = level > 2 ? random.draw(3, 4) : level + 1;
    // Periods 2, 3 and 4 give lengths 6, 6 and 8, so the row always holds whole repeats.
    pattern.length = pattern.period * (pattern.period > 2 ? 2 : 3);
    pattern.content = drawContent(random);
    pattern.units = drawUnits(random, pattern.content, level);
    // Up to level 3 the last place is the gap; after that it can be any place, even within the
    // first repeat.
    pattern.gap = level > 3 ? random.index(pattern.length) : pattern.length - 1;
    return pattern;
}

}  // namespace plimble
