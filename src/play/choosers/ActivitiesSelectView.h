#pragma once

#include "app/TrackedScene.h"

namespace plimble {

/// A row with a tick for each of the picture activities, to choose which of them take turns. The back button refuses
/// to leave with none ticked.
class ActivitiesSelectView : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;

    Ref<Group> addRow(int position);
    void goBack();

    bool busy_ = true;  ///< The rows are sliding in.
};

}  // namespace plimble
