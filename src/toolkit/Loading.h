#pragma once

#include <optional>
#include <string>

#include "app/consts/Colors.h"
#include "engine/display/Group.h"
#include "engine/text/Text.h"

namespace plimble {

class App;
class TrackedScene;

struct LoadingOptions {
    std::string key = "loading";
    bool centred = false;  ///< Otherwise it lies in the bottom left corner.
    double yOffset = 0;    ///< From the centre.
    std::optional<double> size;
    Color color = consts::titleColor;
};

namespace utils {

/// Replaces the group's earlier loading text. The latest one goes when the next scene is entered.
Ref<Text> showLoading(App& app, const Ref<Group>& group, const LoadingOptions& options = {});

/// Covers the scene with a playroom figure and the loading text, behind curtains that open in a second. Only the first
/// call of a scene does anything.
void startPreLoader(TrackedScene& scene, const Ref<Group>& group, Callback onOpened);

}  // namespace utils
}  // namespace plimble
