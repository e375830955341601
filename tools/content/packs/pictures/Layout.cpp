/*
 * Places a cast in a picture by trial. arrange starts with the size that the prominence asks for
 * and rolls many arrangements; if none works it shrinks the unit and rolls again, otherwise it
 * keeps the best balanced one. rollArrangement places the actors one by one, each against those
 * before it, and fails as a whole if one finds no room. Chance comes only from the caller's Dice,
 * so a change in the number or order of rolls changes the pictures.
 */
#include "content/packs/pictures/Layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace plimble::content {

namespace {

constexpr double kEdge = 18;
constexpr double kFarSize = 165;
constexpr double kSmallestUnit = 40;
constexpr double kShrink = 0.96;
constexpr int kArrangementsTried = 300;
constexpr int kSpotsTried = 10;

/// What is on the horizon may lie partly behind what is near.
constexpr double kFarMargin = 0.09;

/// What stands at the back of its band is this much smaller than at the front.
constexpr Range kPerspective{0.88, 1};

bool hovers(Place place) { return place == Place::Air || place == Place::Deep; }

double middleOf(const Stage& stage) { return stage.across.at(0.5); }

std::optional<Spot> rollSpot(const Actor& actor, Range band, double unit, const Stage& stage, Dice& dice) {
    const double nearness = dice.share();
    // What is far has a fixed size whatever the unit; the rest shrinks towards the back, to 0.88
    // at nearness 0.
    const double size = actor.size * (actor.place == Place::Far ? kFarSize : unit * kPerspective.at(nearness));
    Spot spot = Spot::ofSize(size, actor.aspect);
    // A standing figure needs only its foot inside the band, a hovering one its whole height, so
    // the upper limit moves down by that height.
    if (hovers(actor.place)) band.from += spot.height;
    const Range across{stage.across.from + kEdge + spot.width / 2, stage.across.to - kEdge - spot.width / 2};

    spot.x = dice.within(across);
    spot.foot = band.at(nearness);
    // Figures are taken to face left as drawn, so one in the left half is turned.
    spot.flipped = spot.x < middleOf(stage);
    if (across.isEmpty() || band.isEmpty() || spot.top() < stage.top + kEdge) return std::nullopt;
    return spot;
}

bool isFree(const Spot& spot, const std::vector<Actor>& cast, const std::vector<Spot>& taken) {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const bool oneIsFar = (cast[i].place == Place::Far) != (cast[taken.size()].place == Place::Far);
        if (spot.overlaps(taken[i], oneIsFar ? kFarMargin : 0)) return false;
    }
    return true;
}

/// Empty if one of the cast found no room.
std::vector<Spot> rollArrangement(const std::vector<Actor>& cast, const Bands& bands, double unit, const Stage& stage,
                                  Dice& dice) {
    std::vector<Spot> spots;
    for (const Actor& actor : cast) {
        std::optional<Spot> spot;
        for (int tries = 0; !spot || !isFree(*spot, cast, spots); ++tries) {
            // A free spot on the tenth roll ends the loop before this test.
            if (tries == kSpotsTried) return {};
            spot = rollSpot(actor, bands.at(actor.place), unit, stage, dice);
        }
        spots.push_back(*spot);
    }
    return spots;
}

/// How far the weight of the cast, and its main figure, lie from the middle.
double imbalance(const std::vector<Spot>& spots, double middle) {
    double weight = 0;
    double moment = 0;
    for (const Spot& spot : spots) {
        weight += spot.width * spot.height;
        moment += spot.width * spot.height * (spot.x - middle);
    }
    // Two equal spots, the first 100 left and the other 140 right of the middle, have their weight
    // 20 off it; the result is 20 + 100 / 2 = 70.
    return std::abs(moment / weight) + std::abs(spots.front().x - middle) / 2;
}

std::vector<Spot> withTheTraffic(std::vector<Spot> spots, const std::vector<Actor>& cast) {
    // If nothing travels, this is one past the last index, and the loop does not use it.
    const auto leader = std::ranges::find_if(cast, &Actor::travels) - cast.begin();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (cast[i].travels) spots[i].flipped = spots[leader].flipped;
    }
    return spots;
}

}  // namespace

// The area is the square of the size: size 100 and aspect 4 give 200 by 50.
Spot Spot::ofSize(double size, double aspect) {
    return {.width = size * std::sqrt(aspect), .height = size / std::sqrt(aspect)};
}

bool Spot::overlaps(const Spot& other, double margin) const {
    // Two spots 100 wide with middles 85 apart meet across at margin 0, where the limit is 100,
    // but not at 0.09, where it is 82.
    const double reach = 0.5 - margin;
    return std::abs(x - other.x) < (width + other.width) * reach &&
           std::abs((foot - height / 2) - (other.foot - other.height / 2)) < (height + other.height) * reach;
}

std::vector<Spot> arrange(const std::vector<Actor>& cast, const Bands& bands, double prominence, Dice& dice,
                          const Stage& stage) {
    const auto nearSize = [](const Actor& actor) { return actor.place == Place::Far ? 0 : actor.size; };
    // The cast must not be empty. The largest near actor starts at the prominence: sizes 2 and 1
    // with a prominence of 360 give a unit of 180.
    const double largest = nearSize(std::ranges::max(cast, {}, nearSize));
    if (largest <= 0) throw std::runtime_error("the whole cast is on the horizon");

    for (double unit = prominence / largest; unit > kSmallestUnit; unit *= kShrink) {
        std::vector<Spot> best;
        for (int i = 0; i < kArrangementsTried; ++i) {
            std::vector<Spot> spots = rollArrangement(cast, bands, unit, stage, dice);
            const double middle = middleOf(stage);
            if (!spots.empty() && (best.empty() || imbalance(spots, middle) < imbalance(best, middle)))
                best = std::move(spots);
        }
        // Turning a figure leaves its bounds as they are, so it can wait until the spots are
        // chosen.
        if (!best.empty()) return withTheTraffic(std::move(best), cast);
    }
    throw std::runtime_error("the cast does not fit into the picture");
}

}  // namespace plimble::content
