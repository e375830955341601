#pragma once

#include "app/TrackedScene.h"
#include "play/prizes/PrizeShow.h"

namespace plimble {

/// The screen of the sticker book. Opened with a reward game, as it is after every fourth level, it first gives a
/// prize.
class MyStickers : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    void onDeviceSizeChange() override;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void addScenery();
    void createView();
    void givePrize(const PrizeItem& prize);
    void addExitButtons();
    bool hasNextLevel() const;
    void onNextButtonPressed();
    void leave();

    Ref<Group> scenery_, bookLayer_, prizeLayer_;
    Ref<PrizeShow> show_;
    bool leaving_ = false;
};

}  // namespace plimble
