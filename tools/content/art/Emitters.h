#pragma once

namespace plimble::content {

class Plan;

/// Plans the emitter configurations of content/effects/. Comes after the art stage, which draws their textures.
void planEmitters(Plan& plan);

}  // namespace plimble::content
