// The real program in a real window, on a virtual desktop: how soon it shows, and what it takes of the machine.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/consts/Activities.h"
#include "app/consts/Deployment.h"
#include "app/consts/Names.h"
#include "app/consts/SceneNames.h"
#include "desktop/VirtualDesktop.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/motion/Time.h"

namespace plimble {
namespace {

using Time = std::chrono::steady_clock;

constexpr Size kWindow{1024, 768};
constexpr Vec2 kCorner{5, 5};
constexpr auto kTimeToSettle = 4s;
/// How long a scene's opening motion, as shapes falling into place, is waited for before it is taken as at rest.
constexpr auto kLongestOpening = 20s;
/// Idle scenery is drawn at most twenty times a second: above this rate something moves at the full rate.
constexpr double kRestingRate = 30;
constexpr auto kSample = 3s;
constexpr int kLaunches = 7;
/// A sample may cut off one of the sixty.
constexpr int kFullRate = 59;
/// What the headless app takes to open a link, and to answer a tap, with room to spare.
constexpr auto kLinkTime = 6s;
constexpr auto kTapTime = 5s;

/// A scene that a child reaches by a link to its pack, and then by tapping what shows there under these ids.
struct WindowStop {
    std::string name;
    std::string pack;
    std::vector<std::string> taps;
};

std::string linkTo(const std::string& pack) { return Deployment::ofThisBuild().bundleID + "://" + pack; }

/// Every Learn and Games activity, and the scenes that their packs lead to. The maze maker's pages are reached only
/// from the creations' page, which the headless screens cover.
std::vector<WindowStop> windowStops() {
    std::vector<WindowStop> stops;
    for (const ActivityType type : consts::activityType) {
        for (const ActivityEntry& activity : consts::activitiesOf(type))
            stops.push_back({activity.id, activity.id, {}});
    }
    const std::vector<WindowStop> more{
        {"SpotDiffPacks", "SpotDiff", {}},
        {"SpotDiff", "SpotDiff", {"pack1", "level1"}},
        {"MusicSongs", "MusicSongs", {}},
        {"MusicTime", "MusicTime", {}},
        {"TraceABC", "TraceABC", {"letter1"}},
        {"WordPacks", "WriteWords", {}},
        {"WriteWords", "WriteWords", {"pack1", "level1"}},
        {"SpellWords", "SpellWords", {"pack1", "level1"}},
        {"SortWords", "SortWords", {"pack1", "level1"}},
        {"FindOddWord", "FindOddWord", {"pack1"}},
        {"Slingshot", "Slingshot", {}},
        {"Story", "fourBalloons", {"readittome"}},
        {"Paint", "paintgame", {}},
    };
    stops.insert(stops.end(), more.begin(), more.end());
    return stops;
}

/// Where in the window the stop's taps fall, found in the headless app at the window's size.
std::vector<Vec2> tapPoints(const WindowStop& stop) {
    if (stop.taps.empty()) return {};
    Driver driver{{.size = kWindow}};
    driver.awaitStart();
    driver.engine().device().receiveUrl(linkTo(stop.pack));
    driver.wait(kLinkTime);
    std::vector<Vec2> points;
    for (const std::string& id : stop.taps) {
        const auto tree = driver.tree();
        // The topmost, which a tap reaches first.
        const auto found = std::find_if(tree.rbegin(), tree.rend(), [&](const Sighting& seen) {
            return seen.node->id() == id && seen.node->listens();
        });
        if (found == tree.rend()) throw std::runtime_error(stop.name + " shows no " + id);
        const Vec2 centre = found->node->bounds().center();
        driver.tap(centre);
        driver.wait(kTapTime);
        points.push_back(centre - driver.engine().screen().visible().topLeft());
    }
    return points;
}

/// One run of the program on a documents folder of its own.
class Run {
public:
    explicit Run(const VirtualDesktop& desktop)
        : desktop_(desktop), process_(desktop.launch({"--documents", documents_})) {}
    ~Run() {
        process_.reset();
        std::filesystem::remove_all(documents_);
    }

    /// By a link, which a second launch hands over, and so by way of the pack browser.
    void openPack(const std::string& pack) const {
        desktop_.launch({"--documents", documents_, linkTo(pack)})->finish();
        std::this_thread::sleep_for(kTimeToSettle);
    }

    void open(const WindowStop& stop, const std::vector<Vec2>& taps) const {
        openPack(stop.pack);
        for (const Vec2 point : taps) {
            desktop_.click(point);
            std::this_thread::sleep_for(kTimeToSettle);
        }
    }

    double peakMebibytes() const { return process_->peakMebibytes(); }

