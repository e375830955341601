#include "harness/players/FigurePlayer.h"

#include <algorithm>

#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/language/I10l.h"

namespace plimble::players {

void playFigures(AppTest& test, int mistakes) {
    const std::string question = test.find({.id = "question"})->describe().text.value_or("");
    const auto says = [&](const char* key) {
        return question.find(" " + test.app().i10l().getString(key)) != std::string::npos;
    };
    const auto color = std::ranges::find_if(consts::colorNames, says);
    const auto shape = says("Halfcircle") ? consts::shapeNames.end() - 1  // which says "circle" too
                                          : std::ranges::find_if(consts::shapeNames, says);
    const auto fits = [&](const Ref<>& figure) {
        return (color == consts::colorNames.end() ||
                figure->color() == consts::activityColor[color - consts::colorNames.begin()]) &&
               (shape == consts::shapeNames.end() ||
                figure->describe().frame == shape - consts::shapeNames.begin() + 1);
    };

    const auto figures = test.findAll({.asset = "shapes"});
    ASSERT_EQ(std::ranges::count_if(figures, fits), 1) << question;
    for (int i = 0; i < mistakes; ++i) {
        test.tap(*std::ranges::find_if_not(figures, fits));
        test.wait(600ms);
    }
    test.tap(*std::ranges::find_if(figures, fits));
}

}  // namespace plimble::players
