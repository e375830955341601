#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/consts/Colors.h"
#include "engine/display/Group.h"
#include "engine/text/Text.h"

namespace plimble {

class App;
class TrackedScene;

/// The three lines are already translated, and any may be empty.
struct Toast {
    std::string title;
    std::string text;
    std::string secondText;
    std::optional<double> y;  ///< The middle of the screen unless given.
    Color color = consts::ColorWhiteDim;
    Millis duration = 3s;  ///< Between fading in and fading out.
    Callback onComplete;
};

struct TempTextOptions {
    enum class Place { Top, Center, Bottom };

    std::variant<Place, double> place = Place::Center;  ///< Or its y.
    Millis duration = 3s;                               ///< With 0 it stays until it is removed.
    double size = 16;
    Color color = consts::headerTextColor;
    std::string font;
};

/// Messages that go away by themselves.
namespace utils {

/// In the scene's view, with which it goes. The scene's `isNotifying` is set meanwhile.
Ref<Group> notify(TrackedScene& scene, Toast toast);
/// Above every scene.
Ref<Group> notify(App& app, Toast toast);

/// A bare text above every scene.
Ref<Text> tempTextMessage(App& app, std::string text, const TempTextOptions& options = {});

}  // namespace utils
}  // namespace plimble
