// What each screen of the app costs to build and to run, and whether anything piles up from one to the next.

#include <algorithm>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "tour/Stops.h"

namespace plimble {
namespace {

using Time = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kSceneChanges = 500;
constexpr double kMebibyte = 1024 * 1024;
const DriverOptions kOptions{.size = {1024, 768}};

// Sorts its own copy, so the caller's order stays. The index is rounded down: for 300 values a
// share of 0.99 gives 296.01, hence element 296. There must be at least one value, as size() - 1
// would wrap around on an empty list.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// A documents folder of its own, removed with it.
class Documents {
public:
    Documents() { std::filesystem::create_directories(path); }
    ~Documents() { std::filesystem::remove_all(path); }
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    // The process id keeps two runs at the same time apart. The path is set before the
    // constructor's body uses it.
    const std::string path = std::filesystem::temp_directory_path() / ("plimble-screen-" + std::to_string(getpid()));
};

/// Its build is timed in a fresh app that already has the packs that a first visit downloads, which it times too.
void screen(benchmark::State& state, const Stop& stop) {
    // Declared ahead of both drivers, so the folder is removed only after they are destroyed.
    const Documents documents;
    DriverOptions options = kOptions;
    options.documents = documents.path;
    {
        // The block closes this app before the second one opens the same documents folder.
        Driver first{options};
        first.awaitStart();
        const auto start = Time::now();
        stop.visit(first);
        state.counters["firstVisitMs"] = Millis{Time::now() - start}.count();
    }
    Driver driver{options};
    driver.awaitStart();
    // The stats call is what firstDrawMs times further down, so one is made here to keep the start
    // screen's share out of that figure.
    driver.stats();

    auto start = Time::now();
    stop.visit(driver);
    state.counters["buildMs"] = Millis{Time::now() - start}.count();
    start = Time::now();
    driver.stats();
    state.counters["firstDrawMs"] = Millis{Time::now() - start}.count();

    std::vector<double> own;
    int drawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        driver.step();
        const DriverStats stats = driver.stats();
        // Kept in milliseconds: a frame of 4 ms is passed on as 0.004 s, the unit that
        // SetIterationTime takes, and reported as 4000 microseconds.
        own.push_back((stats.updateTime + stats.drawTime).count());
        drawCalls = std::max(drawCalls, stats.drawCalls);
        state.SetIterationTime(own.back() / 1000);
    }
    state.counters["medianMicros"] = 1000 * percentile(own, 0.5);
    state.counters["p99Micros"] = 1000 * percentile(own, 0.99);
    state.counters["drawCalls"] = drawCalls;
    state.counters["textureMiB"] = static_cast<double>(driver.stats().textureBytes) / kMebibyte;
}

double heapMebibytes() {
    const auto heap = mallinfo2();
    // malloc counts large blocks that it maps on their own in hblkhd, not in uordblks, so the sum
    // needs both.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

/// Compares one screen after the first round of all, which fills the caches, with the same screen at the end.
void sceneChanges(benchmark::State& state) {
    Driver driver{kOptions};
    const auto stops = everyStop(driver);
    const auto visit = [&](const Stop& stop) {
        stop.visit(driver);
        driver.wait(1500ms);
        driver.takeEvents();
        return driver.stats();
    };
    for (const Stop& stop : stops) visit(stop);
    // Both measurements are taken on the first stop, so the differences show what was left behind
    // and not how two screens differ.
    const DriverStats before = visit(stops.front());
    const double heapBefore = heapMebibytes();

    std::size_t next = 0;
    // The app is already on stop 0, so next is raised before use and the first timed change goes
    // to stop 1.
    for ([[maybe_unused]] auto change : state) visit(stops[++next % stops.size()]);
    const DriverStats after = visit(stops.front());
    state.counters["moreNodes"] = after.nodes - before.nodes;
    state.counters["moreTimers"] = after.timers - before.timers;
    state.counters["moreTweens"] = after.tweens - before.tweens;
    state.counters["moreBodies"] = after.bodies - before.bodies;
    // Converted before subtracting, so that a fall in texture memory comes out as a negative
    // number.
    state.counters["moreTextureMiB"] =
        (static_cast<double>(after.textureBytes) - static_cast<double>(before.textureBytes)) / kMebibyte;
    state.counters["moreHeapMiB"] = heapMebibytes() - heapBefore;
}

BENCHMARK(sceneChanges)->Iterations(kSceneChanges)->Unit(benchmark::kMillisecond);

void registerScreens() {
    Driver driver;
    for (const Stop& stop : everyStop(driver)) {
        // The benchmark keeps its own copy of stop, which it needs because it runs after this
        // function, with its driver and list, has returned.
        benchmark::RegisterBenchmark(("screen/" + stop.name).c_str(), screen, stop)
            ->Iterations(kFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace plimble

// Screens are known only at run time, so they have to be registered before the run starts.
// Initialize takes out the flags it knows, and whatever remains is reported as an error.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    plimble::registerScreens();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
