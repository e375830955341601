/*
 * Runs particle emitters in engine time and checks them by the number of particles alive or by the
 * colour of single pixels in a screenshot. The make helper gives all of them plain white particles
 * of size 10 at (200, 200), so the expected positions can be worked out by hand.
 */
#include "engine/display/Emitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

class EmitterTest : public EngineTest {
protected:
    Ref<Emitter> make(EmitterParams params) {
        params.startSize = params.finishSize = {10};
        return stage->add<Emitter>(params, engine.textures().fromBitmap({4, 4, kWhite})).at(200, 200);
    }

    Color colorAt(int x, int y) { return engine.renderer().screenshot().at(x, y).color(); }
};

TEST_F(EmitterTest, KeepsItsNumberAlivePausesStopsAndStartsAgain) {
    const auto emitter = make({.maxParticles = 60, .lifespan = {1}});
    wait(3s);
    // The rate is the maximum divided by the lifespan, here 60 a second, so births and deaths
    // balance at 60.
    EXPECT_NEAR(emitter->particleCount(), 60, 2);
    engine.renderer().drawFrame();
    EXPECT_EQ(engine.renderer().stats().drawCalls, 1);

    emitter->stop();
    wait(500ms);
    emitter->pause();
    wait(5s);
    // Half a second after the stop, half the particles are left, and the pause keeps them for as
    // long as it lasts.
    EXPECT_NEAR(emitter->particleCount(), 30, 2);

    emitter->start();
    wait(600ms);
    EXPECT_EQ(emitter->state(), Emitter::State::Stopped) << "the end of a pause does not undo a stop";
    EXPECT_EQ(emitter->particleCount(), 0u);

    emitter->start();
    wait(500ms);
    // A second start begins to emit afresh.
    EXPECT_NEAR(emitter->particleCount(), 30, 2);
}

TEST_F(EmitterTest, AParticleFliesFallsAndChangesColour) {
    // Sixty a second, for one frame: a single particle.
    make({.maxParticles = 121,
          .duration = 0,
          .lifespan = {2},
          .startColor = {{1, 0, 0}, kTransparent},
          .finishColor = {{0, 0, 1}, kTransparent},
          .speed = {100},
          .gravity = {0, 200}});
    wait(1s);
    // After one second the particle has flown 100 to the right and fallen 200 / 2 = 100. Half its
    // life is over, so red and blue are mixed evenly.
    const Color midway = colorAt(300, 301);
    EXPECT_NEAR(midway.r, 0.5, 0.03);
    EXPECT_NEAR(midway.b, 0.5, 0.03);
    EXPECT_EQ(colorAt(200, 200), kBlack);
}

TEST_F(EmitterTest, ARadialParticleSpiralsInwards) {
    make({.mode = EmitterParams::Mode::Radial,
          .maxParticles = 121,
          .duration = 0,
          .lifespan = {2},
          .maxRadius = {160},
          .degreesPerSecond = {90}});
    wait(1s);
    // Halfway through its life the radius has shrunk from 160 to 80, and a quarter turn puts the
    // particle straight below the centre.
    EXPECT_EQ(colorAt(200, 280), kWhite);
}

}  // namespace
}  // namespace plimble
