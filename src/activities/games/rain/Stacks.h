#pragma once

#include <vector>

#include "activities/games/rain/Cube.h"
#include "activities/games/rain/RainGame.h"

namespace plimble {

/// Numbered cubes rain down. Two equal ones that meet merge into the next number, and a cube sticks on top of the
/// number before it: the child drags them about until five stand in order. It is in no list of activities.
class ActivityStacks final : public RainGame {
public:
    explicit ActivityStacks(ActivityHost& host) : RainGame(host, 50) {}

    void start() override;
    Ref<> getSampleObj() override;

private:
    void buildBoard() override;
    void drawUpperCubesLast();
    Ref<Cube> makeCube(int rank);
    bool onCubeTouched(const Ref<Cube>& cube, const Touch& touch);
    void onCubesMeet(const Ref<Cube>& cube, const Ref<Cube>& other);
    void merge(const Ref<Cube>& cube, const Ref<Cube>& other);

    int step_ = 1;                  ///< Between the numbers of a stack.
    std::vector<Ref<Cube>> cubes_;  ///< From the back to the front.
};

}  // namespace plimble
