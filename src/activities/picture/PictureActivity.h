#pragma once

#include "engine/audio/Playback.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// One of the four ways to play a picture. They share a table top, and the recording that may go with a user's picture.
class PictureActivity : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

protected:
    void addTableTop();
    /// A white mount on the table top, for a picture of that size in the middle of the screen.
    void addMount(Size picture);
    /// False when the level has no recording.
    bool playLevelVoice();

private:
    void stop() override;

    int voiceChannel_ = kNoChannel;
};

}  // namespace plimble
