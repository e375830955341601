#pragma once

#include "app/TrackedScene.h"

namespace plimble {

/// Shows the levels of the current pack in the view that `LevelSelectViews` has for its type, under a back button and
/// the pack's options.
class LevelSelectPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    void onDeviceSizeChange() override;

private:
    void create() override;

    void layOut();
    void showLevels();
    void addOptions();
    void addPictureOptions();
    void goBack();

    std::string packType_;
    bool isFlex_ = false;
    Ref<Group> levelsLayer_, optionsLayer_;
    Ref<> backButton_;
    Ref<> levels_;
    int currSize_ = 0;  ///< The value of the pack's option for which `levels_` was built.
};

}  // namespace plimble
