#pragma once

#include "engine/display/Group.h"
#include "engine/text/BitmapText.h"

namespace plimble {

class TrackedScene;

/// The start of a run: before closed curtains the mascot rises and says hello, and a tap then opens them. It is a
/// member of its scene.
class Intro {
public:
    struct Cues {
        Callback onOpening;
        Callback onOpened;
    };

    Intro(TrackedScene& scene, const Ref<Group>& layer, Cues cues);

    /// After a resize.
    void fitScreen();

private:
    enum class Phase { Greeting, Waiting, Opening };

    void greet();
    void onCurtainTap();
    void bowOut();

    TrackedScene& scene_;
    Cues cues_;
    Phase phase_ = Phase::Greeting;
    Ref<Group> curtainLayer_;
    Ref<Group> corner_;  ///< Its origin is the bottom left corner of the safe area.
    Ref<> mascot_;
    Ref<BitmapText> greeting_;
};

}  // namespace plimble
