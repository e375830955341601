/*
 * Runs the app without a window and moves it on frame by frame, when a caller asks. Waiting,
 * tapping, dragging and awaiting the start go through step(), while listen() connects to the
 * engine's signals and queues what the app does until takeEvents() fetches it. The rest looks at
 * the result: the visible nodes, the counts and the drawn picture. Real time is used only to
 * measure how long an update takes.
 */
#include "drive/Driver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/Navigation.h"
#include "boot/Boot.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavWriter.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/motion/Scheduler.h"
#include "engine/net/Network.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;

/// On a phone or tablet, apart from the fingers that `down` is given.
constexpr int kGestureFinger = -1;

std::time_t parseLocalTime(const std::string& text) {
    // A negative tm_isdst makes mktime work out whether daylight saving applies on that date.
    std::tm time{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // Text left over is refused as well, so a time with a "Z" at its end is not taken for local
    // time.
    if (!rest || *rest) throw std::invalid_argument("not a time like 2024-03-15T12:00:00: " + text);
    return std::mktime(&time);
}

// A hidden or fully transparent child is left out together with what is inside it. A node comes
// before its children, and one marked whole is listed without them.
void collectVisible(const Group& group, int depth, std::vector<Sighting>& found) {
    for (const Ref<>& child : group.children()) {
        if (!child->visible() || child->alpha() == 0) continue;
        found.push_back({child->describe(), child, depth});
        if (child->asGroup() && !found.back().whole) collectVisible(*child->asGroup(), depth + 1, found);
    }
}

// Counts the node itself and hidden ones too, so it may exceed the length of tree(): a stage with
// two groups of three sprites gives 1 + 2 + 6 = 9.
int countNodes(const Node& node) {
    int count = 1;
    if (!node.asGroup()) return count;
    for (const Ref<>& child : node.asGroup()->children()) count += countNodes(*child);
    return count;
}

}  // namespace

class Driver::ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the unique name over the six X's in place, so path has to end with them
        // and be writable. Drivers that run side by side get separate folders.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        // The form with an error code does not throw for a file that cannot be removed, which a
        // destructor must not do.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "plimble-drive-XXXXXX";
};

Driver::Driver(const DriverOptions& options)
    : scratch_(std::make_unique<ScratchFolder>()),
      pointer_(options.device == DeviceKind::Desktop ? kMouseFinger : kGestureFinger) {
    // Made before the launch, because mixSound below depends on it.
    if (!options.audio.empty()) audio_ = std::make_unique<WavWriter>(options.audio);
    app_ = launch({.windowSize = options.size,
                   .headless = true,
                   .resources = options.resources,
                   .documents = options.documents.empty() ? scratch_->path + "/documents" : options.documents,
                   .temporary = scratch_->path + "/temporary",
                   .device = options.device,
                   .locale = options.locale,
                   .mixSound = audio_ != nullptr,
                   .seed = options.seed,
                   .launchTime = parseLocalTime(options.now)},
                  {.server = options.server, .url = options.url});
    // The signals belong to the launched app, so they can be connected only now.
    listen();
}

Driver::~Driver() { engine().device().exit(); }

std::vector<DriverEvent> Driver::takeEvents() {
    std::vector<DriverEvent> taken(std::make_move_iterator(events_.begin()), std::make_move_iterator(events_.end()));
    // Moving leaves the emptied elements in the queue, so they still have to be removed.
    events_.clear();
    return taken;
}

void Driver::listen() {
    using Event = DriverEvent;
    // Stamped with the engine's clock, not real time. A full queue drops its oldest event. The
    // handlers below copy this closure, as it is gone when listen() returns.
    const auto note = [this](auto what) {
        if (events_.size() == kMostEvents) events_.pop_front();
        events_.push_back({engine().clock().now(), std::move(what)});
    };
    engine().audio().played.connect(*app_, [=](const File& file, int channel, double volume) {
        note(Event::SoundPlayed{file.path, channel, volume});
    });
    engine().scenes().changed.connect(*app_, [=](const std::string& name) { note(Event::SceneEntered{name}); });
    engine().network().requested.connect(*app_, [=](const Request& request) {
        note(Event::RequestSent{request.method, request.url});
    });
    engine().device().linkOpened.connect(*app_, [=](const std::string& url) { note(Event::LinkOpened{url}); });
    engine().device().mailComposed.connect(*app_, [=](const Mail& mail) {
        Event::MailComposed composed{mail.to, mail.subject};
        for (const File& file : mail.attachments) composed.attachments.push_back(file.path);
        note(composed);
    });
    engine().device().webViewAsked.connect(*app_, [=](const std::string& url, const std::string& userAgent) {
        note(Event::WebViewAsked{url, userAgent});
    });
    if (audio_) engine().audio().mixed.connect(*app_, [this](auto samples) { audio_->append(samples); });
}

