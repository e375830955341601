#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// Balloons to pop, in one of five themes.
ActivityDescriptor balloonPop();

/// The five themes of balloon pop, each a level of its own. Choosing one makes it `currentBalloonPopPack`.
namespace balloonPopSelectView {
Ref<Group> create(App& app, const LevelViewParams& params);
}  // namespace balloonPopSelectView

}  // namespace plimble
