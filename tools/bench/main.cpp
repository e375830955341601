// What a frame costs: the time is the engine's own, without the graphics driver's.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Random.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"

namespace plimble {
namespace {

constexpr int kSprites = 2000;
constexpr int kFrames = 300;

// Each sprite takes its random numbers in a fixed order: starting point, target, then a duration
// of 1000 to 3000 ms. The engine is given a fixed seed, so adding, dropping or reordering a draw
// changes the scene being measured.
void addWanderer(Engine& engine, const ImageSheet& sheet) {
    Random& random = engine.random();
    const Size design = engine.screen().design;
    const auto anywhere = [&] { return Vec2{random.between(0, design.width), random.between(0, design.height)}; };

    const std::vector<SpriteSequence> sequences{{.count = sheet.count(), .time = 400ms}};
    const auto sprite = engine.stage()->add<Sprite>(sheet, sequences).at(anywhere());
    sprite->play();
    sprite->tween({.position = anywhere(),
                   .scale = 0.5,
                   .rotation = 360,
                   .time = Millis{random.between(1000, 3000)},
                   .ease = Ease::InOutQuad,
                   .iterations = kForever});
}

void movingSprites(benchmark::State& state) {
    Engine engine({.headless = true, .seed = 1});
    // One strip of 128 by 32 pixels holds four frames of 32 by 32 side by side, and every sprite
    // shares it.
    const TextureRef texture = engine.textures().fromBitmap(Bitmap(128, 32, kWhite.withAlpha(0.8)));
    const auto sheet = ImageSheet::uniform(texture, {32, 32}, 4);
    for (int i = 0; i < state.range(); ++i) addWanderer(engine, sheet);

    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.step();
        // Taken before drawFrame, so that this clock covers the update alone; the drawing is added
        // below from the renderer's own drawTime.
        const Millis updateTime = std::chrono::steady_clock::now() - start;
        engine.renderer().drawFrame();

        const RenderStats& stats = engine.renderer().stats();
        // UseManualTime reports what is set here, in seconds, so each pass of the loop must set
        // it.
        state.SetIterationTime(std::chrono::duration<double>(updateTime + stats.drawTime).count());
        // The worst frame counts, not the last or the average.
        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
    }
    state.counters["drawCalls"] = mostDrawCalls;
}

BENCHMARK(movingSprites)->Arg(kSprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plimble

BENCHMARK_MAIN();
