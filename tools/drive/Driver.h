#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/App.h"
#include "engine/device/DeviceFacts.h"
#include "engine/display/Node.h"

namespace plimble {

class WavWriter;
struct SceneParams;

struct DriverOptions {
    std::string documents;  ///< A new temporary folder when empty.
    std::string resources;  ///< The built content when empty.
    Size size{1024, 742};
    std::uint64_t seed = 1;
    std::string now = "2024-03-15T12:00:00";  ///< The local time at launch.
    std::string locale = "en-US";
    DeviceKind device = DeviceKind::Desktop;
    std::string server;  ///< The bundled mirror when empty.
    std::string audio;   ///< A WAV file for all that is heard.
    std::string url;     ///< The URL that the app is opened with.
};

/// A visible display object.
struct Sighting : Description {
    Ref<> node;
    int depth = 0;
};

/// Something that the app did and that no screenshot shows.
struct DriverEvent {
    struct SoundPlayed {
        std::string file;
        int channel;
        double volume;
    };
    struct SceneEntered {
        std::string name;
    };
    struct RequestSent {
        std::string method, url;
    };
    struct LinkOpened {
        std::string url;
    };
    struct MailComposed {
        std::string to, subject;
        std::vector<std::string> attachments;
    };
    struct WebViewAsked {
        std::string url, userAgent;
    };

    Millis time;
    std::variant<SoundPlayed, SceneEntered, RequestSent, LinkOpened, MailComposed, WebViewAsked> what;
};

struct DriverStats {
    int nodes = 0;
    int timers = 0;
    int tweens = 0;
    int bodies = 0;
    std::size_t textureBytes = 0;
    int drawCalls = 0;
    double pixelsDrawn = 0;  ///< Of the frame, which is drawn only where it has changed.
    Millis updateTime{};
    Millis drawTime{};
};

/// The whole app with no window, on a virtual clock: time stands still between calls. What cannot be done throws.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    /// Raises the exit event.
    ~Driver();

    App& app() const { return *app_; }
    Engine& engine() const { return app_->engine(); }

    void step();
    void wait(Millis time);
    /// Press, one frame, release, one frame. Taps and drags are the mouse's on a desktop, and a finger's on a phone or
    /// a tablet, where a text field then brings up the on-screen keyboard.
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to, Millis time);
    void resume(std::chrono::seconds away);

    /// Runs frames until the splash has gone. The next two do that first.
    void awaitStart();
    void gotoScene(const std::string& name, const SceneParams& params);
    /// Starts a level as choosing it would, downloading the pack first if need be.
    void play(const std::string& pack, int level = 1);
    /// Fetches a pack that is not on the device yet, as opening it would.
    void download(const std::string& pack);

    /// Bottom to top, parents before their children.
    std::vector<Sighting> tree() const;
    /// The last `kMostEvents` since the last call, so that a long run with nobody asking does not grow.
    std::vector<DriverEvent> takeEvents();
    static constexpr std::size_t kMostEvents = 10'000;
    /// What is alive now, with nothing drawn.
    DriverStats counts() const;
    /// Draws a frame.
    DriverStats stats();
    void shot(const std::string& file);

private:
    class ScratchFolder;

    void listen();

    std::unique_ptr<ScratchFolder> scratch_;
    std::unique_ptr<WavWriter> audio_;
    std::deque<DriverEvent> events_;
    Millis updateTime_{};
    int pointer_;
    std::unique_ptr<App> app_;
};

}  // namespace plimble
