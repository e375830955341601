#pragma once

#include <string>
#include <string_view>

#include "activities/create/hub/MyCreations.h"
#include "harness/AppTest.h"

/// A child among their own creations: choosing a create pack, painting a picture, and playing, opening and erasing
/// what is listed, by touching the screen.
namespace plimble::players {

/// The creations that are showing; null where there are none.
MyCreations* creations(AppTest& test);

/// Chooses a create pack as the pack browser does, and waits until its creations are laid out and still.
void openCreations(AppTest& test, std::string_view pack);
/// Waits until the creations showing are laid out and still.
void awaitCreations(AppTest& test);

/// The listed creation of that id; the test fails where there is none.
Ref<Group> creation(AppTest& test, const std::string& id);
/// The ids of the listed creations, in their order.
std::vector<std::string> listedCreations(AppTest& test);

/// From the painting pack's creations: New, a stroke across the canvas and save, back to the creations. Returns the
/// new picture's id.
std::string paintPicture(AppTest& test);

/// Taps the creation's picture, its pencil or its trash button.
void playCreation(AppTest& test, const std::string& id);
void editCreation(AppTest& test, const std::string& id);
void trashCreation(AppTest& test, const std::string& id);

}  // namespace plimble::players
