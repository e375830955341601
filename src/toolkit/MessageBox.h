#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.h"

namespace plimble {

class App;
class TrackedScene;

struct MessageBoxParams {
    std::string title;  ///< Already translated, like `text`.
    std::string text;
    bool showButton = false;              ///< Without buttons only its maker can remove it.
    std::optional<double> width;          ///< 0.7 of the design's width unless given; a long title widens it.
    std::optional<Vec2> position;         ///< The board's centre lies 60 above it. The screen's centre unless given.
    std::string okText = "OKButtonText";  ///< A key, and the button's id.
    std::string cancelText = "CancelButtonText";  ///< Likewise.
    bool gated = false;                           ///< OK waits for the parental gate.
    Callback onok;                                ///< Runs once the box has closed.
    Callback oncancel;                            ///< Only with it is there a Cancel button.
};

namespace utils {

/// A modal box above every scene, until a button closes it. The back key does nothing meanwhile.
Ref<Group> messageBox(App& app, MessageBoxParams params);
/// The same, but its answer is dropped if the scene has been left.
Ref<Group> messageBox(TrackedScene& scene, MessageBoxParams params);

/// A pinboard with room for content of that size.
Ref<Group> createPopupBG(App& app, const Ref<Group>& parent, Size content);

}  // namespace utils

/// Asks whether to quit. OK leaves the app from the main screen, and goes to the main screen from any other.
void LoadExitPopUp(App& app);

}  // namespace plimble
