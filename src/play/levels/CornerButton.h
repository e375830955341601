#pragma once

namespace plimble {

class TrackedScene;

/// The back button in the scene's top left corner, as every page has it, which leads to the main screen.
void addCornerBackButton(TrackedScene& scene);

}  // namespace plimble
