#pragma once

#include "app/TrackedScene.h"

namespace plimble {

/// Lets the child pick one zone of the default pack, whose pictures the level-selection page then shows. Nothing leads
/// here while `puzzleZoneNum` is 0.
class ZoneSelectPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;
    ~ZoneSelectPage() override { trace("destroy"); }

private:
    void create() override;
    void enter() override { trace("enter"); }
    void exit() override { trace("exit"); }

    void addZone(int zone, Vec2 place, Millis delay);
    void open(int zone);
    void trace(std::string_view event) const;
};

}  // namespace plimble
