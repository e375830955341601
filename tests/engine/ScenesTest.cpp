/*
 * Checks the order in which scenes and overlays are created, entered, left and destroyed, and what
 * may outlast a change. The logging scenes write their life-cycle calls and taps to one log owned
 * by the fixture, which begins in scene "a" with an empty log. Most tests make a few changes and
 * compare the whole log, so an extra, missing or misplaced call fails them. Another kind of scene
 * alters the physics settings to show that they end with it.
 */
#include <optional>

#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Notes its own destruction as well, so the log it refers to has to outlive it.
class LoggingScene : public Scene {
public:
    LoggingScene(Engine& engine, Log& log) : Scene(engine), log_(log) {}
    ~LoggingScene() override { note("destroy"); }

private:
    void create() override {
        note("create");
        // The block lies at the view's origin, where tap({}) hits it.
        view()->add<Block>()->whenTapped([this] { note("tap"); });
    }
    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void overlayBegan() override { note("covered"); }
    void overlayEnded() override { note("uncovered"); }
    void note(const std::string& event) { log_.push_back(event + " " + name()); }

    Log& log_;
};

class Scenes : public EngineTest {
protected:
    // Called outside a callback, go() takes effect at once, so clearing the log here drops the
    // calls that set up "a".
    Scenes() {
        scenes.go("a", make);
        log.clear();
    }
    // The scenes must go while the log still exists, since their destructors write to it. The
    // engine belongs to the base class and is destroyed after the log.
    ~Scenes() override { scenes.clear(); }

    Log log;
    SceneManager& scenes = engine.scenes();
    SceneFactory make = [this] { return std::make_unique<LoggingScene>(engine, log); };
};

TEST_F(Scenes, AChangeWaitsForItsCallbackAndSilencesTheOldScene) {
    scenes.showOverlay("over", make);
    log.clear();
    scenes.current()->after(10ms, [this] {
        // Asked for within a callback, the change is only noted: "asked" comes before "exit over".
        scenes.go("b", make);
        log.push_back("asked");
    });
    // Due at the same moment as the timer above, yet it must not run, since its scene is already
    // on the way out.
    scenes.current()->after(10ms, [] { FAIL(); });
    wait(100ms);
    EXPECT_THAT(log, ElementsAre("asked", "exit over", "uncovered a", "destroy over", "exit a", "create b", "enter b",
                                 "destroy a"));
}

TEST_F(Scenes, ASceneLoadedAheadIsHiddenUntilShownAndDroppedOtherwise) {
    scenes.loadAhead("b", make);
    scenes.loadAhead("c", make);
    // Only "a" answers the tap, though the loaded scenes have blocks at the same spot.
    tap({});
    // "b" is shown without a second create, and "c", loaded but not chosen, is destroyed.
    scenes.go("b", make);
    EXPECT_THAT(log, ElementsAre("create b", "create c", "tap a", "exit a", "enter b", "destroy a", "destroy c"));
}

TEST_F(Scenes, AModalOverlayFadesAndKeepsInputFromTheScene) {
    // Moves the scene's block away from the overlay's at the origin, so a tap at 300 could only
    // reach the scene. The modal overlay must stop it even where it has no block.
    scenes.current()->view()->setX(300);
    scenes.showOverlay("over", make, {.modal = true, .fade = 300ms});
    tap({300, 0});
    wait(300ms);
    scenes.hideOverlay(300ms);
    wait(400ms);
    tap({300, 0});
    EXPECT_THAT(log, ElementsAre("create over", "covered a", "enter over", "exit over", "uncovered a", "destroy over",
                                 "tap a"));
}

// A child taps a button that opens another scene, and taps again at once, or keeps a finger down while it changes.
TEST_F(Scenes, NoTouchThatBeganBeforeAChangeActsInTheNewScene) {
    // Takes the place of the logging listener, which is why no "tap a" is expected.
    scenes.current()->view()->children().front()->whenTapped([this] { scenes.go("b", make); });
    Input& fingers = engine.input();
    fingers.fingerDown(1, {});
    fingers.fingerUp(1, {});
    // The second tap ends before the change is carried out, and must neither open "b" twice nor
    // tap it.
    fingers.fingerDown(2, {});
    fingers.fingerUp(2, {});
    wait(20ms);
    // This finger goes down on the button of "b" and up over that of "c", which must not count as
    // a tap. The full tap that follows does.
    fingers.fingerDown(3, {});
    scenes.current()->after(10ms, [this] { scenes.go("c", make); });
    wait(20ms);
    fingers.fingerUp(3, {});
    tap({});
    EXPECT_THAT(log, ElementsAre("exit a", "create b", "enter b", "destroy a", "exit b", "create c", "enter c",
                                 "destroy b", "tap c"));
}

