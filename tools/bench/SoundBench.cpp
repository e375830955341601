// How soon a note is heard after a finger comes down: through the window's queue, the input and a listener to the
// play call, then the mixer's next period and the device's buffer.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <random>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "desktop/VirtualDesktop.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"
#include "engine/device/Device.h"
#include "engine/device/MainLoop.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

using Time = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kPresses = 200;
constexpr auto kLongestWait = 200ms;

double millisOf(Time::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

/// The parts of one press's delay, in milliseconds.
struct Delay {
    double toPlay;    ///< From the event's entering the queue to the return of the play call.
    double toMix;     ///< From there to the end of the mixer's period that holds the note's first sample.
    double inDevice;  ///< The device's latency then: how long that period waits to be heard.

    double total() const { return toPlay + toMix + inDevice; }
};

/// Presses and lifts the mouse in the middle of the window, a few times a second and at no steady beat, so that
/// presses fall anywhere in the mixer's periods.
class Finger {
public:
    explicit Finger(Size window) : window_(window) {}
    ~Finger() {
        if (thread_.joinable()) thread_.join();
    }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    void start() {
        thread_ = std::thread([this] {
            std::mt19937 random(1);
            std::uniform_int_distribution<int> pause(30, 70);
            for (int i = 0; i < kPresses && !stopped_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
                pushed_ = Time::now().time_since_epoch().count();
                push(SDL_MOUSEBUTTONDOWN);
                std::this_thread::sleep_for(10ms);
                push(SDL_MOUSEBUTTONUP);
            }
        });
    }
    void stop() { stopped_ = true; }
    Time::time_point lastPress() const { return Time::time_point(Time::duration(pushed_.load())); }

private:
    void push(Uint32 type) const {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(window_.width / 2);
        event.button.y = static_cast<Sint32>(window_.height / 2);
        SDL_PushEvent(&event);
    }

    Size window_;
    std::thread thread_;
    std::atomic<Time::rep> pushed_ = 0;
    std::atomic<bool> stopped_ = false;
};

/// Waits, as the sound device runs, for the end of the mixer's next period; the device's clock moves on only then.
Delay timeFromPlay(ALCdevice* device, Time::time_point pressed, Time::time_point played) {
    ALCint64SOFT clock[2] = {};
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock);
    const ALCint64SOFT before = clock[0];
    while (clock[0] == before && Time::now() - played < kLongestWait) {
        alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock);
    }
    const Time::time_point mixed = Time::now();
    return {millisOf(played - pressed), millisOf(mixed - played), static_cast<double>(clock[1]) / 1e6};
}

std::string deviceName(ALCdevice* device) {
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    return name ? name : "";
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// The whole delay, and its parts. The sound device is the computer's own; without a sound card, `scripts/bench` asks
/// for OpenAL Soft's null output, which runs in real time in the same periods but has no buffer of a card to report.
void keyToSound(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("plimble-bench-sound-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // A real window, on a desktop that nobody sees.
    const VirtualDesktop desktop;
    const char* const before = std::getenv("DISPLAY");
    const std::optional<std::string> userDisplay = before ? std::optional<std::string>(before) : std::nullopt;
    const std::string display = desktop.display();
    setenv("DISPLAY", display.substr(display.find('=') + 1).c_str(), 1);
    // An engine without a window, run before in this process, has told SDL to show nothing.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    {
        Engine engine({.headless = false, .temporary = folder, .seed = 1});
        const std::vector<std::int16_t> ring(Audio::kMixRate / 10, 8000);
        engine.storage().write(File::temporary("note.wav"),
                               encodeSound(ring, Audio::kMixRate, 1, SoundFormat::Wav).value());
        Audio& audio = engine.audio();
        const Sound note = audio.load(File::temporary("note.wav"));

        Finger finger(engine.screen().pixels);
        std::vector<Delay> delays;
        ALCdevice* device = nullptr;
        const auto pad = engine.stage()->add<Rect>(Bounds::at({}, engine.screen().design));
        pad->onTouch([&](const Touch& touch) {
            if (!touch.began()) return true;
            const Time::time_point pressed = finger.lastPress();
            const int channel = audio.play(note);
            const Time::time_point played = Time::now();
            if (channel == kNoChannel || !alcGetCurrentContext()) return true;
            device = alcGetContextsDevice(alcGetCurrentContext());
            delays.push_back(timeFromPlay(device, pressed, played));
            return true;
        });

        MainLoop loop(engine);
        bool started = false;
        for ([[maybe_unused]] auto once : state) {
            loop.run([&] {
                if (!std::exchange(started, true)) finger.start();
                const bool silent = engine.clock().now() > 2s && delays.empty();
                if (std::ssize(delays) >= kPresses || silent) engine.device().requestExit();
            });
        }
        finger.stop();
        if (delays.empty()) {
            state.SkipWithError("no sound device");
        } else {
            std::vector<double> totals;
            std::vector<double> toPlay;
            std::vector<double> toMix;
            std::vector<double> inDevice;
            for (const Delay& delay : delays) {
                totals.push_back(delay.total());
                toPlay.push_back(delay.toPlay);
                toMix.push_back(delay.toMix);
                inDevice.push_back(delay.inDevice);
            }
            state.counters["keyToSoundMs"] = mean(totals);
            state.counters["p95Ms"] = percentile(totals, 0.95);
            state.counters["maxMs"] = std::ranges::max(totals);
            state.counters["toPlayMs"] = mean(toPlay);
            state.counters["toMixMs"] = mean(toMix);
            state.counters["deviceMs"] = mean(inDevice);
            ALCint refresh = 0;
            alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
            state.counters["periodMs"] = refresh > 0 ? 1000.0 / refresh : 0;
            state.SetLabel(deviceName(device));
        }
    }
    fs::remove_all(folder);
    userDisplay ? setenv("DISPLAY", userDisplay->c_str(), 1) : unsetenv("DISPLAY");
}

BENCHMARK(keyToSound)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace plimble
