#pragma once

#include <string_view>

#include "engine/input/Touch.h"

namespace plimble {

class App;

/// Answers what happens to the app as a whole: suspend, resume, exit, an opened link, a resize and the back key.
class Lifecycle {
public:
    explicit Lifecycle(App& app);

    /// Notes the pack that a link names: whatever follows the bundle identifier and "://".
    void takeDeepLink(std::string_view url);

private:
    void onSuspend();
    void onResume();
    void onOpen(std::string_view url);
    void onResize();
    void onKey(Key key);
    void save();
    void restartMusic();

    App& app_;
};

}  // namespace plimble
