#pragma once

#include <optional>
#include <string>

#include "engine/display/Shapes.h"
#include "toolkit/Button.h"

namespace plimble {

struct BackgroundOptions {
    std::string image = "bgTrainBottom";
    bool darken = false;
};

struct BackButtonOptions {
    std::string icon = "back";  ///< Also the button's id.
    double scale = 0.6;
};

struct PlateOptions {
    bool stroke = false;
};

/// A text on a plate.
struct TextWithBG {
    Ref<Group> view;
    Ref<Text> text;
};

/// What nearly every screen has.
namespace utils {

/// Lays something out at once, and again whenever the window changes its size, for as long as `object` lives.
void nowAndOnResize(const Ref<>& object, const Callback& layOut);

/// Scales a picture at the screen's centre, keeping its shape, until it covers the whole screen. It follows the
/// window's size.
void coverKeepingShape(const Ref<>& object);
/// A picture stretched over the whole screen. It follows the window's size.
Ref<Image> createBG(App& app, const Ref<Group>& group, const BackgroundOptions& options = {});
/// The standard dark veil over the whole screen. It follows the window's size, and takes no input unless told to.
Ref<Rect> addDimmer(App& app, const Ref<Group>& group);
/// In the top left corner.
Ref<UiButton> addBackButton(App& app, const Ref<Group>& group, Callback onRelease,
                            const BackButtonOptions& options = {});
/// Puts another button where the back button lies, also after a resize.
void keepInBackCorner(App& app, const Ref<>& button);

/// The dark board of the popups, at any size with the same corners.
Ref<Group> addPinboard(App& app, const Ref<Group>& parent, Size size);

/// A translucent white plate just under `object`, or at the bottom of a `parent` that is not the object's.
Ref<RoundedRect> createBGForObj(const Ref<>& object, const Ref<Group>& parent, PlateOptions options = {});
/// The same plate behind all of a group's children, which start at its origin and run to the right.
Ref<RoundedRect> createBGForDisplayGroup(const Ref<Group>& group, PlateOptions options = {});
/// A caption nearly as wide as the screen. It is shrunk to one line if `fit`, and wraps otherwise.
TextWithBG createTextWithBG(App& app, const Ref<Group>& parent, std::string text, double size, Vec2 position,
                            bool fit = true);

}  // namespace utils
}  // namespace plimble
