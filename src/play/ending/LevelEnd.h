#pragma once

#include "app/TrackedScene.h"

namespace plimble {

/// The overlay that closes a level of a standalone activity. It marks the level completed and lets the finished
/// picture fill the screen. Then, once in four levels, it sends the child to win a prize; otherwise it celebrates, and
/// leads back or on to the next level.
class LevelEnd : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void enlargePicture();
    void chooseWayOn();
    void goForPrize();
    void celebrate();
    void addButtons();
    void goOn();
    bool isDaily() const;

    Ref<> picture_;  ///< The activity's, and in its view; not every activity has one.
};

}  // namespace plimble
