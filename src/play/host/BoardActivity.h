#pragma once

#include "play/host/HostedActivity.h"
#include "play/mascot/AvatarEffect.h"

namespace plimble {

/// An activity whose whole board is one question: it reports no single answers, and ends in the host's celebration.
class BoardActivity : public HostedActivity {
public:
    bool canReset() const override { return !isBusy; }

protected:
    using HostedActivity::HostedActivity;

    /// Cheers and celebrates, and is busy from then on. Further calls during the celebration do nothing.
    void endBoard(AvatarEffectParams effect = {.runOff = {960, -800}});

    bool isBusy = false;  ///< The back button and the level menu are refused meanwhile.
};

}  // namespace plimble
