#pragma once

#include <map>
#include <string_view>

#include "app/consts/Activities.h"
#include "app/consts/Enums.h"

namespace plimble {

class Random;

/// Chooses the activities of one visit in the modes Auto and Test, at random, and none much more often than the rest.
class ActivityPicker {
public:
    struct Pick {
        const ActivityEntry* activity;
        ActivityType type;
    };

    /// In Auto mode every third is a game; a test has none.
    Pick pick(Random& random, PlayState mode);
    int practiceCounter() const { return practiceCounter_; }

private:
    int practiceCounter_ = 0;
    std::map<std::string_view, int> timesPicked_;
};

}  // namespace plimble