/// Changes every setting of the world as it is created, unless it asks for settings of its own.
class PhysicsScene : public Scene {
public:
    PhysicsScene(Engine& engine, std::optional<PhysicsSettings> own, PhysicsSettings& seen)
        : Scene(engine), own_(own), seen_(seen) {}

    PhysicsSettings physicsSettings() const override { return own_.value_or(PhysicsSettings{}); }

private:
    void create() override {
        Physics& physics = engine().physics();
        // Recorded before anything is altered, so it shows the settings the scene was given.
        seen_ = physics.settings();
        if (own_) return;
        physics.setGravity({3, -4});
        physics.setScale(64);
        physics.setTimeStep(5ms);
        physics.setIterations(2, 1);
        physics.setContinuous(false);
    }

    std::optional<PhysicsSettings> own_;
    PhysicsSettings& seen_;
};

TEST_F(Scenes, NoSettingOfThePhysicsWorldOutlivesTheSceneThatMadeIt) {
    Physics& physics = engine.physics();
    PhysicsSettings seen;
    const auto scene = [&](std::optional<PhysicsSettings> own = {}) {
        // The settings are copied because the factory outlives this call.
        return [&, own] { return std::make_unique<PhysicsScene>(engine, own, seen); };
    };
    scenes.go("changes", scene());
    wait(10ms);
    ASSERT_NE(physics.settings(), PhysicsSettings{});
    // An overlay runs over the scene, in its world.
    scenes.showOverlay("over", make);
    wait(10ms);
    // The scale of 64 set by the scene survives, so opening an overlay doesn't reset the world.
    EXPECT_EQ(physics.settings().unitsPerMetre, 64);

    scenes.go("plain", scene(PhysicsSettings{}));
    wait(10ms);
    EXPECT_EQ(seen, PhysicsSettings{});
    const auto ball = stage->add<Block>();
    physics.addBody(ball, {.radius = 10});
    physics.start();
    wait(500ms);
    EXPECT_GT(ball->y(), 10) << "the ball does not fall as it does on earth";
    // Sideways gravity left over from the first scene would show as a drift in x.
    EXPECT_NEAR(ball->x(), 0, 0.01);

    const PhysicsSettings floating{.gravity = {}, .unitsPerMetre = 40, .continuous = false};
    scenes.go("changes", scene());
    // Follows directly on a scene that changed each of these settings, so the comparison would
    // reveal any left over.
    scenes.go("floats", scene(floating));
    wait(10ms);
    EXPECT_EQ(seen, floating) << "a scene is set up before it is created";
}

TEST_F(Scenes, WhatASceneOwnsOnTheStageIsRemovedWhenTheSceneIsLeft) {
    const auto noted = [this](const std::string& name) {
        const auto object = stage->add<Block>();
        object->whenRemoved(owner, [this, name] { log.push_back("remove " + name); });
        return object;
    };
    // This reference stays usable during the change because the old scene is destroyed last.
    Scene& first = *scenes.current();
    first.own(noted("menu"));
    const auto toast = noted("toast");
    scenes.showOverlay("over", make);
    scenes.overlay()->own(noted("hint"));
    // The signal comes after "b" is created and "a" has been left. An object handed to a scene
    // that was already left is removed at once.
    scenes.changed.connect(owner, [&](const std::string&) { first.own(noted("late")); });
    log.clear();

    scenes.go("b", make);
    EXPECT_THAT(log, ElementsAre("exit over", "remove hint", "uncovered a", "destroy over", "exit a", "remove menu",
                                 "create b", "remove late", "enter b", "destroy a"));
    // The toast was never given to a scene, so it stays on the stage.
    EXPECT_TRUE(toast);
}

}  // namespace
}  // namespace plimble
