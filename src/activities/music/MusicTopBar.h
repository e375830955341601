#pragma once

#include <string>

#include "activities/music/MusicScales.h"
#include "engine/display/Group.h"
#include "toolkit/Button.h"

namespace plimble {
class App;
class Owner;
}  // namespace plimble

namespace plimble::music {

struct TopBarOptions {
    /// The right-hand button's skins are this followed by "_off" and "_on".
    std::string switchSkin;
    /// Released: it leads to the other music activity.
    Callback onSwitch;
};

/// The bar across the top of both music activities: the home button at the left, the button to the other activity at
/// the right, and room between them for what the activity puts there. What goes into `group` keeps to the top of the
/// window as it is resized.
struct TopBar {
    Ref<Group> group;
    Ref<UiButton> home;
    Ref<UiButton> switchButton;
    /// Between the two buttons' holders, in the coordinates of the bar's parent.
    double left = 0, right = 0;
    /// The middle of the bar's height, and its lower edge.
    double middleY = 0, bottom = 0;
};

/// In a group of its own in `parent`. The home button leads to the pack browser, through `owner`.
TopBar addTopBar(App& app, Owner& owner, const Ref<Group>& parent, const MusicScales& scales, TopBarOptions options);

}  // namespace plimble::music
