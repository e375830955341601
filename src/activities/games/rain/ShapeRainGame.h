#pragma once

#include <map>
#include <vector>

#include "activities/games/rain/RainGame.h"
#include "activities/games/rain/ShapeShower.h"

namespace plimble {

/// Coloured shapes rain down and pile up, and the child pops all those of one colour, one shape, or both.
class ActivityShapeRainGame final : public RainGame {
public:
    explicit ActivityShapeRainGame(ActivityHost& host) : RainGame(host, 40) {}

    Ref<> getSampleObj() override;

private:
    void buildBoard() override;
    Ref<> makeShape(const Combination& combination);
    void askQuestion();
    void pop(const Ref<>& shape, Vec2 tapPoint);
    void refuse(const Ref<>& shape);
    void checkEnd();

    ShapeShower shower_;
    std::vector<Ref<>> shapes_;  ///< Those that have fallen and have not been popped.
    int correctCount_ = 0;       ///< Of all that have fallen.
    int poppedCount_ = 0;
    std::map<int, std::vector<Vec2>> outlines_;  ///< By shape, traced when first needed.
};

}  // namespace plimble
