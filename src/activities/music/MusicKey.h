#pragma once

#include <string>

#include "engine/audio/Playback.h"
#include "engine/display/Node.h"

namespace plimble::music {

/// One thing that a finger plays in the music activities: a key, string, button, pad or drum. Its scene keeps it; the
/// images belong to the scene's view.
struct MusicKey {
    std::string soundName;     ///< What it plays unless its activity says otherwise.
    int noteID = 0;            ///< Its number, from 1 at the left.
    Ref<> key;                 ///< Its own image, whose upright bounds are where it is touched.
    Ref<> onKey;               ///< Lit, while it is held.
    bool showOnPress = false;  ///< The own image stays while the lit one shows.
    int channel = kNoChannel;  ///< Of the last sound that it started.
    bool tapped = false;       ///< A drum's lock against a second beat too soon.
};

}  // namespace plimble::music
