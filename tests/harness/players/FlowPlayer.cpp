/*
 * Turns the cell numbers of the path-joining grid into screen points and drags a finger through
 * them. Each drag goes through flowBoard first, which waits until the points have reached full
 * alpha.
 */
#include "harness/players/FlowPlayer.h"

#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"

namespace plimble::players {

ActivityFlow& flowBoard(AppTest& test) {
    auto* flow = dynamic_cast<ActivityFlow*>(test.engine().scenes().current());
    // A reference is returned, so there is no null to hand back for another scene.
    if (!flow) throw std::logic_error(test.sceneName() + " is no path-joining grid");
    const auto shown = [&] {
        for (const Ref<>& point : test.findAll({.id = "point"})) {
            if (point->alpha() < 1) return false;
        }
        return true;
    };
    EXPECT_TRUE(test.waitUntil(shown, 10s)) << "the figures do not show";
    return *flow;
}

void dragThrough(AppTest& test, const std::vector<int>& cells, bool lift, int finger) {
    const ActivityFlow& flow = flowBoard(test);
    const auto at = [&](int cell) { return flow.view()->toScreen(flow.centerOf(cell)); };
    Input& input = test.engine().input();
    // Needs at least one cell. With only one, the finger goes down and up in the same place.
    input.fingerDown(finger, at(cells.front()));
    test.driver().step();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Between centres at x 100 and 160 the finger is seen at 130 and then at 160.
        input.fingerMoved(finger, (at(cells[i - 1]) + at(cells[i])) / 2);
        test.driver().step();
        input.fingerMoved(finger, at(cells[i]));
        test.driver().step();
    }
    // The finger stays on the last cell, and the caller has to lift it.
    if (!lift) return;
    input.fingerUp(finger, at(cells.back()));
    test.driver().step();
}

void joinEveryPair(AppTest& test) {
    const ActivityFlow& flow = flowBoard(test);
    for (int line = 0; line < flow.board().lineCount(); ++line) dragThrough(test, flow.board().solution(line));
}

}  // namespace plimble::players
