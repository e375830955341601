#pragma once

#include "app/TrackedScene.h"
#include "app/consts/Activities.h"

namespace plimble {

/// Shows all the activities of the `type` in its parameters, and starts the one that is tapped. Without a type, as when
/// the child comes back from an activity, it shows those of that activity's type.
class SelectActivityPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void choose(const ActivityEntry& activity);

    ActivityType type_ = ActivityType::Learn;
    bool chosen_ = false;
};

}  // namespace plimble
