/*
 * Plays the stacking game with a simple automatic player and checks the finished stack, the
 * merging of cubes and the limits of dragging. For each move makeAMove picks a stack and the rank
 * it needs next, then either carries such a cube there or lets breed work towards one; carry first
 * clears whatever lies on top. Each call makes one small step and looks at the scene afresh,
 * because cubes move and merge in between. The caller repeats it until the activity no longer
 * allows a reset, which marks the end of the set.
 */
#include <algorithm>

#include "activities/games/rain/Cube.h"
#include "app/AppState.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "harness/players/ArcadePlayers.h"
#include "harness/players/Players.h"
#include "play/host/HostedActivity.h"

namespace plimble {
namespace {

constexpr int kLevels[]{7, 8, 9};
constexpr ActivityEntry kStacks{.id = "Stacks", .ord = 0, .diffLevels = kLevels, .bg = "playground"};

class Stacks : public AppTest {
protected:
    ActivityHost& host() { return players::hostOf(*this); }

    // Another game is started first to have a running host, which is then given the entry defined
    // above.
    void takeUp(int level) {
        driver().play("MemoryGame");
        host().takeUp(kStacks, ActivityType::Games, level);
    }

    /// From the highest down, as those are the easiest to get at.
    std::vector<Ref<Cube>> cubes() {
        std::vector<Ref<Cube>> found;
        for (const Ref<>& cube : findAll({.id = "cube"})) found.push_back(cube.as<Cube>());
        // Smaller y is higher on the screen, so ascending order puts the highest cube first. The
        // helpers below rely on this order.
        std::ranges::sort(found, {}, [](const auto& cube) { return cube->y(); });
        return found;
    }

    std::vector<Ref<Cube>> looseCubes(int rank) {
        auto found = cubes();
        std::erase_if(found, [rank](const auto& cube) { return cube->rank() != rank || cube->isStack(); });
        return found;
    }

    /// The highest of those that lie over it, if any.
    Ref<Cube> coverOf(const Ref<Cube>& cube) {
        for (const auto& other : cubes()) {
            // Over a cube at (500, 600), one at (560, 520) counts as a cover, but one at (590,
            // 520) is 90 units to the side and does not. The first match is the highest, as the
            // list is sorted.
            if (std::abs(other->x() - cube->x()) < 84 && other->y() < cube->y() - 20) return other;
        }
        return {};
    }

    /// Up, across and down.
    void carryTo(const Ref<Cube>& cube, Vec2 place) {
        constexpr double kOverhead = 200;
        engine().input().fingerDown(1, cube->position());
        // The cube is lifted above the heap before it goes sideways, so that it does not push
        // through the others. The waits give it time to follow the finger.
        for (const Vec2 stop : {Vec2{cube->x(), kOverhead}, Vec2{place.x, kOverhead}, place}) {
            engine().input().fingerMoved(1, stop);
            wait(500ms);
        }
        engine().input().fingerUp(1, place);
        wait(1500ms);
    }

    /// Or else clears away something that is in the way.
    void carry(const Ref<Cube>& cube, const Ref<Cube>& onto) {
        Ref<Cube> cover = coverOf(cube);
        if (!cover) cover = coverOf(onto);
        // Only one cube is moved per call, so clearing a cover leaves the intended carry to a
        // later move.
        cover ? carryTo(cover, {whim_.draw(50, 974), 450}) : carryTo(cube, onto->position() - Vec2{0, 80});
    }

    /// Takes a step towards having a loose cube of that rank.
    void breed(int rank) {
        // Tries the nearest rank first: for a cube of rank 4 it looks for two loose ones of rank
        // 3, then 2, then 1, as two equal cubes merge into the next rank. Without any pair it asks
        // for another cube.
        for (int half = rank - 1; half >= 1; --half) {
            if (const auto pair = looseCubes(half); pair.size() >= 2) return carry(pair[0], pair[1]);
        }
        tapOn({.text = "More"});
        wait(2500ms);
    }

