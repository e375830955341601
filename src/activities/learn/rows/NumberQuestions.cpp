/*
 * Draws the numbers for the sums, the rows of clouds and the number lines, within the range of a
 * level. All the chance comes from the Random that is passed in, and nothing is kept between
 * calls. The rows and lines are built by series, and the rest is about choosing a start that keeps
 * them in range.
 */
#include "activities/learn/rows/NumberQuestions.h"

#include <algorithm>

#include "app/consts/Activities.h"
#include "engine/Random.h"

namespace plimble {
namespace {

template <std::size_t count>
std::array<int, count> series(int first, int step) {
    std::array<int, count> numbers{};
    for (int& number : numbers) number = std::exchange(first, first + step);
    return numbers;
}

/// Mostly from the upper half of the range, where sums are worth asking.
int drawTotal(Random& random, const LevelRange& level) {
    // Six draws in ten start from the middle of the range: with an end of 20, from 10 to 20.
    return random.draw(random.draw(1, 10) >= 5 ? level.endNum / 2 : level.startNum, level.endNum);
}

// A range wider than 10 gives steps of 3 and of 2 two times in ten each; a narrower one gives 2
// two times in ten. The rest count by ones.
int drawStep(Random& random, const LevelRange& level) {
    const int lot = random.draw(1, 10);
    if (level.endNum - level.startNum > 10) return lot > 8 ? 3 : lot > 6 ? 2 : 1;
    return lot > 8 ? 2 : 1;
}

std::array<int, 4> drawChoices(Random& random, int answer, int step, const LevelRange& level) {
    const int lowest = answer - random.draw(0, 3) * step;
    // Where the steps would go below 0, the choices count by ones from somewhere between 1 and the
    // answer.
    auto choices = lowest < 0 ? series<4>(random.draw(1, answer), 1)
                              : series<4>(std::min(lowest, level.endNum - 4 * step + 1), step);
    // Holding the row within the range can shift it off the answer. With an end of 10, a step of 2
    // and an answer of 10 it becomes 3, 5, 7, 9, and one of these gives way to 10.
    if (std::ranges::count(choices, answer) == 0) random.pick(choices) = answer;
    random.shuffle(choices);
    return choices;
}

}  // namespace

Sum drawAddition(Random& random, const LevelRange& level) {
    const int total = drawTotal(random, level);
    const int a = random.draw(level.startNum, total);
    return {a, total - a, total};
}

Sum drawSubtraction(Random& random, const LevelRange& level) {
    const auto drawAny = [&] { return random.draw(level.startNum, level.endNum); };
    const auto takeFrom = [&](int a) {
        const int b = random.draw(level.startNum, a);
        return Sum{a, b, a - b};
    };
    // A small start and a result of nothing each get a second draw, which makes them rare.
    const int total = drawTotal(random, level);
    const Sum sum = takeFrom(2 * total < level.endNum ? drawAny() : total);
    return sum.answer == 0 ? takeFrom(drawAny()) : sum;
}

std::array<int, 5> drawNumbersAround(Random& random, int answer, int least, const LevelRange& level) {
    // Starting up to 4 below the answer keeps it among the five, and the clamp does not lose it:
    // for 9 with an end of 10, a start of 8 moves to 6 and gives 6 to 10. `least` must not exceed
    // the end less 4.
    return series<5>(std::clamp(answer - random.draw(0, 4), least, level.endNum - 4), 1);
}

NumberLine drawNumberLine(Random& random, const LevelRange& level) {
    const int step = drawStep(random, level);
    // The start leaves room for four steps: with an end of 20 and a step of 3 it is at most 8.
    NumberLine line{.values = series<5>(random.draw(level.startNum, level.endNum - 4 * step), step)};
    if (random.draw(1, 10) > 8) std::ranges::reverse(line.values);
    // The last place also comes up in the second draw, so it is hidden more often than 30 times in
    // 100. The gap must be set before answer() is read below.
    line.gap = random.draw(1, 100) <= 30 ? line.values.size() - 1 : random.index(line.values.size());
    line.choices = drawChoices(random, line.answer(), step, level);
    return line;
}

}  // namespace plimble
