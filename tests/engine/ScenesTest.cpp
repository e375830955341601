#include "engine/scenes/SceneManager.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class LoggingScene : public Scene {
public:
    LoggingScene(Engine& engine, Log& log) : Scene(engine), log_(log) {}
    ~LoggingScene() override { note("destroy"); }

private:
    void create() override {
        note("create");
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
    Scenes() {
        scenes.go("a", make);
        log.clear();
    }
    ~Scenes() override { scenes.clear(); }

    Log log;
    SceneManager& scenes = engine.scenes();
    SceneFactory make = [this] { return std::make_unique<LoggingScene>(engine, log); };
};

TEST_F(Scenes, AChangeWaitsForItsCallbackAndSilencesTheOldScene) {
    scenes.showOverlay("over", make);
    log.clear();
    scenes.current()->after(10ms, [this] {
        scenes.go("b", make);
        log.push_back("asked");
    });
    scenes.current()->after(10ms, [] { FAIL(); });
    wait(100ms);
    EXPECT_THAT(log, ElementsAre("asked", "exit over", "uncovered a", "destroy over", "exit a", "create b", "enter b",
                                 "destroy a"));
}

TEST_F(Scenes, ASceneLoadedAheadIsHiddenUntilShownAndDroppedOtherwise) {
    scenes.loadAhead("b", make);
    scenes.loadAhead("c", make);
    tap({});
    scenes.go("b", make);
    EXPECT_THAT(log, ElementsAre("create b", "create c", "tap a", "exit a", "enter b", "destroy a", "destroy c"));
}

TEST_F(Scenes, AModalOverlayFadesAndKeepsInputFromTheScene) {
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

TEST_F(Scenes, WhatASceneOwnsOnTheStageIsRemovedWhenTheSceneIsLeft) {
    const auto noted = [this](const std::string& name) {
        const auto object = stage->add<Block>();
        object->whenRemoved(owner, [this, name] { log.push_back("remove " + name); });
        return object;
    };
    Scene& first = *scenes.current();
    first.own(noted("menu"));
    const auto toast = noted("toast");
    scenes.showOverlay("over", make);
    scenes.overlay()->own(noted("hint"));
    scenes.changed.connect(owner, [&](const std::string&) { first.own(noted("late")); });
    log.clear();

    scenes.go("b", make);
    EXPECT_THAT(log, ElementsAre("exit over", "remove hint", "uncovered a", "destroy over", "exit a", "remove menu",
                                 "create b", "remove late", "enter b", "destroy a"));
    EXPECT_TRUE(toast);
}

}  // namespace
}  // namespace plimble