void Driver::step() {
    // While suspended only the clock moves, so that wait() still comes to an end. updateTime_
    // keeps the figure of the last real update.
    if (engine().device().isSuspended()) return engine().clock().tick();
    const auto start = std::chrono::steady_clock::now();
    engine().step();
    updateTime_ = std::chrono::steady_clock::now() - start;
}

// Comes to the nearest whole number of frames. With frames of 16 ms, 100 ms takes six steps, to
// 96, as 96 + 8 is no longer below 100; less than half a frame takes none.
void Driver::wait(Millis time) {
    const Millis end = engine().clock().now() + time;
    // Half a frame short, as a long run's clock has gathered more rounding than `hasReached` forgives.
    while (engine().clock().now() + engine().clock().frameTime() / 2 < end) step();
}

// One frame passes with the finger down, and one after its release, so the app has had a frame to
// respond when this returns.
void Driver::tap(Vec2 position) {
    engine().input().fingerDown(pointer_, position);
    step();
    engine().input().fingerUp(pointer_, position);
    step();
}

// Moves in equal parts, one after each step. With frames of 10 ms, 50 ms from x = 0 to 100 moves
// to 20, 40, 60, 80 and 100. A time of zero still takes one step.
void Driver::drag(Vec2 from, Vec2 to, Millis time) {
    const int frames = std::max(1, static_cast<int>(std::lround(time / engine().clock().frameTime())));
    engine().input().fingerDown(pointer_, from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        engine().input().fingerMoved(pointer_, from + (to - from) * frame / frames);
    }
    engine().input().fingerUp(pointer_, to);
}

void Driver::resume(std::chrono::seconds away) {
    // The clock jumps first, so that the app finds the time already gone when it wakes.
    engine().clock().skip(away);
    engine().device().resume();
}

// Stops on suspension too, since step() then runs no updates and the loop might never end.
void Driver::awaitStart() {
    while (!app_->module<Boot>().started() && !engine().device().isSuspended()) step();
}

void Driver::gotoScene(const std::string& name, const SceneParams& params) {
    // Checked before awaitStart, so a wrong name fails without any frames having run.
    if (!app_->navigation().hasScene(name)) throw std::invalid_argument("no such scene: " + name);
    awaitStart();
    app_->navigation().gotoScene(name, params);
}

std::vector<Sighting> Driver::tree() const {
    std::vector<Sighting> found;
    // The stage itself is not listed; its children have depth 0.
    collectVisible(*engine().stage(), 0, found);
    return found;
}

DriverStats Driver::counts() const {
    return {.nodes = countNodes(*engine().stage()),
            .timers = engine().scheduler().count(Job::Kind::Timer),
            .tweens = engine().scheduler().count(Job::Kind::Tween),
            .bodies = engine().physics().bodyCount(),
            .updateTime = updateTime_};
}

DriverStats Driver::stats() {
    // Draws first, as the renderer's figures describe a drawn frame and step() does not ask for
    // one here.
    engine().renderer().drawFrame();
    const RenderStats& drawn = engine().renderer().stats();
    DriverStats stats = counts();
    stats.textureBytes = drawn.textureBytes;
    stats.drawCalls = drawn.drawCalls;
    stats.pixelsDrawn = drawn.pixelsDrawn;
    stats.drawTime = drawn.drawTime;
    return stats;
}

void Driver::shot(const std::string& file) {
    std::ofstream out{file, std::ios::binary};
    // Flushed before the test, so that a failed write shows by then. A file that did not open
    // fails the same test.
    out << engine().renderer().screenshot().encode(ImageFormat::Png) << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace plimble
