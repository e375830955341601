/*
 * Runs one photo dialog at a time and passes its result on as a texture. `pick` and `take` differ
 * only in the dialog they add; `await` keeps the dialog and the listener, and `finish` is the
 * common way out for a chosen photo, a cancelled dialog and a photo that the device supplies.
 */
#include "engine/widgets/Photos.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/CameraScreen.h"
#include "engine/widgets/PhotoFile.h"
#include "engine/widgets/PhotoPicker.h"

namespace plimble {

bool Photos::hasLibrary() const {
    return engine_.device().hasNextPhoto() || headless_ || engine_.storage().isFolder(File::picture());
}

bool Photos::hasCamera() const { return engine_.device().hasCamera(); }

void Photos::pick(Owner& owner, OnPhoto onPhoto) {
    if (isOpen()) return;
    const auto done = [this](Bitmap photo) { finish(std::move(photo)); };
    // Deferred thumbnails are read on the thread that asks for them, so a headless run does not
    // depend on the timing of another thread.
    const auto loading = headless_ ? std::launch::deferred : std::launch::async;
    await(engine_.stage()->add<PhotoPicker>(loading, done), owner.guard(std::move(onPhoto)));
}

void Photos::take(Owner& owner, OnPhoto onPhoto) {
    if (isOpen()) return;
    const auto done = [this](Bitmap photo) { finish(std::move(photo)); };
    await(engine_.stage()->add<CameraScreen>(done), owner.guard(std::move(onPhoto)));
}

Outcome Photos::save(const Bitmap& picture, const std::string& name) const {
    if (picture.empty()) return Outcome::failure("the picture is empty");
    const Storage& storage = engine_.storage();
    // The folder is made only if it is missing; failing that, nothing is encoded or written.
    if (!storage.isFolder(File::picture()) && !storage.makeFolder(File::picture())) {
        return Outcome::failure("there is no pictures folder");
    }
    return storage.write(File::picture(name + ".jpg"), picture.encode(ImageFormat::Jpeg));
}

void Photos::await(Ref<Group> dialog, OnPhoto onPhoto) {
    dialog_ = std::move(dialog);
    onPhoto_ = std::move(onPhoto);
    // The task belongs to the dialog, so the device is asked for a photo only while one is open.
    // Such a photo ends the dialog as if the user had chosen it.
    dialog_->eachFrame([this] {
        const auto posed = engine_.device().takeNextPhoto();
        if (posed) finish(loadPhoto(engine_.storage().absolutePath(*posed)));
    });
}

void Photos::finish(Bitmap photo) {
    dialog_->remove();
    engine_.device().endHandOver();
    const ImageFrame frame = photo.empty() ? nullptr : engine_.textures().fromBitmap(std::move(photo));
    // The listener moves out of `onPhoto_` into the task, so the member is free again if the
    // listener asks for another photo.
    owner_.after(0ms, [frame, onPhoto = std::exchange(onPhoto_, nullptr)] { onPhoto(frame); });
}

}  // namespace plimble
