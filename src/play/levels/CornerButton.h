#pragma once

namespace plimble {

class TrackedScene;

/// A bare back arrow in the scene's top left corner, which leads to the main screen.
void addCornerBackButton(TrackedScene& scene);

}  // namespace plimble
