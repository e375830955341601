#include "play/host/ActivityPicker.h"

#include <vector>

#include "engine/Random.h"

namespace plimble {

ActivityPicker::Pick ActivityPicker::pick(Random& random, PlayState mode) {
    // An activity may come once more after every ten picks. The first repeat is at the twelfth.
    const int averageActivityCount = (practiceCounter_ - 1) / 10;
    ++practiceCounter_;
    const auto type = mode == PlayState::Auto && practiceCounter_ % 3 == 0 ? ActivityType::Games : ActivityType::Learn;

    std::vector<const ActivityEntry*> candidates;
    for (const ActivityEntry& activity : consts::activitiesOf(type)) {
        const bool excluded = mode == PlayState::Test ? activity.noTestMode : activity.noAutoMode;
        if (!excluded && timesPicked_[activity.id] <= averageActivityCount) candidates.push_back(&activity);
    }
    const ActivityEntry* picked = random.pick(candidates);
    ++timesPicked_[picked->id];
    return {picked, type};
}

}  // namespace plimble
