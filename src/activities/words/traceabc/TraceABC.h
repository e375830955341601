#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The letter-tracing pack's view of its levels: the 26 letters of the case that the settings choose, each with its
/// picture and its star. Each item is the button of its level's id.
namespace ABCTraceItemSelectView {

Ref<Group> create(App& app, const LevelViewParams& params);

}  // namespace ABCTraceItemSelectView

ActivityDescriptor letterTracing();

}  // namespace plimble
