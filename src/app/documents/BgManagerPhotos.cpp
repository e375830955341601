// Pictures on their way from the screen to a file, and from the camera or the library to the screen.

#include <memory>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/documents/BgManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/Photos.h"

namespace plimble {
namespace {

// The capture waits this long after savePhoto has scaled and centred the object.
constexpr Millis kCaptureDelay = 10ms;
// Counted from the same call as the capture delay, so it must stay the longer one. If it ran out
// first, the listener would be told false before the picture was written.
constexpr Millis kSavedDelay = 100ms;

/// False when nothing reached the file: an empty picture, or a write that failed.
bool savePicture(const Engine& engine, const Bitmap& picture, const File& file) {
    // An empty picture is refused before write() is reached, so an existing file is left alone.
    // The target's path decides the format.
    return !picture.empty() && engine.storage().write(file, picture.encode(imageFormatOf(file.path)));
}

/// What a simulator has in place of a photo.
ImageFrame generatedBackground(App& app) {
    // One plain colour, picked at random, in the size of a background.
    const FileType& type = app.consts().fileTypes.bg;
    Bitmap picture(static_cast<int>(type.width), static_cast<int>(type.height), app.random().pick(consts::bgColors));
    return app.engine().textures().fromBitmap(std::move(picture));
}

// The returned callback keeps a reference to the app, so the app must outlive it, but it owns the
// listener and the destination.
Photos::OnPhoto deliverTo(App& app, BgManager::PhotoListener listener, std::optional<File> destination = {}) {
    return [&app, listener = std::move(listener), destination = std::move(destination)](ImageFrame photo) {
        // Cleared before the listener runs and on both outcomes, so a cancelled photo does not
        // leave the flag set.
        app.state().externalActionActive = false;
        if (!photo.texture) return listener({});
        // The copy is written before the next line moves the photo into the image. A failed copy
        // does not stop the photo from being delivered.
        if (destination) savePicture(app.engine(), photo.texture->pixels(), *destination);
        listener(app.engine().stage()->add<Image>(std::move(photo)).at(app.state().center));
    };
}

}  // namespace

void BgManager::savePhoto(Owner& owner, const FileType& type, const Ref<>& object, const CreationId& id,
                          const FolderRef& folder, SavedListener onDone) const {
    const File target = File::document(getFilePath(folder.type ? *folder.type : type, folder.id, folder.subFolder) +
                                       getFileName(type, id));
    // The second test avoids a division by zero. An object 400 wide gets the scale 0.5 for a type
    // 200 wide; a type without a width leaves the scale as it is.
    if (type.width > 0 && object->width() > 0) object->setScale(type.width / object->width());
    object->setPosition(app_.state().center);

    Engine& engine = app_.engine();
    // Shared by two delayed callbacks that run after this method has returned, so it cannot be a
    // local variable. It starts false, so a capture that did not happen is reported as not saved.
    const auto saved = std::make_shared<bool>(false);
    object->after(kCaptureDelay, [&engine, object, target, saved] {
        *saved = savePicture(engine, engine.renderer().capture(object), target);
    });
    if (onDone) owner.after(kSavedDelay, [onDone = std::move(onDone), saved] { onDone(*saved); });
}

void BgManager::takePhoto(Owner& owner, PhotoListener listener) const {
    Engine& engine = app_.engine();
    // Here the listener is called before takePhoto returns, whereas a real photo goes through the
    // camera's callback.
    if (app_.consts().isSimulator) return deliverTo(app_, std::move(listener))(generatedBackground(app_));
    if (!engine.photos().hasCamera())
        return engine.alerts().show({"Can't take photo", "This device does not have a camera."});
    app_.state().externalActionActive = true;
    engine.photos().take(owner, deliverTo(app_, std::move(listener)));
}

void BgManager::loadPhoto(Owner& owner, PhotoListener listener, std::optional<File> destination) const {
    Engine& engine = app_.engine();
    // Built ahead of the checks so that the simulator's picture takes the same path as a real one,
    // including the copy to the destination.
    Photos::OnPhoto deliver = deliverTo(app_, std::move(listener), std::move(destination));
    if (app_.consts().isSimulator) return deliver(generatedBackground(app_));
    if (!engine.photos().hasLibrary())
        return engine.alerts().show({"No Photo Library", "This device does not have a photo library."});
    // Set only once the library is known to exist, because the callback that clears it is not run
    // after the alert.
    app_.state().externalActionActive = true;
    engine.photos().pick(owner, std::move(deliver));
}

}  // namespace plimble
