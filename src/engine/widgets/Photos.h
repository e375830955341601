#pragma once

#include <functional>

#include "engine/display/Group.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ImageSheet.h"
#include "engine/storage/Outcome.h"

namespace plimble {

/// Asks the user for a photo, in a dialog above everything. When that closes, with a photo or without, the app is
/// suspended and resumed, as after any hand-over, and then the listener is called. Owned by the engine.
class Photos {
public:
    /// The photo is empty when the user chose none. `layer->add<Image>(photo)` shows it, and
    /// `photo.texture->pixels().encode(…)` makes a file of it.
    using OnPhoto = std::function<void(ImageFrame photo)>;

    Photos(Engine& engine, bool headless) : engine_(engine), headless_(headless), owner_(engine) {}

    bool hasLibrary() const;
    bool hasCamera() const;
    bool isOpen() const { return static_cast<bool>(dialog_); }

    /// Opens the picker over the user's pictures folder. While a dialog is open, these two do nothing.
    void pick(Owner& owner, OnPhoto onPhoto);
    /// Opens the camera's screen.
    void take(Owner& owner, OnPhoto onPhoto);
    /// Adds a picture to the user's pictures, as a JPEG named by `name` and the extension.
    Outcome save(const Bitmap& picture, const std::string& name) const;

private:
    void await(Ref<Group> dialog, OnPhoto onPhoto);
    void finish(Bitmap photo);

    Engine& engine_;
    bool headless_;
    Owner owner_;
    Ref<Group> dialog_;
    OnPhoto onPhoto_;
};

}  // namespace plimble
