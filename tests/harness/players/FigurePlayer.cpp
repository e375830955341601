/*
 * Finds the card that a question asks for by looking for the translated colour and shape names in
 * its text. playFigures taps wrong cards first and the right one last.
 */
#include "harness/players/FigurePlayer.h"

#include <algorithm>

#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/language/I10l.h"

namespace plimble::players {

std::function<bool(const Ref<>&)> readFigureQuestion(AppTest& test) {
    const std::string question = test.find({.id = "question"})->describe().text.value_or("");
    // The last that it says, as "half circle" has "circle" in it.
    const auto named = [&](const auto& keys) {
        std::optional<int> position;
        for (int i = 0; i < std::ssize(keys); ++i) {
            // The leading space keeps a name from matching inside a word. Positions count from 1,
            // and a later key replaces an earlier one wherever it stands in the question.
            if (question.find(" " + test.app().i10l().getString(keys[i])) != std::string::npos) position = i + 1;
        }
        return position;
    };
    // A property that the question does not name fits every figure. Both positions are held by
    // value, as the function outlives the question.
    return [color = named(consts::colorNames), shape = named(consts::shapeNames)](const Ref<>& figure) {
        return (!color || figure->color() == consts::activityColor[*color - 1]) &&
               (!shape || figure->describe().frame == shape);
    };
}

void playFigures(AppTest& test, int mistakes) {
    const auto fits = readFigureQuestion(test);
    const auto figures = test.findAll({.asset = "shapes"});
    // Exactly one, so that the search for the fitting card below cannot come up empty.
    ASSERT_EQ(std::ranges::count_if(figures, fits), 1);
    for (int i = 0; i < mistakes; ++i) {
        test.tap(*std::ranges::find_if_not(figures, fits));
        test.wait(600ms);
    }
    test.tap(*std::ranges::find_if(figures, fits));
}

}  // namespace plimble::players
