/*
 * Plays particle bursts, emitters and the consume effect on a blank scene, and checks what they
 * show, when they stop and what they leave behind. Burst particles are children of a display
 * group, so the tests count that group's children while wait() lets time pass; bursts are started
 * after Begin(), and End() drops them. Emitters are tracked by the scene instead, and take their
 * settings from configurations stored by name or read from files. The parser of those files is
 * tested without an app.
 */
#include <set>

#include "app/AppState.h"
#include "engine/display/Image.h"
#include "engine/motion/Scheduler.h"
#include "engine/physics/Physics.h"
#include "harness/AppTest.h"
#include "media/ConsumeEffect.h"
#include "media/EmitterEffects.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "media/emitters/ActionEffects.h"
#include "media/emitters/Pex.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class BurstsTest : public AppTest {
protected:
    /// The frames that the particles show.
    std::set<int> framesShown() {
        // A set, so that repeated frames count once and come out in rising order, as ElementsAre
        // needs them.
        std::set<int> frames;
        for (const Ref<>& particle : layer->children()) frames.insert(particle.as<Image>()->imageFrame().number);
        return frames;
    }

    Ref<Group> layer = blankScene().view()->add();
    // Built from layer, so it has to be declared after it.
    EffectSource spot{layer, {500, 300}};
    ParticleEffect& effects = app().particleEffect();
};

TEST_F(BurstsTest, EveryEffectAndStarStyleHasItsPicturesAndClearsUpAfterItself) {
    effects.Begin();
    // The list holds one type of member pointer, so only effects that take nothing but the source
    // fit in. The bubble explosion, with its extra argument, is tried further down.
    for (const auto effect : {&ParticleEffect::addFireworks, &ParticleEffect::addGlobalBoostFireworks,
                              &ParticleEffect::addPuzzleCompleteFireworks, &ParticleEffect::addBalloonPopEffect,
                              &ParticleEffect::addPartPlacementEffect, &ParticleEffect::addPopBubbleEffect,
                              &ParticleEffect::addHeartPopEffect, &ParticleEffect::addSunSpeckEffect}) {
        std::invoke(effect, effects, spot);
        wait(200ms);
        EXPECT_GE(layer->children().size(), 16u);
        // Long enough for late bursts to come and go too. The layer must be empty again, or the
        // next effect's count would include leftovers.
        wait(4s);
        EXPECT_EQ(layer->children().size(), 0u);
    }

    std::vector<ImageFrame> pictures;
    // The style changes with each Begin(). Scene 13 must show the texture of scene 0 again, as a
    // round of thirteen styles does.
    for (int scene = 0; scene < 14; ++scene) {
        effects.Begin();
        effects.addColoredStarsEffect(spot);
        wait(200ms);
        ASSERT_EQ(layer->children().size(), 25u);
        pictures.push_back(layer->children().front().as<Image>()->imageFrame());
        // The next scene expects exactly 25 children, so End() has to take this scene's particles
        // away.
        effects.End();
    }
    EXPECT_NE(pictures[0].texture, pictures[1].texture);
    EXPECT_EQ(pictures[0].texture, pictures[13].texture);
}

TEST_F(BurstsTest, BurstsOfOneFrameKeepTheirOwnPictures) {
    effects.Begin();
    // Empties the list of sounds, so that the "pop" found below belongs to these bursts.
    takeSounds();
    effects.addBubbleExplodeEffect(spot, 2);
    effects.addPartPlacementEffect(spot);
    wait(200ms);
    // Both bursts start in the same frame, and neither may lend its pictures to the other.
    EXPECT_THAT(framesShown(), ElementsAre(4, 5, 6, 48));
    EXPECT_THAT(takeSounds(), testing::Contains("pop"));
}

TEST_F(BurstsTest, AFanLeavesFromItsSourceObjectInItsDirection) {
    const Ref<Group> garden = layer->add();
    const auto spade = garden->add<Block>().at(500, 300);
    effects.Begin();
    effects.AddDirectionalParticle(spade, 60, {.sheet = "particles"});
    wait(300ms);
    // Removed before the count, since the particles fly in the spade's own parent: it would be a
    // 56th child, and its y of 300 would fail the check below. The particles must outlive their
    // source.
    spade->remove();
    ASSERT_EQ(garden->children().size(), 55u);
    for (const Ref<>& particle : garden->children()) EXPECT_LT(particle->y(), 300);
}

