/*
 * Keeps the app's lifecycle state and stands between the app and the desktop's links, mail,
 * camera, screen saver and motion sensor. State changes go out as signals through the engine, and
 * audio is suspended and resumed along with them. When headless, the signals are still raised but
 * the desktop is left alone, and links and mail count as delivered.
 */
#include "engine/device/Device.h"

#include <SDL_video.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/audio/Audio.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Camera.h"
#include "engine/device/Desktop.h"
#include "engine/storage/Storage.h"

namespace plimble {

Device::Device(Engine& engine, const EngineOptions& options)
    : engine_(engine),
      owner_(engine),
      headless_(options.headless),
      facts_(readDeviceFacts(options.device, options.locale)) {}

void Device::suspend() {
    // The flag changes before the signal goes out, so a listener that calls this again returns
    // here.
    if (std::exchange(suspended_, true)) return;
    engine_.dispatch([this] { suspended.emit(); });
    engine_.audio().setSuspended(true);
}

void Device::resume() {
    if (!std::exchange(suspended_, false)) return;
    engine_.audio().setSuspended(false);
    engine_.dispatch([this] { resumed.emit(); });
}

void Device::exit() {
    if (!std::exchange(exited_, true)) engine_.dispatch([this] { exiting.emit(); });
}

void Device::receiveUrl(const std::string& url) {
    engine_.dispatch([&] { urlReceived.emit(url); });
}

bool Device::openLink(const std::string& url) {
    // Scheduled before the check, so that a refused address also brings the suspend and resume.
    endHandOver();
    if (!isOpenableLink(url)) return false;
    linkOpened.emit(url);
    return headless_ || openWithDesktop(owner_, url);
}

bool Device::composeMail(const Mail& mail) {
    endHandOver();
    mailComposed.emit(mail);
    return headless_ || composeWithDesktop(owner_, mail, engine_.storage());
}

void Device::endHandOver() {
    owner_.after(0ms, [this] {
        if (suspended_) return;  // the real resume is still to come
        suspend();
        resume();
    });
}

// A photo that is already set spares the search, which opens video devices one after another.
bool Device::hasCamera() const { return nextPhoto_ || (!headless_ && Camera::isPresent()); }

std::unique_ptr<Camera> Device::openCamera() const { return headless_ ? nullptr : Camera::open(); }

Outcome Device::saveToPhotoLibrary(const File& image) {
    const Storage& storage = engine_.storage();
    const File plain = File::picture(image.name());
    File target = plain;
    // Each try starts from the plain name, so suffixes do not pile up. If the plain name and "-2"
    // are taken, the copy gets "-3".
    for (int number = 2; storage.exists(target); ++number) target = plain.withSuffix("-" + std::to_string(number));
    storage.makeFolder(File::picture());
    return storage.copy(image, target);
}

Outcome Device::setNextPhoto(const std::string& absolutePath) {
    // The count rises even when the import fails, so each call has a file name of its own. A
    // failure leaves the earlier next photo in place.
    const File copy = File::temporary("photo" + std::to_string(++photoCount_) + File{.path = absolutePath}.extension());
    const Outcome imported = engine_.storage().import(absolutePath, copy);
    if (imported) nextPhoto_ = copy;
    return imported;
}

void Device::setIdleTimer(bool enabled) {
    if (!headless_) enabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

Task Device::watchAccelerometer(Owner& owner, Millis interval, std::function<void(Vec2)> onReading) {
    // The sensor is looked up once, but `gravity_` is examined at each tick, so `setGravity` takes
    // over even in a running watch. With neither, the ticks pass without a report. The task uses
    // this device, which must outlive it.
    const auto sensor = headless_ ? std::nullopt : Accelerometer::find();
    return owner.every(interval, [this, sensor, onReading = std::move(onReading)] {
        if (gravity_ || sensor) onReading(gravity_ ? *gravity_ : sensor->gravity());
    });
}

}  // namespace plimble
