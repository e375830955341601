#pragma once

namespace plimble {

class App;

/// Tells the navigation how each screen is made.
void addScenes(App& app);
/// Tells the navigation of the standalone activities, and the host of those that it runs.
void addActivities(App& app);

}  // namespace plimble