TEST_F(BurstsTest, SpriteParticlesPlayFaceTheirFlightAndLiveForOnePass) {
    const auto wand = blankScene().view()->add<Block>(Size{20, 20}).at(500, 300);
    const Ref<Group> sparks = wand->parent()->add();
    const SpriteBurst burst{.sprite = {app().assetLoader().GetImageSheet("particles2"), "twinkle", 8, 600ms},
                            .amount = 300,
                            .burst = 100ms,
                            .follow = true};
    effects.Begin();
    effects.AddDirectionalSpriteParticle(burst, sparks, wand, 90);
    wait(300ms);
    ASSERT_EQ(sparks->children().size(), 25u);
    for (const Ref<>& spark : sparks->children()) {
        // The sparks start 32 below the wand's position, so their flight is measured from there.
        const Vec2 flown = spark->position() - Vec2{500, 332};
        // At 90 these sparks fly towards larger y, at most 45 degrees off the straight line.
        EXPECT_GE(flown.y, std::abs(flown.x));
        // Turned back by the spark's own rotation, its flight must lie along the x axis, which
        // means that the spark points where it flies.
        EXPECT_NEAR(flown.rotated(-spark->rotation()).y, 0, 1e-6);
        // After 300ms of a 600ms pass the sprite has left its first frame.
        EXPECT_GT(spark.as<Image>()->imageFrame().number, 1);
    }
    // 750ms in all: the last spark is born by 100ms and lives for one pass of 600ms, so all are
    // gone by 700ms.
    wait(450ms);
    EXPECT_EQ(sparks->children().size(), 0u);
}

TEST_F(BurstsTest, DelayedBurstsWaitOutAPauseAndAreDroppedWithTheScene) {
    effects.Begin();
    effects.addFireworks(spot);
    wait(100ms);
    const std::size_t first = effects.particleCount();
    effects.OnPause();
    wait(5s);
    effects.OnResume();
    wait(300ms);
    // Only 400ms have been played, as the 5s of the pause do not count. The second burst falls
    // between 400ms and 600ms of played time.
    EXPECT_EQ(effects.particleCount(), first);
    wait(200ms);
    EXPECT_EQ(effects.particleCount(), 2 * first);

    // Ends the scene and starts another, in which no burst of the first may still turn up.
    effects.End();
    effects.Begin();
    wait(1s);
    EXPECT_EQ(layer->children().size(), 0u);
}

/// With no particle left the clock of the bursts rests, so that a window at rest may sleep, and a new burst starts it.
TEST_F(BurstsTest, TheirClockRestsWhileNoParticleIsLeft) {
    effects.Begin();
    wait(100ms);
    EXPECT_GT(engine().scheduler().steadyFor(), 1s);
    effects.addPopBubbleEffect(spot);
    // The clock must run from the call itself, not from the next frame, or a sleeping window would
    // miss the burst.
    EXPECT_EQ(engine().scheduler().steadyFor(), Millis{});
    wait(100ms);
    const std::size_t born = effects.particleCount();
    EXPECT_GT(born, 0u);
    // A pause rests the clock as well, although particles are still there.
    effects.OnPause();
    wait(100ms);
    EXPECT_GT(engine().scheduler().steadyFor(), 1s);
    effects.OnResume();
    EXPECT_EQ(engine().scheduler().steadyFor(), Millis{});
    wait(5s);
    EXPECT_EQ(effects.particleCount(), 0u);
    EXPECT_GT(engine().scheduler().steadyFor(), 1s);
    effects.addPopBubbleEffect(spot);
    wait(100ms);
    // The same burst gives the same count after a rest as it did the first time.
    EXPECT_EQ(effects.particleCount(), born);
}

TEST_F(BurstsTest, AConsumedObjectFloatsAwayWithItsValue) {
    const auto coin = layer->add<Block>(Size{20, 20}).at(300, 400);
    consumeEffect::New(app(), coin, 5);
    wait(1s);
    // Within a second the coin has moved by 50 across and 150 up from (300, 400).
    EXPECT_EQ(coin->toScreen(), Vec2(350, 250));
    EXPECT_TRUE(find({.text = "+5"}));
    wait(600ms);
    EXPECT_EQ(layer->children().size(), 0u);
}

TEST(Pex, ReadsTagsIntoKeysAndSkipsWhatItDoesNotUnderstand) {
    // Holds the awkward cases on purpose: a declaration, a comment, a value that is no number, a
    // tag closed by an end tag, and a last tag that never closes.
    const EmitterRecord record = pex::parse(R"(<?xml version="1.0"?><!-- a note --><particleEmitterConfig>
        <texture name="dot.png" data="H4sIAA"/> <particleLifeSpan value="0"/> <speed value="fast"/>
        <sourcePositionVariance x="40" y="-12.5"></sourcePositionVariance> <startColor red="1" green="0.5" blue="0"/>
        <emitterType value="1"/> <blendFuncDestination value="1"/> </particleEmitterConfig> <broken)");
    // A value that is no number leaves its key out, rather than storing a 0.
    EXPECT_FALSE(record.numbers.contains("speed"));

    const EmitterConfig config = EmitterConfig::of(record);
    EXPECT_EQ(config.textureFileName, "dot.png");
    // The file says 0, and the configuration turns that into a lifespan of 1.
    EXPECT_EQ(config.params.lifespan.value, 1);
    EXPECT_EQ(config.params.sourceVariance, Vec2(40, -12.5));
    EXPECT_EQ(config.params.startColor.value, (Color{1, 0.5, 0}));
    EXPECT_EQ(config.params.mode, EmitterParams::Mode::Radial);
    EXPECT_EQ(config.params.blend, Blend::Add);
}

