// What the child's own creations cost: painting and stamping a frame at a time, saving a picture, and opening the
// creations when there are many of them.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "activities/create/paint/PaintCanvas.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;
using Time = std::chrono::steady_clock;

constexpr int kStrokeMoves = 1000;
constexpr int kSaves = 20;
constexpr int kCreations = 60;
constexpr int kOpenings = 20;
const DriverOptions kOptions{.size = {1024, 768}};

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// A documents folder of its own, gone at the end.
class Documents {
public:
    Documents() : path_(fs::temp_directory_path() / ("plimble-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~Documents() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    void write(const std::string& relative, const std::string& bytes) const {
        fs::create_directories((path_ / relative).parent_path());
        std::ofstream{path_ / relative, std::ios::binary} << bytes;
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

PaintCanvas& openCanvas(Driver& driver) {
    driver.awaitStart();
    driver.app().packManager().SetCurrentPackName(consts::PaintPackName);
    driver.gotoScene(consts::PaintScenePath, {});
    driver.wait(100ms);
    return dynamic_cast<PaintCanvas&>(*driver.app().navigation().currentScene());
}

/// One finger drawing a spiral over the canvas, one move a frame, with the brush's shape: the round brush lays one
/// growing line, any other a stamp at each move.
void paintStroke(benchmark::State& state, int shape) {
    Driver driver{kOptions};
    PaintCanvas& canvas = openCanvas(driver);
    canvas.brush.shape = shape;
    canvas.brush.size = 24;
    const auto along = [&](int move) {
        const double turn = move * 0.05, reach = 40 + 260.0 * move / kStrokeMoves;
        return canvas.paintLayer()->toScreen({reach * std::cos(turn), reach * 0.8 * std::sin(turn)});
    };
    Input& input = driver.engine().input();
    input.fingerDown(1, along(0));
    driver.step();
    driver.stats();

    std::vector<double> own;
    int move = 0;
    for ([[maybe_unused]] auto frame : state) {
        input.fingerMoved(1, along(++move));
        driver.step();
        const DriverStats stats = driver.stats();
        own.push_back((stats.updateTime + stats.drawTime).count());
        state.SetIterationTime(own.back() / 1000);
    }
    input.fingerUp(1, along(move));
    state.counters["medianMicros"] = 1000 * percentile(own, 0.5);
    state.counters["p99Micros"] = 1000 * percentile(own, 0.99);
    state.counters["nodes"] = driver.stats().nodes;
}

void roundStroke(benchmark::State& state) { paintStroke(state, PaintBrush::kRoundShape); }
void stampStroke(benchmark::State& state) { paintStroke(state, 1); }

BENCHMARK(roundStroke)->Name("paint/roundStroke")->Iterations(kStrokeMoves)->UseManualTime();
BENCHMARK(stampStroke)->Name("paint/stamps")->Iterations(kStrokeMoves)->UseManualTime();

/// The picture and its thumbnail, written after a stroke; each save is timed from the press to the files on disk.
void savePicture(benchmark::State& state) {
    Documents documents;
    DriverOptions options = kOptions;
    options.documents = documents.path();
    Driver driver{options};
    std::vector<double> times;
    for ([[maybe_unused]] auto save : state) {
        state.PauseTiming();
        PaintCanvas& canvas = openCanvas(driver);
        Input& input = driver.engine().input();
        input.fingerDown(1, canvas.paintLayer()->toScreen({-300, -250}));
        for (int x = -300; x <= 300; x += 20) input.fingerMoved(1, canvas.paintLayer()->toScreen({x, x * 0.8}));
        input.fingerUp(1, canvas.paintLayer()->toScreen({300, 240}));
        driver.step();
        state.ResumeTiming();
        const auto start = Time::now();
        canvas.savePicture();
        times.push_back(Millis{Time::now() - start}.count());
    }
    state.counters["medianMs"] = percentile(times, 0.5);
    state.counters["worstMs"] = *std::ranges::max_element(times);
}

BENCHMARK(savePicture)->Name("paint/save")->Iterations(kSaves)->Unit(benchmark::kMillisecond);

/// The painting pack's creations with 60 pictures: from the scene's making to its grid, built and first drawn.
void openCreations(benchmark::State& state) {
    Documents documents;
    const std::string thumb = Bitmap(180, 160, {0.8, 0.3, 0.2, 1}).encode(ImageFormat::Jpeg);
    for (int i = 1; i <= kCreations; ++i) {
        const std::string id = std::to_string(1700000000 + i);
        documents.write("thumbs/t" + id + ".jpg", thumb);
        documents.write("puzzles/p" + id + ".jpg", thumb);
    }
    DriverOptions options = kOptions;
    options.documents = documents.path();
    Driver driver{options};
    driver.awaitStart();
    driver.app().packManager().SetCurrentPackName(consts::PaintPackName);

    std::vector<double> builds, draws;
    for ([[maybe_unused]] auto opening : state) {
        state.PauseTiming();
        driver.gotoScene(consts::NewMenuScreenName, {});
        driver.wait(100ms);
        driver.stats();
        state.ResumeTiming();
        // The hub waits 50 ms before it builds, which is a frame or two more of the virtual clock.
        auto start = Time::now();
        driver.gotoScene(consts::MyCreationsScreenName, {});
        driver.wait(70ms);
        builds.push_back(Millis{Time::now() - start}.count());
        start = Time::now();
        driver.stats();
        draws.push_back(Millis{Time::now() - start}.count());
    }
    state.counters["buildMs"] = percentile(builds, 0.5);
    state.counters["worstBuildMs"] = *std::ranges::max_element(builds);
    state.counters["firstDrawMs"] = percentile(draws, 0.5);
}

BENCHMARK(openCreations)->Name("myCreations/sixtyPictures")->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plimble
