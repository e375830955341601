/*
 * Closes the screen with walls, then for each question clears the old board, turns on gravity and
 * lets the derived game build its own. That game calls `rain` to drop its things one by one and
 * `askAt` to put the question, and has to end the busy state set here.
 */
#include "activities/games/rain/RainGame.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "toolkit/Walls.h"

namespace plimble {
namespace {

constexpr Vec2 kGravity{0, 10};
constexpr double kWallBounce = 0.1;

}  // namespace

void RainGame::start() {
    utils::blockScreen(app, layer, kWallBounce);
    popQuestion();
}

void RainGame::popQuestion() {
    isBusy = true;
    clearQuestion();
    question->toBack();
    app.physics().setGravity(kGravity);
    app.physics().start();
    buildBoard();
}

Sequence RainGame::rain(int count, const std::function<Ref<>(int)>& make) {
    Sequence steps = question->sequence();
    // Each thing is made only when its turn comes. Indexes 0 to 4 fill the columns from left to
    // right, and 5 starts again at the first.
    for (int i = 0; i < count; ++i) steps.call([this, make, i] { drop(make(i), i % kColumns); }).wait(kDropInterval);
    return steps;
}

void RainGame::drop(const Ref<>& thing, int column) {
    // On a screen 600 wide the columns stand at 100, 200, 300, 400 and 500 from its left edge.
    const double x = screen.sceneX + (column + 1) * screen.screenW / (kColumns + 1);
    thing->setPosition({x + random.draw(-jitter_, jitter_), screen.sceneY + thing->height() / 2});
    app.music().playEventSound("count");
}

void RainGame::askAt(double y, std::string text, std::vector<SpokenLine> lines) {
    ask({.text = std::move(text),
         .size = consts::messageTitleFontSize,
         .color = consts::getGameColors(random.draw(1, 3)),
         .y = y,
         .lines = std::move(lines)});
}

}  // namespace plimble
