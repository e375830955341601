/*
 * Finds a way through a maze and drags the figure along it. routeHome lays a grid of cells over
 * the record and searches it breadth first, stepping between neighbours whose centres no wall
 * parts. leadFigure moves the finger from point to point and lets the figure catch up at each.
 * dragFigureHome joins the two and lifts the finger that leadFigure leaves down.
 */
#include "harness/players/MazePlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "activities/board/mazegame/ActivityMaze.h"
#include "app/consts/Numbers.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {
namespace {

constexpr Vec2 kDesignCentre{512, 371};

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Solves a + t * step = wall.from + u * along. The two meet where t and u both lie within 0 and 1,
// ends included. From (0, 0) to (10, 0) against a wall from (5, -5) to (5, 5), the denominator is
// 100 and t and u are both 0.5.
bool crosses(Vec2 a, Vec2 b, const MazeWall& wall) {
    const Vec2 step = b - a, along = wall.to - wall.from;
    const double denominator = cross(step, along);
    // Parallel lines count as not crossing, and would divide by zero below.
    if (denominator == 0) return false;
    const double t = cross(wall.from - a, along) / denominator;
    const double u = cross(wall.from - a, step) / denominator;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// Any other scene counts as finished too, since the maze may have given way to the next one.
bool isFinished(AppTest& test) {
    const auto* maze = dynamic_cast<const ActivityMaze*>(test.engine().scenes().current());
    return !maze || maze->levelCompleted();
}

}  // namespace

std::vector<Vec2> routeHome(const MazeRecord& maze) {
    if (!maze.player || !maze.home) return {};
    const double step = consts::playerPhysicsSizes[maze.size];
    const int columns = consts::colSizes[maze.size], rows = consts::rowSizes[maze.size];
    // The grid is centred on kDesignCentre: with 4 columns, the first centre lies 1.5 steps to its
    // left.
    const Vec2 firstCell = kDesignCentre - Vec2{columns - 1.0, rows - 1.0} * (step / 2);
    const auto cellOf = [&](Vec2 point) {
        // Rounds to the nearest cell, so the figure and the home need not stand exactly on a
        // centre.
        const Vec2 offset = (point - firstCell) / step;
        return std::pair{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y))};
    };
    const auto centreOf = [&](std::pair<int, int> cell) { return firstCell + Vec2{cell.first, cell.second} * step; };

    const auto start = cellOf(maze.player->position()), home = cellOf(maze.home->position());
    // Also serves as the set of visited cells. The start leads to itself, so it is never entered
    // again.
    std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{start, start}};
    std::queue<std::pair<int, int>> open;
    open.push(start);
    // Breadth first, so the first way to reach home is one with the fewest cells. Where start and
    // home share a cell, the loop is skipped and the route is that one centre.
    while (!open.empty() && !cameFrom.contains(home)) {
        const auto cell = open.front();
        open.pop();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const std::pair next{cell.first + dx, cell.second + dy};
            if (next.first < 0 || next.first >= columns || next.second < 0 || next.second >= rows) continue;
            if (cameFrom.contains(next)) continue;
            const bool walled = std::ranges::any_of(
                maze.maze, [&](const MazeWall& wall) { return crosses(centreOf(cell), centreOf(next), wall); });
            if (walled) continue;
            cameFrom[next] = cell;
            open.push(next);
        }
    }
    if (!cameFrom.contains(home)) return {};
    std::vector<Vec2> route;
    // Walks back from home, hence the reversal below.
    for (auto cell = home; cell != start; cell = cameFrom[cell]) route.push_back(centreOf(cell));
    route.push_back(centreOf(start));
    std::ranges::reverse(route);
    return route;
}

void leadFigure(AppTest& test, const std::vector<Vec2>& points, int finger) {
    constexpr Millis kLongestStep = 2s;
    constexpr Millis kFrame{1000.0 / 60};
    const Ref<> figure = test.find({.id = "player"});
    ASSERT_TRUE(figure);
    const Ref<Group> board = figure->parent();
    Input& input = test.engine().input();
    input.fingerDown(finger, figure->toScreen());
    for (const Vec2 point : points) {
        // The points are in the coordinates of the figure's parent, as its position is.
        input.fingerMoved(finger, board->toScreen(point));
        // Until it is there, or stops against something on the way.
        for (Millis waited{}; waited < kLongestStep && figure; waited += kFrame) {
            const Vec2 before = figure->position();
            test.wait(kFrame);
            if (figure && figure->position().distanceTo(before) < 0.01) break;
        }
        if (isFinished(test)) return;
    }
}

void dragFigureHome(AppTest& test) {
    const auto level = MazeLevel::current(test.app());
    ASSERT_TRUE(level);
    const std::vector<Vec2> route = routeHome(level->record);
    ASSERT_FALSE(route.empty()) << "no way home";
    ASSERT_NO_FATAL_FAILURE(leadFigure(test, route));
    const Ref<> figure = test.find({.id = "player"});
    // Looked up again, as the figure may be gone once the maze is finished. The finger is lifted
    // either way, and 1 is the one that leadFigure uses by default.
    test.engine().input().fingerUp(1, figure ? figure->toScreen() : Vec2{});
}

}  // namespace plimble::players
