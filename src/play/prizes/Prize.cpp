/*
 * Lists every prize from a table of picture sheets and draws a random choice from that list. Each
 * frame of a series becomes one `PrizeItem`, 92 in all, and `drawPrizes` leaves out those already
 * won as long as enough remain.
 */
#include "play/prizes/Prize.h"

#include <algorithm>

#include "engine/Random.h"

namespace plimble {
namespace {

/// A run of a sheet's frames, each of which is a prize.
struct Series {
    PrizeKind kind;
    const char* sheet;
    int first = 1;
    int count = 16;
    const char* tapSound = "";
    bool rainsTogether = false;  ///< The rain of any one of them shows them all.
};

constexpr Series kSeries[] = {
    {PrizeKind::Toy, "res1"},
    {PrizeKind::Toy, "res2"},
    {.kind = PrizeKind::Fruit, .sheet = "fruits", .tapSound = "bite"},
    {.kind = PrizeKind::Candy, .sheet = "candies", .tapSound = "bite"},
    {PrizeKind::Sticker, "stickers"},
    {.kind = PrizeKind::Present, .sheet = "treasures", .count = 6, .tapSound = "coin", .rainsTogether = true},
    {.kind = PrizeKind::Bulb, .sheet = "treasures", .first = 7, .count = 6, .tapSound = "coin", .rainsTogether = true},
};

}  // namespace

std::vector<PrizeItem> allPrizes() {
    std::vector<PrizeItem> prizes;
    for (const Series& series : kSeries) {
        for (int frame = series.first; frame < series.first + series.count; ++frame) {
            prizes.push_back({.id = series.kind,
                              .picture = {series.sheet, frame},
                              .rain = {.name = series.sheet,
                                       .startIndex = series.rainsTogether ? series.first : frame,
                                       .numFrames = series.rainsTogether ? series.count : 1,
                                       .snd = series.tapSound}});
        }
    }
    return prizes;
}

std::vector<PrizeItem> drawPrizes(Random& random, const std::vector<WinItem>& won, int count) {
    std::vector<PrizeItem> prizes = allPrizes();
    const auto wanted = static_cast<std::size_t>(std::clamp(count, 1, static_cast<int>(prizes.size())));
    std::erase_if(prizes, [&](const PrizeItem& prize) { return std::ranges::count(won, prize.picture) > 0; });
    // With 12 wanted and 85 of the 92 won, only 7 are left, so the won ones all come back. Without
    // this, `resize` would fill the gap with default items.
    if (prizes.size() < wanted) prizes = allPrizes();
    random.shuffle(prizes);
    prizes.resize(wanted);
    return prizes;
}

}  // namespace plimble
