#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/motion/Task.h"

namespace plimble {
class App;
class Owner;
}  // namespace plimble

namespace plimble::music {

/// Turns an object by 10° every three seconds, in steps of a tenth of a second, for as long as `owner` lets it: the
/// rays behind an instrument and around the chosen one's icon.
Task turnForever(Owner& owner, const Ref<>& target);

/// The rays at the middle of the screen, multiplied over the background below them, large enough that their turning
/// never shows a corner. They stand still until turned.
Ref<Image> addRays(App& app, const Ref<Group>& parent);

}  // namespace plimble::music
