#pragma once

#include "app/profiles/CharacterProfile.h"
#include "app/profiles/GamePosition.h"

namespace plimble {

struct PackData;

/// The first of an activity's levels that the child has not passed, or else the last. A level is passed after
/// `threshold` questions with nine tenths of the stars that they could have earned.
int firstUnpassedLevel(const ActivityProgress& progress, int levelCount, int threshold);

/// The level that follows one of a pack with `levelCount` levels in all. After the last of a size comes that size's
/// first; after the last of a sub-pack, the first of the next sub-pack, or of the first.
LevelIds levelAfter(const LevelIds& current, const PackData& pack, int levelCount);

}  // namespace plimble