    /// Takes a step towards growing the stack that needs the least.
    void makeAMove() {
        const auto all = cubes();
        // Pairs compare by their first part, so the stack with the lowest bottom cube wins, and
        // among equals the longest, its size being negated: (1, -3) comes before (1, -1), and that
        // before (2, -4).
        const auto need = [](const Ref<Cube>& cube) {
            return std::pair{cube->stack().front()->rank(), -std::ssize(cube->stack())};
        };
        const Ref<Cube> top = (*std::ranges::min_element(all, {}, need))->stack().back();
        const auto next = looseCubes(top->rank() + 1);
        next.empty() ? breed(top->rank() + 1) : carry(next[0], top);
    }

    // A fixed seed, so that the places where covers are dropped are drawn alike in each run.
    Random whim_{1};
};

TEST_F(Stacks, IsBuiltByDraggingAtEveryLevel) {
    for (int level = 1; const int step : {1, 2, 10}) {
        SCOPED_TRACE(level);
        takeUp(level);
        ASSERT_TRUE(waitUntil([this] { return host().activity()->canReset(); }));
        wait(2s);
        for (int move = 0; host().activity()->canReset(); ++move) {
            // A limit, so that a player that gets nowhere fails the test instead of looping
            // forever.
            ASSERT_LT(move, 200);
            makeAMove();
        }

        const auto all = cubes();
        const auto stack =
            (*std::ranges::max_element(all, {}, [](const auto& cube) { return cube->stack().size(); }))->stack();
        ASSERT_GE(stack.size(), 5u);
        for (std::size_t i = 1; i < stack.size(); ++i) {
            EXPECT_EQ(std::stoi(players::textOn(stack[i])), std::stoi(players::textOn(stack[i - 1])) + step);
            EXPECT_NEAR(stack[i]->position().distanceTo(stack[i - 1]->position() - Vec2{0, 70}), 0, 3);
        }
        ASSERT_TRUE(waitUntil([this] { return host().setsCompleted() == 1; }));
        // The level goes up only after its old value is used: 3 coins are expected after level 1,
        // 6 after level 2.
        EXPECT_EQ(app().character().GetAvailableCoins(), 3 * level++);
    }
}

TEST_F(Stacks, MergingLosesNothingAndMoreComesOnlyAfterTheRain) {
    // Counts in cubes of rank 1: a cube of rank r is worth 2^(r - 1), so ranks 1, 1 and 3 make 1 +
    // 1 + 4 = 6. Merging two of a rank leaves the sum unchanged.
    const auto worth = [this] {
        int cubesOfTheRain = 0;
        for (const auto& cube : cubes()) cubesOfTheRain += 1 << (cube->rank() - 1);
        return cubesOfTheRain;
    };
    takeUp(1);
    wait(100ms);
    tapOn({.text = "More"});
    EXPECT_EQ(worth(), 1);

    wait(10s);
    const int rained = worth();
    EXPECT_THAT(rained, testing::AllOf(testing::Ge(30), testing::Le(40)));
    // Fewer cubes than their worth means that some have merged, without which the sum would prove
    // little.
    EXPECT_LT(std::ssize(cubes()), rained);
    tapOn({.text = "More"});
    wait(3s);
    EXPECT_EQ(worth(), rained + 1);
}

TEST_F(Stacks, ACubeCannotBeDraggedOutOfTheScreenAndAResetTakesItFromTheFinger) {
    takeUp(1);
    wait(10s);
    engine().input().fingerDown(1, cubes().front()->position());
    // One point beyond each edge: top, right, bottom and left.
    for (const Vec2 place : {Vec2{512, -300}, Vec2{1500, 300}, Vec2{512, 1100}, Vec2{-400, 900}}) {
        engine().input().fingerMoved(1, place);
        wait(1s);
        for (const auto& cube : cubes()) EXPECT_TRUE(app().state().visible().contains(cube->position()));
    }
    // The reset comes while the finger still holds the cube, and the finger is lifted only
    // afterwards, when there is nothing left to let go of.
    host().activity()->reset();
    EXPECT_EQ(driver().counts().bodies, 4);
    engine().input().fingerUp(1, {512, 300});
    wait(1s);
}

}  // namespace
}  // namespace plimble
