/*
 * Supplies the rules of a balloon game apart from its drawing. The chosen theme and the pack's
 * data become a BalloonPopLevel, whose mode decides which colour table is dealt. Spawning then
 * draws indices from a SpawnQueue, and a zap looks for balloons by the same 1-based indices.
 * Randomness comes in through the caller's Random, and the dealing queue is the one thing kept
 * between calls.
 */
#include "activities/board/balloons/BalloonRules.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/Random.h"

namespace plimble {
namespace {

// Also the upper clamp in balloonColors, which keeps its palette index inside the array.
constexpr int kMostColorsInSeq = static_cast<int>(consts::colors.size());

/// The settings that the pack's data gives each game.
struct BalloonPackSettings {
    int numColorsInSeq = 4;
    int freezes = 0;
    int zaps = 0;

    static void fields(auto& self, auto&& field) {
        field("numColorsInSeq", self.numColorsInSeq, 1, kMostColorsInSeq);
        field("freezes", self.freezes, 0, 99);
        field("zaps", self.zaps, 0, 99);
    }
};

}  // namespace

// The rows follow the order of BalloonTheme, because mode() indexes by the theme's number less
// one: Numbers is 3 and reads the row at index 2.
const std::array<BalloonPopMode, 5> balloonPopModes{{
    {"colors", 2, 120, 2500ms, 1, false},
    {"shapes", 2, 120, 2500ms, 1, false},
    {"numbers", 1.5, 70, 1500ms, 0.995, true},
    {"abc", 1.5, 70, 1500ms, 0.995, true},
    {"toys", 1.5, 70, 1500ms, 0.99, true},
}};

std::optional<BalloonPopLevel> BalloonPopLevel::current(App& app) {
    const int theme = app.state().currentBalloonPopPack;
    // The range is checked before the cast, so mode() on the returned level cannot index outside
    // the table.
    if (theme < 1 || theme > std::ssize(balloonPopModes) || !app.packManager().GetCurrentPackData()) return {};
    BalloonPackSettings settings;
    if (!decode(app.packManager().readPackFile(), settings)) return {};
    return BalloonPopLevel{.theme = static_cast<BalloonTheme>(theme),
                           .numColorsInSeq = settings.numColorsInSeq,
                           .freezes = settings.freezes,
                           .zaps = settings.zaps};
}

std::vector<BalloonColor> balloonColors(const BalloonPopLevel& level, Random& random) {
    std::vector<BalloonColor> table;
    if (!level.mode().popInOrder) {
        for (int id = 1; id <= std::ssize(consts::activityColor); ++id)
            table.push_back({consts::activityColor[static_cast<std::size_t>(id - 1)], id});
        return table;
    }
    // The id is given before the shuffle, so a tint keeps its palette position wherever it lands
    // in the popping order.
    for (int id = 1; id <= std::clamp(level.numColorsInSeq, 1, kMostColorsInSeq); ++id)
        table.push_back({consts::colors[static_cast<std::size_t>(id - 1)], id});
    random.shuffle(table);
    return table;
}

// `count` must be at least 1, since an empty round leaves nothing to take from the back.
int SpawnQueue::next(Random& random, int count) {
    const auto refill = [&] {
        queue_.clear();
        for (int index = 1; index <= count; ++index) queue_.push_back(index);
        random.shuffle(queue_);
    };
    if (queue_.empty()) refill();
    const int index = queue_.back();
    queue_.pop_back();
    // Refills as soon as a round runs out, so with a count of 3 the third call already shuffles
    // the next round. A changed count therefore shows only after the round already dealt is used
    // up.
    if (queue_.empty()) refill();
    return index;
}

std::array<std::optional<std::size_t>, kZapSteps> zapTargets(const std::vector<ZapCandidate>& bubbles, int expected,
                                                             int colorCount) {
    std::array<std::optional<std::size_t>, kZapSteps> targets;
    std::vector<bool> taken(bubbles.size());
    for (int step = 0; step < kZapSteps && colorCount > 0; ++step) {
        // Wraps within 1 to colorCount: expected 3 of 4 colours wants 3, 4, 1, 2, 3. The loop
        // condition keeps a colorCount of 0 away from the remainder.
        const int wanted = (expected - 1 + step) % colorCount + 1;
        for (std::size_t place = 0; place < bubbles.size(); ++place) {
            if (taken[place] || !bubbles[place].poppable || bubbles[place].index != wanted) continue;
            taken[place] = true;
            targets[static_cast<std::size_t>(step)] = place;
            break;
        }
    }
    return targets;
}

}  // namespace plimble
