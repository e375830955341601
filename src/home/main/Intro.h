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

private:
    void greet();
    void listenForTap(const Callback& action);
    void bowOut();

    TrackedScene& scene_;
    Cues cues_;
    Ref<Group> layer_;
    Ref<> mascot_;
    Ref<BitmapText> greeting_;
};

}  // namespace plimble
