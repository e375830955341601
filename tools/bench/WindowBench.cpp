// The real program in a real window, on a virtual desktop: how soon it shows, and what it takes of the machine.

#include <filesystem>
#include <thread>
#include <utility>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/consts/Deployment.h"
#include "app/consts/Names.h"
#include "app/consts/SceneNames.h"
#include "desktop/VirtualDesktop.h"
#include "engine/motion/Time.h"

namespace plimble {
namespace {

using Time = std::chrono::steady_clock;

constexpr Size kWindow{1024, 768};
constexpr Vec2 kCorner{5, 5};
constexpr auto kTimeToSettle = 4s;
constexpr auto kSample = 3s;
constexpr int kLaunches = 7;

/// One run of the program on a documents folder of its own.
class Run {
public:
    explicit Run(const VirtualDesktop& desktop, const std::string& pack = {}) {
        std::vector<std::string> arguments{"--documents", documents_};
        if (!pack.empty()) arguments.push_back(Deployment::ofThisBuild().bundleID + "://" + pack);
        process_ = desktop.launch(arguments);
    }
    ~Run() {
        process_.reset();
        std::filesystem::remove_all(documents_);
    }

    double peakMebibytes() const { return process_->peakMebibytes(); }

    double percentOfACore() const {
        const auto before = process_->cpuTime();
        std::this_thread::sleep_for(kSample);
        return 100 * (process_->cpuTime() - before) / kSample;
    }

private:
    std::string documents_ = std::filesystem::temp_directory_path() / ("plimble-bench-" + std::to_string(getpid()));
    std::unique_ptr<Process> process_;
};

void awaitSplash(VirtualDesktop& desktop) {
    eventually([&] { return desktop.findWindow(consts::gameDisplayName); });
    desktop.resize(kWindow);
    eventually([&] { return desktop.pixelAt(kCorner) == Pixel::of(kWhite); });
}

/// When the corner of the window, which the splash covers in white, last changed before it came to rest.
Time::time_point endOfSplash(const VirtualDesktop& desktop) {
    eventually([&] { return desktop.pixelAt(kCorner) != Pixel::of(kWhite); });
    Pixel last = Pixel::of(kWhite);
    Time::time_point changed;
    eventually([&] {
        const Pixel now = desktop.pixelAt(kCorner);
        if (std::exchange(last, now) != now) changed = Time::now();
        return Time::now() - changed > 500ms;
    });
    return changed;
}

/// The mascot's greeting waits for a tap.
void tapThroughIntro(VirtualDesktop& desktop) {
    awaitSplash(desktop);
    endOfSplash(desktop);
    const Pixel curtain = desktop.pixelAt(kCorner);
    eventually([&] {
        desktop.click(kCorner);
        std::this_thread::sleep_for(500ms);
        return desktop.pixelAt(kCorner) != curtain;
    });
}

void reportLoad(benchmark::State& state, const VirtualDesktop& desktop, const Run& run) {
    std::this_thread::sleep_for(kTimeToSettle);
    state.counters["fps"] = desktop.framesPerSecond(kSample);
    state.counters["corePercent"] = run.percentOfACore();
    state.counters["peakMiB"] = run.peakMebibytes();
}

void windowStart(benchmark::State& state) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const auto start = Time::now();
        const Run run{desktop};
        awaitSplash(desktop);
        state.counters["firstPixelMs"] = Millis{Time::now() - start}.count();
        state.counters["splashGoneMs"] = Millis{endOfSplash(desktop) - start}.count();
    }
}

void windowMain(benchmark::State& state) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop};
        tapThroughIntro(desktop);
        reportLoad(state, desktop, run);
        desktop.minimise();
        std::this_thread::sleep_for(1s);
        state.counters["minimisedPercent"] = run.percentOfACore();
    }
}

/// By a link, and so by way of the main screen and the pack browser.
void windowPack(benchmark::State& state, const char* pack) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop, pack};
        tapThroughIntro(desktop);
        std::this_thread::sleep_for(kTimeToSettle);
        reportLoad(state, desktop, run);
    }
}

BENCHMARK(windowStart)->Iterations(1)->Repetitions(kLaunches)->DisplayAggregatesOnly()->Unit(benchmark::kSecond);
BENCHMARK(windowMain)->Iterations(1)->Unit(benchmark::kSecond);
// The level page is a still screen. The others are the activities with the most to hold or to draw.
BENCHMARK_CAPTURE(windowPack, levelPage, consts::DefaultPackName)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowPack, AddNumbers, "AddNumbers")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowPack, DominoGame, "DominoGame")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowPack, PopNumber, "PopNumber")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace plimble
