// What a frame costs: the time is the engine's own, without the graphics driver's.

#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Random.h"
#include "engine/display/Group.h"
#include "engine/display/Line.h"
#include "engine/display/Sprite.h"
#include "engine/motion/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "media/sparkmill/Sparkmill.h"

namespace plimble {
namespace {

constexpr int kSprites = 2000;
/// A second's worth, which is how many are alive: 17 a frame.
constexpr double kParticleRate = 1020;
constexpr int kFrames = 300;

// One bitmap of 128 by 32 cut into four equal frames of 32 by 32. All four look alike, but a
// sprite still has frames to step through, and they share a texture.
ImageSheet plainSheet(Engine& engine) {
    return ImageSheet::uniform(engine.textures().fromBitmap(Bitmap(128, 32, kWhite.withAlpha(0.8))), {32, 32}, 4);
}

// Runs one engine step and one draw for each iteration. The step is timed by the clock, while the
// draw's share comes from the renderer's own stats, so the rest of the time spent in drawFrame
// isn't counted. The benchmarks that call this must use manual time, because the sum is passed on
// by SetIterationTime.
void measureFrames(benchmark::State& state, Engine& engine) {
    int mostDrawCalls = 0;
    Millis updating{};
    Millis recording{};
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.step();
        const Millis updateTime = std::chrono::steady_clock::now() - start;
        engine.renderer().drawFrame();

        const RenderStats& stats = engine.renderer().stats();
        state.SetIterationTime(std::chrono::duration<double>(updateTime + stats.drawTime).count());
        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
        updating += updateTime;
        recording += stats.drawTime;
    }
    // The peak over all frames, whereas the two times below are averages.
    state.counters["drawCalls"] = mostDrawCalls;
    // The two halves of the time, in milliseconds a frame.
    state.counters["update"] = updating.count() / static_cast<double>(state.iterations());
    state.counters["record"] = recording.count() / static_cast<double>(state.iterations());
}

// Positions and times come from the engine's random numbers, which the benchmark seeds with 1, so
// that runs can be compared with each other.
void addWanderer(Engine& engine, const ImageSheet& sheet) {
    Random& random = engine.random();
    const Size design = engine.screen().design;
    const auto anywhere = [&] { return Vec2{random.between(0, design.width), random.between(0, design.height)}; };

    // Four frames in 400 ms, so the picture changes every 100 ms.
    const std::vector<SpriteSequence> sequences{{.count = sheet.count(), .time = 400ms}};
    const auto sprite = engine.stage()->add<Sprite>(sheet, sequences).at(anywhere());
    sprite->play();
    // Position, scale and rotation all change at once and without end, so no sprite comes to rest
    // while frames are measured. The differing times, 1 to 3 s, keep the sprites from moving in
    // step.
    sprite->tween({.position = anywhere(),
                   .scale = 0.5,
                   .rotation = 360,
                   .time = Millis{random.between(1000, 3000)},
                   .ease = Ease::InOutQuad,
                   .iterations = kForever});
}

void movingSprites(benchmark::State& state) {
    Engine engine({.headless = true, .seed = 1});
    const ImageSheet sheet = plainSheet(engine);
    // The range is the benchmark's argument, kSprites, so 2000 sprites are added before any frame
    // is timed.
    for (int i = 0; i < state.range(); ++i) addWanderer(engine, sheet);

    measureFrames(state, engine);
}

/// A fountain that is full: as many are born and die each frame as in the thick of a firework.
void liveParticles(benchmark::State& state) {
    Engine engine({.headless = true, .seed = 1});
    const Millis life = 1s;
    const sparkmill::ParticleProps prop{.scaleVariation = 0.3,
                                        .velocityStart = 120,
                                        .velocityVariation = 60,
                                        .directionVariation = 360,
                                        .rotationChange = 1,
                                        .fadeOutSpeed = -1,
                                        .fadeOutDelay = life / 2,
                                        .lifeTime = life,
                                        .imageSheet = plainSheet(engine),
                                        .imageIndex = {1, 2, 3, 4},
                                        .imageSize = {32, 32},
                                        .colorize = true};
    sparkmill::Sparkmill particles;
    particles.newEmitter({.name = "fountain", .position = engine.screen().center(), .group = engine.stage()});
    particles.newParticleType({"drop", prop});
    // The names tie the two together, so the emitter and the particle type are both created first.
    // The duration of an hour keeps the fountain going far beyond the measured frames.
    particles.attachParticleType("fountain", "drop", {.emissionRate = kParticleRate, .duration = 1h});
    particles.startEmitter("fountain");
    // The particles move only through this callback, which puts their cost inside engine.step()
    // and so in the update time. The loop below then runs for 2 s, twice a particle's life, so
    // that by the first measured frame deaths have caught up with births.
    engine.stage()->eachFrame([&] { particles.update(engine.clock().frameTime()); });
    while (engine.clock().now() < 2 * life) engine.step();

    measureFrames(state, engine);
    state.counters["particles"] = static_cast<double>(particles.particleCount());
}

/// A finger that draws for minutes on end, a point a frame, over and over the same part of the screen.
Vec2 strokePoint(const Screen& screen, int i) {
    // Sixty points make one second of drawing. The two sines come round together after 20π s,
    // about 3770 points, so a stroke of 10000 points covers the same curve more than two and a
    // half times.
    const double t = i / 60.0;
    // A reach of 0.4 to either side of the centre keeps the stroke within the middle 80% of the
    // screen.
    const Vec2 reach{screen.design.width * 0.4, screen.design.height * 0.4};
    return screen.center() + Vec2{reach.x * std::sin(1.3 * t), reach.y * std::sin(1.7 * t + 0.5)};
}

/// The frame's cost, with the graphics driver's as "wallMs", while a translucent stroke of this many points grows.
void growingStroke(benchmark::State& state) {
    Engine engine({.headless = true, .seed = 1});
    const auto stroke =
        engine.stage()->add<Line>(std::vector{strokePoint(engine.screen(), 0)}, 24, Color{1, 0.3, 0.2, 0.6});
    stroke->setCap(LineCap::Round);
    // The line is created with point 0, so counting from 1 gives it exactly state.range() points.
    int points = 1;
    for (; points < state.range(); ++points) stroke->append(strokePoint(engine.screen(), points));
    // Draws the prepared stroke once, so that the first measured frame doesn't bear the cost of
    // all the points added so far.
    engine.renderer().drawFrame();

    Millis wall{};
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        // Adding the point belongs to the frame's work and is timed with the step. Over 300 frames
        // the stroke grows from 100 to 400 points, or from 10000 to 10300.
        stroke->append(strokePoint(engine.screen(), points++));
        engine.step();
        const Millis updateTime = std::chrono::steady_clock::now() - start;
        engine.renderer().drawFrame();
        // Runs to the end of drawFrame, so it also holds what the iteration time leaves out.
        wall += std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(updateTime + engine.renderer().stats().drawTime).count());
    }
    state.counters["wallMs"] = wall.count() / static_cast<double>(state.iterations());
}

// The two lengths are there to be compared: if a frame's cost depended on the whole stroke and not
// just on the new point, the longer one would show it.
BENCHMARK(growingStroke)->Arg(100)->Arg(10000)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(movingSprites)->Arg(kSprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(liveParticles)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plimble
