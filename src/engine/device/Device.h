#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/DeviceFacts.h"
#include "engine/device/Mail.h"
#include "engine/display/Geometry.h"
#include "engine/motion/Signal.h"
#include "engine/storage/Outcome.h"

namespace plimble {

class Camera;
struct EngineOptions;

/// The machine and the desktop around the app. When headless it touches neither: links and mail are only signalled.
class Device {
public:
    Device(Engine& engine, const EngineOptions& options);

    const DeviceFacts& facts() const { return facts_; }

    // The lifecycle, raised by the window loop and by the driver. A repeat of the present state does nothing.
    void suspend();
    void resume();
    void exit();
    void receiveUrl(const std::string& url);
    bool isSuspended() const { return suspended_; }

    Signal<> suspended;
    Signal<> resumed;
    Signal<> exiting;
    Signal<const std::string&> urlReceived;

    /// Asks whoever runs the frames to call `exit` and leave.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    /// A hand-over to the browser or the store. False for any but a web, store or mail address, or without a handler.
    bool openLink(const std::string& url);
    /// A hand-over to the mail program.
    bool composeMail(const Mail& mail);
    /// Every hand-over ends with this, failed ones too: in the next frame the app is suspended and resumed, as it is
    /// on a phone. `openLink` and `composeMail` call it themselves; the photo picker and the camera have to.
    void endHandOver();
    /// The store's own rating prompt. A desktop has none, so it is only signalled.
    void requestReview() { reviewRequested.emit(); }

    Signal<const std::string&> linkOpened;
    Signal<const Mail&> mailComposed;
    Signal<> reviewRequested;
    /// A web view has been asked to load an address (see `WebView`), and would send this user agent.
    Signal<const std::string& /*url*/, const std::string& /*userAgent*/> webViewAsked;

    /// Also true while a next photo is set.
    bool hasCamera() const;
    /// Null when there is none, and always when headless.
    std::unique_ptr<Camera> openCamera() const;
    /// Copies an image into `File::picture()`, under a name that is not taken.
    Outcome saveToPhotoLibrary(const File& image);
    /// Sets what the camera or the picker delivers next, without asking the user.
    Outcome setNextPhoto(const std::string& absolutePath);
    bool hasNextPhoto() const { return nextPhoto_.has_value(); }
    std::optional<File> takeNextPhoto() { return std::exchange(nextPhoto_, std::nullopt); }

    /// Whether the screen may dim and lock.
    void setIdleTimer(bool enabled);

    /// Reports gravity in the plane of the screen, in g, until cancelled; never on a device that cannot feel it.
    Task watchAccelerometer(Owner& owner, Millis interval, std::function<void(Vec2 gravity)> onReading);
    /// Stands in for the accelerometer from now on.
    void setGravity(Vec2 gravity) { gravity_ = gravity; }

    /// Whether another app has claimed the sound. A desktop mixes all apps, so only a posed device says so.
    bool otherAudioPlaying() const { return otherAudioPlaying_; }
    void setOtherAudioPlaying(bool playing) { otherAudioPlaying_ = playing; }

private:
    Engine& engine_;
    Owner owner_;
    bool headless_;
    DeviceFacts facts_;
    bool suspended_ = false;
    int photoCount_ = 0;
    bool exited_ = false;
    bool exitRequested_ = false;
    bool otherAudioPlaying_ = false;
    std::optional<File> nextPhoto_;
    std::optional<Vec2> gravity_;
};

}  // namespace plimble
