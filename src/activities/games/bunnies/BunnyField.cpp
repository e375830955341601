/*
 * Builds the field from back to front: each row gets its holes, is centred and set on its
 * baseline, and at the end holes that stick out at the sides are pulled in.
 */
#include "activities/games/bunnies/BunnyField.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr Vec2 kBunnyFromRock{40, -64};
constexpr double kRowStep = 160;

struct Hole {
    int rock;
    Vec2 place;  ///< Within its row.
};

/// From the back to the front.
std::vector<std::vector<Hole>> rowsOfHoles(double screenW) {
    // Places with `screenW` spread out with the screen: at a width of 1024 the last hole of the
    // middle row is put at -442. Centring the row by its bounds shifts this a little afterwards.
    return {{{4, {160, -24}}, {3, {-200, 0}}},
            {{3, {480, 0}}, {1, {0, 24}}, {2, {70 - screenW / 2, -36}}},
            {{1, {screenW / 2 - 100, 0}}, {4, {-360, 0}}}};
}

Ref<Bunny> addHole(App& app, const Ref<Group>& row, const Hole& hole) {
    const auto group = row->add().at(hole.place);
    const auto bunny = group->add<Bunny>(kBunnyFromRock, app.random().coinFlip());
    // Added after the bunny, so that the rock is drawn in front and hides it.
    app.assetLoader().NewImage(group, "rock" + std::to_string(hole.rock))->setXScale(app.random().coinFlip() ? -1 : 1);
    return bunny;
}

/// On a narrow screen the outer holes move in until their bunnies' signs can be read.
void pullIntoView(const Ref<Bunny>& bunny, const AppState& screen) {
    const Bounds bounds = bunny->bounds();
    // Moves the whole hole, so that the rock stays with its bunny. Sticking out by 30 on the left
    // gives +30, and by 20 on the right -20.
    bunny->parent()->moveBy(
        {std::max(0.0, screen.sceneX - bounds.left) - std::max(0.0, bounds.right - screen.maxContentX), 0});
}

}  // namespace

std::vector<Ref<Bunny>> addBunnyField(const Ref<Group>& parent) {
    App& app = App::of(*parent);
    const AppState& screen = app.state();
    const auto rows = rowsOfHoles(screen.screenW);
    // Half of the height beyond the design size goes into a step. Three rows have two steps, so
    // together they take up all of it.
    const double rowStep = kRowStep + (screen.screenH - consts::designSize.height) / 2;

    std::vector<Ref<Bunny>> bunnies;
    // Starts high enough for the front row to come out at the bottom of the content area.
    double baseline = screen.maxContentY - rowStep * static_cast<double>(rows.size() - 1);
    for (const auto& holes : rows) {
        const auto row = parent->add();
        for (const Hole& hole : holes) bunnies.push_back(addHole(app, row, hole));
        // The centre lies a quarter of the row's height above the baseline, so a row 200 high
        // reaches 50 below it.
        row->setPosition(Vec2{screen.center.x, baseline - row->height() / 4} - row->localBounds().center());
        baseline += rowStep;
    }
    // Done last, since the bounds mean something against the screen's edges once the rows have
    // their places.
    for (const auto& bunny : bunnies) pullIntoView(bunny, screen);
    return bunnies;
}

}  // namespace plimble
