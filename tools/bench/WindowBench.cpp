// The real program in a real window, on a virtual desktop: how soon it shows, and what it takes of the machine.

#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/consts/Deployment.h"
#include "app/consts/Names.h"
#include "desktop/VirtualDesktop.h"
#include "engine/motion/Time.h"

namespace plimble {
namespace {

using Time = std::chrono::steady_clock;

constexpr Size kWindow{1024, 768};
constexpr Vec2 kCorner{5, 5};
constexpr auto kIntroTime = 8s;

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
        constexpr auto kSample = 3s;
        const auto before = process_->cpuTime();
        std::this_thread::sleep_for(kSample);
        return 100 * (process_->cpuTime() - before) / kSample;
    }

private:
    std::string documents_ = std::filesystem::temp_directory_path() / ("plimble-bench-" + std::to_string(getpid()));
    std::unique_ptr<Process> process_;
};

void enlarge(VirtualDesktop& desktop) {
    eventually([&] { return desktop.findWindow(consts::gameDisplayName); });
    desktop.resize(kWindow);
}

void windowStart(benchmark::State& state) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const auto start = Time::now();
        const Run run{desktop};
        enlarge(desktop);
        eventually([&] { return desktop.pixelAt(kCorner) == Pixel::of(kWhite); });
        state.counters["firstPixelMs"] = Millis{Time::now() - start}.count();
        eventually([&] { return desktop.pixelAt(kCorner) != Pixel::of(kWhite); });
        state.counters["splashFadingMs"] = Millis{Time::now() - start}.count();

        std::this_thread::sleep_for(kIntroTime);
        state.counters["mainPeakMiB"] = run.peakMebibytes();
        state.counters["mainCorePercent"] = run.percentOfACore();
        desktop.minimise();
        std::this_thread::sleep_for(1s);
        state.counters["minimisedCorePercent"] = run.percentOfACore();
    }
}

/// By a link, and so by way of the main screen and the pack browser.
void windowActivity(benchmark::State& state, const char* pack) {
    VirtualDesktop desktop;
    for ([[maybe_unused]] auto once : state) {
        const Run run{desktop, pack};
        enlarge(desktop);
        std::this_thread::sleep_for(2 * kIntroTime);
        state.counters["peakMiB"] = run.peakMebibytes();
        state.counters["corePercent"] = run.percentOfACore();
    }
}

BENCHMARK(windowStart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowActivity, still, "SmallBig")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowActivity, landscape, "AddNumbers")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowActivity, physics, "ShapeRainGame")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace plimble
