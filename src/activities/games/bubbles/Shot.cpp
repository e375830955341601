/*
 * Works out an arrow's turn, length and flight time from where the target is heading, and can
 * spoil the result into a sure miss.
 */
#include "activities/games/bubbles/Shot.h"

#include <cmath>

#include "engine/Random.h"

namespace plimble {
namespace {

constexpr Millis kTimePerUnit = 1ms;
constexpr int kLeastMiss = 10, kMostMiss = 20;  ///< In degrees.

}  // namespace

Shot aimAhead(Vec2 bow, Vec2 target, Vec2 targetVelocity) {
    const Millis flight = bow.distanceTo(target) * kTimePerUnit;
    // The lead covers the turn of the bow and the flight, in seconds. At 400 away that is 300 +
    // 400 ms, so a speed of 100 shifts the aim by 70. The flight time is that to the present
    // place, not to the shifted one.
    const Vec2 way = target + targetVelocity * ((kAimTime + flight) / 1s) - bow;
    // y grows downwards, so x over -y gives 0 degrees for straight up and 90 for right.
    return {.rotation = toDegrees(std::atan2(way.x, -way.y)), .distance = way.length(), .time = flight};
}

Shot spoiled(Shot shot, Random& random) {
    const int miss = random.draw(kLeastMiss, kMostMiss);
    shot.rotation += random.coinFlip() ? miss : -miss;
    // The time stays as it was, so the arrow flies twice as fast and on past the target.
    shot.distance *= 2;
    return shot;
}

}  // namespace plimble
