#pragma once

namespace plimble {

class App;

namespace utils {

/// Asks the device once, and keeps the answer in `AppState`.
bool hasNetworkConnection(App& app);

/// Tells the data server of this installation and its device, if there is a network.
void registerNewInstall(App& app);

}  // namespace utils
}  // namespace plimble