class EmitterEffectsTest : public AppTest {
protected:
    TrackedScene& scene = blankScene();
    EmitterEffects& effects = app().emitterEffects();
};

TEST_F(EmitterEffectsTest, AmbientEffectsArePlacedAndAdjustedByName) {
    ASSERT_EQ(effects.Effects.size(), 7u);
    for (const auto& [name, config] : effects.Effects) {
        const auto emitter = effects.showBGEffect(name, scene.view(), scene);
        wait(1s);
        EXPECT_GT(emitter->particleCount(), 0u) << name;
    }
    // An ambient emitter carries the name of its effect as its id.
    const auto confetti = find({.id = "confetti"}).as<Emitter>();
    EXPECT_EQ(confetti->position(), Vec2(512, app().state().sceneOriginY - 50));
    // The cut to a tenth is made on the emitter's own settings; the stored configuration has to
    // stay as it was.
    EXPECT_DOUBLE_EQ(confetti->params().maxParticles, effects.Effects["confetti"].params.maxParticles / 10);
    EXPECT_FALSE(effects.showBGEffect("blueGalaxy", scene.view(), scene));
    // The unknown name adds nothing to the scene's list.
    EXPECT_EQ(scene.emitters.size(), 7u);
}

TEST_F(EmitterEffectsTest, ABurstStopsAndIsRemovedHalfASecondLater) {
    const auto burst = effects.startParticle("heart", {300, 300}, scene.view(), 250ms, scene);
    wait(200ms);
    EXPECT_EQ(burst->state(), Emitter::State::Playing);
    wait(500ms);
    // At 700ms the burst has stopped, at 250ms, but its removal is due only at 750ms, so that the
    // last particles can fade. The reference empties itself once the emitter is removed.
    EXPECT_TRUE(burst && burst->state() == Emitter::State::Stopped);
    wait(100ms);
    EXPECT_FALSE(burst);
    EXPECT_THAT(scene.emitters, testing::IsEmpty());

    EXPECT_FALSE(effects.startParticle("blueGalaxy", {300, 300}, scene.view(), 250ms, scene));
    EXPECT_THAT(scene.emitters, testing::IsEmpty());
}

TEST_F(EmitterEffectsTest, AnExportedFileLoadsAsItsOriginalAndAMissingOneIsReported) {
    ASSERT_TRUE(effects.SavePexAsJson("res/effects/snow.pex", File::document("snow.json")));
    // The texture name given here replaces the one in the file, with the prefix put before it:
    // "art/" and "star_1.png".
    const auto copy = effects.loadParams(
        {.file = "snow.json", .base = BaseFolder::Documents, .texturePrefix = "art/", .textureName = "star_1.png"});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->params.lifespan.value, effects.Effects["snow"].params.lifespan.value);
    EXPECT_EQ(copy->textureFileName, "art/star_1.png");

    expectsMissing = true;
    EXPECT_FALSE(effects.loadParams({.file = "none.pex", .kind = EmitterFile::Kind::Pex}));
    EXPECT_THAT(engine().missing(), ElementsAre("none.pex not found"));
}

TEST_F(EmitterEffectsTest, ASpellPassesAWallOneWayAndEndsAtItsLastTarget) {
    EXPECT_FALSE(actionEffects::CreateFireball(scene, {}));
    // Gives both names a configuration that is known to load.
    effects.Effects["fireball"] = effects.Effects["fireExplosion"] = effects.Effects["heart"];
    for (int x = 200;
         const ObjectType type : {ObjectType::Wall, ObjectType::Enemy, ObjectType::Player, ObjectType::Enemy}) {
        // x grows before it is used, so the wall stands at 300, the enemies at 400 and 600 and the
        // player at 500. The type serves as the id, which is what the hits record.
        const auto target = scene.view()->add<Block>(Size{20, 20}).at(x += 100, 300).with({.id = idOf(type)});
        app().physics().addBody(target, {.type = BodyType::Static});
    }
    app().physics().start();

    // Declared before the spell, whose callback writes to it through a reference.
    std::vector<std::string> hits;
    const auto spell =
        actionEffects::CreateFireball(scene, {.position = {100, 300},
                                              .speed = 400,
                                              .targetLimit = 2,
                                              .passesWallsTowards = Vec2{1, 0},
                                              .onHit = [&](const Ref<>& target) { hits.push_back(target->id()); }});
    wait(2s);
    // The wall is passed without counting as a hit. The player is the second target and uses up
    // the limit, so the enemy at 600 is never hit.
    EXPECT_THAT(hits, ElementsAre("Enemy", "Player"));
    EXPECT_FALSE(spell);
}

}  // namespace
}  // namespace plimble
