/*
 * Lets contacts between cubes decide the play: each meeting leads to a merge, a stack or nothing.
 * `makeCube` connects every new cube to the contact and touch handlers and adds it to `cubes_`,
 * which `merge` takes cubes out of and the drawing order sorts. The board ends when a stack has
 * five cubes.
 */
#include "activities/games/rain/Stacks.h"

#include <algorithm>
#include <array>

#include "app/AppState.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Buttons.h"

namespace plimble {
namespace {

constexpr std::array kStepByLevel{1, 2, 10};
constexpr std::size_t kGoal = 5;
constexpr double kQuestionY = 100;

}  // namespace

void ActivityStacks::start() {
    const auto addCube = [this] {
        // Extra cubes are of rank 1 and fall in the last column, but none come while the game is
        // busy.
        if (!isBusy) drop(makeCube(1), kColumns - 1);
    };
    const auto more = ui::newDefaultButton(app, layer, "more", addCube, {.scale = 0.75});
    more.at(screen.sceneX + more->width() / 2 + 5, screen.sceneY + 2 * more->height());
    RainGame::start();
}

void ActivityStacks::buildBoard() {
    // Levels 1 to 3 count in steps of 1, 2 and 10, so a cube of rank 3 shows 3, 6 or 30. `at`
    // throws for a level outside these.
    step_ = kStepByLevel.at(host.currLevelIndex() - 1);
    cubes_.clear();
    question->eachFrame([this] { drawUpperCubesLast(); });
    // The rain has already waited 150 ms after its last cube. Another 850 ms complete that cube's
    // second of settling before play can open.
    rain(random.draw(30, 40), [this](int) { return makeCube(1); })
        .call([this] { askAt(kQuestionY, app.i10l().getString("questionStacks"), {"StacksTheBoxesInOrder"}); })
        .wait(Cube::kSettleTime - kDropInterval)
        .call([this] { isBusy = host.currEffect().get() && host.currEffect()->finishing(); });
}

Ref<> ActivityStacks::getSampleObj() { return cubes_.empty() ? nullptr : random.pick(cubes_)->picture(); }

// A cube stands on the lid of the one below, which must not cover its number.
void ActivityStacks::drawUpperCubesLast() {
    // Y grows downwards, so the negated value puts the lowest cube first, and that one is drawn at
    // the back.
    const auto height = [](const Ref<Cube>& cube) { return -cube->y(); };
    if (std::ranges::is_sorted(cubes_, {}, height)) return;
    // A stable sort keeps cubes of equal height in their order, so they do not change places on
    // the screen.
    std::ranges::stable_sort(cubes_, {}, height);
    for (const auto& cube : cubes_) cube->toFront();
}

Ref<Cube> ActivityStacks::makeCube(int rank) {
    const auto cube = question->add<Cube>(rank, step_, std::bind_front(&ActivityStacks::onCubesMeet, this));
    cube->onTouch([this, cube](const Touch& touch) { return onCubeTouched(cube, touch); });
    return cubes_.emplace_back(cube);
}

bool ActivityStacks::onCubeTouched(const Ref<Cube>& cube, const Touch& touch) {
    if (screen.pause || !screen.runMode) return false;
    if (touch.began()) {
        app.music().playEventSound("partPick");
        host.resetWakeCheck();
        cube->pickUp(touch);
    } else if (cube->holds(touch)) {
        cube->follow(touch);
    }
    return true;
}

// Each of the two cubes hears of their meeting, so only this one is tried as the upper.
void ActivityStacks::onCubesMeet(const Ref<Cube>& cube, const Ref<Cube>& other) {
    if (cube->mergesWith(*other)) return merge(cube, other);
    // If 2 lies on 1, the call with 1 as `cube` fails here and the one with 2 goes on.
    if (!cube->fitsOn(*other)) return;
    cube->stackOn(other).call([this, cube] {
        // The whole stack is counted, so 4 and 5 set down together on 1, 2 and 3 also reach the
        // goal.
        if (cube->stack().size() >= kGoal) endBoard({.runOff = {480, -400}});
    });
}

void ActivityStacks::merge(const Ref<Cube>& cube, const Ref<Cube>& other) {
    // The new cube takes the midpoint while both old ones are still in place. Two of rank 2 leave
    // one of rank 3.
    makeCube(cube->rank() + 1).at((cube->position() + other->position()) / 2);
    app.music().playEventSound("pop");
    for (const auto& merged : {cube, other}) {
        std::erase(cubes_, merged);
        merged->remove();
    }
}

}  // namespace plimble
