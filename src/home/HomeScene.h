#pragma once

#include <string>
#include <string_view>

#include "app/TrackedScene.h"

namespace plimble {

/// What the screens of the home area share: only the first tap that leaves one counts.
class HomeScene : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

protected:
    /// The navigation guard. True for the first caller of a visit, who must then see to it that the scene is left.
    bool startLeaving() { return !std::exchange(leaving_, true); }
    /// Opens a scene that returns to this one, and says the clip `voice` of the folder "buttons", if any. False,
    /// and nothing happens, once the scene is being left, or when no scene has that name.
    bool leaveFor(std::string_view scene, std::string_view voice = {}, SceneParams params = {});
    /// For a back button: to the named scene, or to the main screen where that no longer exists. False once the scene
    /// is being left.
    bool goBackTo(std::string_view scene);
    /// The loading text, low in the middle, while the next screen is made.
    void showLeaving();
    /// A clip of the folder "buttons", at the voice's volume.
    void say(std::string_view voice);

private:
    bool leaving_ = false;
};

/// Of the clip that says a section's name.
std::string soundNameOf(std::string section);

}  // namespace plimble
