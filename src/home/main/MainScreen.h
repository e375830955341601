#pragma once

#include "engine/display/Group.h"
#include "home/HomeScene.h"

namespace plimble {

/// What the two main screens share: the living landscape under the title, the music, and the picture of the day.
class MainScreen : public HomeScene {
public:
    using HomeScene::HomeScene;

protected:
    /// Makes the default pack current, and builds the two layers with the landscape and the title in them.
    void addScenery();
    void placeTitle();
    /// Starts the picture of the day, if it has arrived.
    void playDaily(std::string_view voice);

    Ref<Group> bgLayer_;  ///< All that belongs to the screen.
    Ref<Group> fgLayer_;  ///< What passes in front of it.
    Ref<> title_;
};

}  // namespace plimble
