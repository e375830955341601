/*
 * Drives the particle system by hand in frames of 33 ms and checks births, motion, fading and
 * death against figures worked out from that step. One emitter and one particle type, both called
 * "e", serve throughout; they are created and linked before the emitter is started. Calling
 * start() again redefines them under the same names, which lets one test go through several
 * settings.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Textures.h"
#include "media/sparkmill/Sparkmill.h"
#include "support/EngineTest.h"

namespace plimble::sparkmill {
namespace {

using testing::ElementsAre;

class SparkmillTest : public EngineTest {
protected:
    /// Starts the emitter "e" with a type of the same name.
    void start(Emission emission, ParticleProps prop = {}, Emitter emitter = {}) {
        // Zero stands for "not given"; a minute outlasts the frames run here, so no particle dies
        // of age unnoticed.
        if (prop.lifeTime == 0ms) prop.lifeTime = 1min;
        prop.imageSheet = sheet;
        prop.imageIndex = {1};
        emitter.position = {500, 300};
        emitter.group = layer;
        mill.newEmitter(emitter, "e");
        mill.newParticleType({"e", prop});
        mill.attachParticleType("e", "e", emission);
        mill.startEmitter("e");
    }

    /// The one particle of a burst of one.
    Ref<> single(const ParticleProps& prop, double rotation = 0) {
        // 31 per second over 33 ms is 1.02, hence one particle, and the 40 ms are over before the
        // second frame at 66 ms.
        start({.emissionRate = 31, .duration = 40ms}, prop, {.rotation = rotation});
        run(1);
        return layer->children().back();
    }

    /// Frames of 33 ms; returns how many more particles there were after each.
    std::vector<int> run(int frames) {
        std::vector<int> births;
        for (; frames > 0; --frames) {
            const std::size_t before = mill.particleCount();
            engine.dispatch([this] { mill.update(33ms); });
            // If more particles die than are born, the unsigned difference wraps and the cast
            // turns it into a negative number.
            births.push_back(static_cast<int>(mill.particleCount() - before));
        }
        return births;
    }

    ImageSheet sheet = ImageSheet::uniform(engine.textures().fromBitmap({16, 8, kWhite}), {8, 8}, 2);
    Ref<Group> layer = stage->add();
    Sparkmill mill;
};

TEST_F(SparkmillTest, LinksEmitAtTheirRateForTheirTime) {
    struct Case {
        Emission emission;
        bool loop;
        std::vector<int> births;
        bool activeAfter;
    };
    // Births are the rate times the time since the last emission, rounded down, and the remainder
    // is dropped: 300/s gives 9.9, so 9 each frame. At 10/s the time adds up until the fourth
    // frame, 132 ms, gives 1. A delay shifts the window, here to 100 to 170 ms, which holds the
    // frames at 132 and 165. A 20 ms window closes before the first frame.
    const Case cases[] = {
        {{300, 100ms}, false, {9, 9, 9, 0, 0}, false},
        {{10, 1s}, false, {0, 0, 0, 1, 0, 0, 0, 1}, true},
        {{100, 70ms, 100ms}, false, {0, 0, 0, 3, 3, 0, 0}, false},
        {{100, 70ms}, true, {3, 3, 0, 3, 3, 0}, true},
        {{2000, 20ms}, false, {0, 0}, false},
    };
    for (const Case& each : cases) {
        mill.cleanUp();
        start(each.emission, {}, {.loop = each.loop});
        EXPECT_EQ(run(static_cast<int>(each.births.size())), each.births);
        EXPECT_EQ(mill.emitterIsActive("e"), each.activeAfter);
    }
}

TEST_F(SparkmillTest, OnceIsASingleEmissionAndDetachingEndsALink) {
    start({100, 1s});
    mill.startEmitter("e", true);
    // The single emission happens inside startEmitter(), before any frame has run.
    EXPECT_EQ(mill.particleCount(), 3u);
    EXPECT_THAT(run(2), ElementsAre(0, 0));

    mill.startEmitter("e");
    mill.detachParticleTypes("e");
    EXPECT_THAT(run(1), ElementsAre(0));
    EXPECT_THROW(mill.attachParticleType("e", "unknown", {}), std::invalid_argument);
    EXPECT_THROW(mill.setEmitterTarget("unknown", {layer}), std::invalid_argument);
}

TEST_F(SparkmillTest, AParticleFliesAnticlockwiseAndFadesAwayWhateverTheFreezes) {
    const Ref<> particle = single({.velocityStart = 100, .fadeOutSpeed = -2, .fadeOutDelay = 100ms}, 90);
    run(3);
    EXPECT_NEAR(particle->x(), 500, 1e-6);
    // 100 per second is 3.3 a frame, and the frame of birth already moves the particle, so four
    // frames count. Up is towards smaller y.
    EXPECT_NEAR(particle->y(), 300 - 4 * 3.3, 1e-6);

    mill.freez();
    // Nearly five seconds pass frozen, far beyond the fade delay, and leave no trace on alpha.
    run(150);
    mill.wakeup();
    EXPECT_EQ(particle->alpha(), 1);
    run(15);
    // The fade takes 2 * 0.033 = 0.066 a frame, so 15 frames leave 0.01; one more goes below zero
    // and removes the particle.
    EXPECT_NEAR(particle->alpha(), 0.01, 1e-6);
    run(1);
    EXPECT_FALSE(particle);
}

TEST_F(SparkmillTest, AtTheEdgeAParticleDiesLivesOnOrBouncesBack) {
    const auto afterTheEdge = [this](ParticleProps prop) {
        prop.velocityStart = 1000;
        Ref<> particle = single(prop);
        // With the frame of birth this makes 31 frames of 33 units, from x 500 to 1523 if nothing
        // stops the particle.
        run(30);
        return particle;
    };
    EXPECT_FALSE(afterTheEdge({}));
    EXPECT_GT(afterTheEdge({.killOutsideScreen = false})->x(), 1400);
    EXPECT_LT(afterTheEdge({.bounceX = true, .bounciness = 0.3})->x(), 950);
}

TEST_F(SparkmillTest, ATypeOfTheSameNameTakesOverTheLiveParticles) {
    const Ref<> particle = single({});
    mill.newParticleType({"e", {.scaleOutSpeed = -10, .scaleOutDelay = 0ms, .lifeTime = 1min}});
    run(2);
    // Scale falls by 0.33 a frame: 0.67, 0.34, 0.01, then below zero on the fourth, when the
    // particle is removed.
    EXPECT_NEAR(particle->xScale(), 0.34, 1e-6);
    run(2);
    EXPECT_FALSE(particle);
}

TEST_F(SparkmillTest, SpritesWithBodiesFollowTheirTargetAndGoWithTheirGroup) {
    const auto target = stage->add<Block>().at(50, 60);
    start({31, 1s},
          {.velocityStart = 0, .isPhysical = true, .sprite = SpriteSource{sheet, "spin", 2, 100ms, true, "shot"}});
    mill.setEmitterTarget("e", {target, {5, 0}});
    run(1);
    // The target's position (50, 60) plus the offset (5, 0), in place of the emitter's own (500,
    // 300).
    EXPECT_EQ(layer->children().back()->position(), Vec2(55, 60));
    EXPECT_EQ(layer->children().back()->id(), "shot");
    EXPECT_EQ(engine.physics().bodyCount(), 1);

    layer->remove();
    run(2);
    // The link still has most of its second to run, but without the group no new particle appears
    // either.
    EXPECT_EQ(mill.particleCount(), 0u);
}

}  // namespace
}  // namespace plimble::sparkmill
