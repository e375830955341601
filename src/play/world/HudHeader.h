#pragma once

#include <string>

#include "engine/display/Group.h"
#include "engine/text/Text.h"

namespace plimble {

/// The row along the top of a running game: lives, coins, steps, the strength bar and the pause button. Its parent must
/// lie at the origin.
class HudHeader : public Group {
public:
    HudHeader() = default;
    HudHeader(Group& parent, Callback onPauseButton);

    void Show(bool shown);
    void SetLifeValue(int count) { life_->setText(std::to_string(count)); }
    void SetCoins(int count) { coins_->setText(std::to_string(count)); }
    void SetStepsValue(int count) { steps_->setText(std::to_string(count)); }
    /// Out of `MAX_STRENGTH`.
    void SetStrength(int strength);

    /// These two hide and show the pause button.
    void pause() { pauseButton_->setVisible(false); }
    void resume() { pauseButton_->setVisible(true); }
    /// Back to what a new level starts with.
    void clearLevelAssets();

private:
    Ref<Text> addCount(const char* icon, int frame, Vec2 place);

    Ref<Text> life_, coins_, steps_;
    Ref<> strength_, pauseButton_;
};

}  // namespace plimble