    /// Of every thread of the program, the graphics driver's included, over a few seconds.
    double percentOfACore() const {
        const auto before = process_->cpuTime();
        std::this_thread::sleep_for(kSample);
        return 100 * (process_->cpuTime() - before) / kSample;
    }

private:
    const VirtualDesktop& desktop_;
    std::string documents_ = std::filesystem::temp_directory_path() / ("plimble-bench-" + std::to_string(getpid()));
    std::unique_ptr<Process> process_;
};

/// Until nothing has moved at the full rate for a second, or the opening has lasted its longest: in seconds.
double awaitRest(const VirtualDesktop& desktop) {
    const auto start = Time::now();
    while (Time::now() - start < kLongestOpening) {
        if (desktop.framesPerSecond(1s) < kRestingRate) break;
    }
    return std::chrono::duration<double>(Time::now() - start).count();
}

void awaitSplash(VirtualDesktop& desktop) {
    eventually([&] { return desktop.findWindow(consts::gameDisplayName); });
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
    // Not sooner: the program is still setting its own size, and the flicker would pass for the splash's end.
    desktop.resize(kWindow);
    std::this_thread::sleep_for(500ms);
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

/// The mascot's greeting, which waits for a tap.
void windowIntro(benchmark::State& state) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop};
        awaitSplash(desktop);
        endOfSplash(desktop);
        desktop.resize(kWindow);
        reportLoad(state, desktop, run);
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

/// The page of levels.
void windowStill(benchmark::State& state) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop};
        tapThroughIntro(desktop);
        run.openPack(consts::DefaultPackName);
        reportLoad(state, desktop, run);
    }
}

/// Pictures a second while something moves. A still screen is not drawn, so a longer pause is one at rest.
double movingRate(const std::vector<double>& millis) {
    constexpr double kRest = 100;
    double moving = 0;
    int frames = 0;
    for (std::size_t i = 1; i < millis.size(); ++i) {
        if (const double gap = millis[i] - millis[i - 1]; gap < kRest) {
            moving += gap;
            ++frames;
        }
    }
    return moving > 0 ? 1000 * frames / moving : 0;
}

/// One after another in one run, as memory is at its worst after long play. The label names those that fall behind
/// the full rate while something moves, and those that rest, as "name=rest". Each one's share of a core at rest, the
/// whole process's, is a counter of its own, and so is the peak of memory once it has been shown.
void windowActivities(benchmark::State& state) {
    const auto stops = windowStops();
    std::vector<std::vector<Vec2>> taps;
    for (const WindowStop& stop : stops) taps.push_back(tapPoints(stop));
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop};
        tapThroughIntro(desktop);
        std::string underFullRate;
        double slowest = std::numeric_limits<double>::infinity();
        double busiest = 0;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            run.open(stops[i], taps[i]);
            // Only for those whose opening is still moving after the usual settling time.
            if (const double opening = awaitRest(desktop); opening > 1.5)
                state.counters[stops[i].name + "OpeningS"] = opening;
            const double percent = run.percentOfACore();
            state.counters[stops[i].name + "CorePercent"] = percent;
            // The high-water mark so far, which shows where memory was at its worst.
            state.counters[stops[i].name + "PeakMiB"] = run.peakMebibytes();
            busiest = std::max(busiest, percent);
            const double rate = movingRate(desktop.frameTimes(kSample));
            if (rate > 0) slowest = std::min(slowest, rate);
            if (rate >= kFullRate) continue;
            const std::string shown = rate > 0 ? std::to_string(static_cast<int>(rate)) : "rest";
            underFullRate += stops[i].name + "=" + shown + " ";
        }
        state.SetLabel(underFullRate);
        state.counters["slowestMovingFps"] = slowest;
        state.counters["busiestCorePercent"] = busiest;
        state.counters["peakMiB"] = run.peakMebibytes();
    }
}

/// One scene on its own, for a closer look at what it costs: `--benchmark_filter=windowScene/PopNumber`.
void windowScene(benchmark::State& state, const WindowStop& stop) {
    const auto taps = tapPoints(stop);
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop};
        tapThroughIntro(desktop);
        run.open(stop, taps);
        state.counters["openingS"] = awaitRest(desktop);
        reportLoad(state, desktop, run);
    }
}

BENCHMARK(windowStart)->Iterations(1)->Repetitions(kLaunches)->DisplayAggregatesOnly()->Unit(benchmark::kSecond);
BENCHMARK(windowIntro)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(windowMain)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(windowStill)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(windowActivities)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool kSceneBenchmarks = [] {
    for (const WindowStop& stop : windowStops()) {
        benchmark::RegisterBenchmark(("windowScene/" + stop.name).c_str(), windowScene, stop)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace plimble
