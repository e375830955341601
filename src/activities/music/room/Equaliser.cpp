#include "activities/music/room/Equaliser.h"

#include <cstddef>

#include "engine/Random.h"
#include "engine/display/Node.h"

namespace plimble::music {
namespace {

constexpr Millis kRiseStep = 25ms;  // between one bar of a column and the next
constexpr Millis kHold = 400ms;     // from the run to where the bottom bar would go dark, less a step a bar

constexpr Color kDark = Color::hex(0x2c3a66);
/// From the bottom: green up to red, as on a meter.
constexpr std::array<Color, Equaliser::kRows> kLit = {Color::hex(0x3ee07a), Color::hex(0xb6ea3c), Color::hex(0xffd23c),
                                                      Color::hex(0xff5a4a)};

}  // namespace

Equaliser::Equaliser(Owner& scene, std::vector<Ref<>> bars) : timers_(scene) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars_.push_back({std::move(bars[i])});
        light(bars_.back(), static_cast<int>(i % kRows), false);
    }
}

void Equaliser::run(Random& random) {
    if (bars_.size() < static_cast<std::size_t>(kColumns * kRows)) return;
    for (int column = 0; column < kColumns; ++column) {
        const int taking = random.draw(1, kRows);
        for (int row = 0; row < taking; ++row) {
            Bar& bar = bars_[static_cast<std::size_t>(column * kRows + row)];
            const int k = row + 1;
            if (bar.switchOff.active()) {
                // Lit already, or about to be: it only stays on longer.
                bar.switchOff.cancel();
            } else {
                bar.lightUp = timers_.after(kRiseStep * (k - 1), [&bar, row] { light(bar, row, true); });
            }
            bar.switchOff = timers_.after(kHold - kRiseStep * k, [&bar, row] {
                bar.lightUp.cancel();
                light(bar, row, false);
            });
        }
    }
}

bool Equaliser::isLit(int column, int row) const {
    const Bar& bar = bars_.at(static_cast<std::size_t>(column * kRows + row));
    return bar.image && bar.image->color() == kLit[static_cast<std::size_t>(row)];
}

void Equaliser::light(Bar& bar, int row, bool on) {
    if (bar.image) bar.image->setColor(on ? kLit[static_cast<std::size_t>(row)] : kDark);
}

}  // namespace plimble::music
