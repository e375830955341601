#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Ref.h"
#include "engine/render/ImageSheet.h"

namespace plimble {

class App;
class Owner;

/// The children's photos, from the library to the documents folder and back.
namespace photoMgr {

/// Opens the photo library, or says in an alert that there is none. The listener hears only of a photo that is chosen.
void loadPhoto(App& app, Owner& owner, std::function<void(ImageFrame photo)> listener);
/// Saves the object as it looks on the screen, and returns the new file's name; nothing if it cannot be written.
std::optional<std::string> savePhoto(App& app, const Ref<>& object);
/// Empty where there is no file, or it is no picture.
ImageFrame readPhoto(App& app, const std::optional<std::string>& fileName);

}  // namespace photoMgr
}  // namespace plimble
