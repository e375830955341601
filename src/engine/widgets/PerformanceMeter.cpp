/*
 * Counts frames between two reports and turns them into a rate every half second, shown beside the
 * memory that the heap and the textures use.
 */
#include "engine/widgets/PerformanceMeter.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/render/Textures.h"
#include "engine/text/Text.h"

namespace plimble {
namespace {

constexpr Size kSize{400, 30};
constexpr Millis kReportInterval = 500ms;
constexpr double kMegabyte = 1 << 20;

// Blocks in use in the arenas, plus the large ones that malloc maps on their own and does not
// count among the first.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

}  // namespace

PerformanceMeter::PerformanceMeter(Group& parent) : Group(parent), since_(std::chrono::steady_clock::now()) {
    add<RoundedRect>(kSize, kSize.height / 2, Color::gray(0, 0.6));
    label_ = add<Text>("", TextStyle{.size = 16});
    eachFrame([this] { ++frames_; });
    every(kReportInterval, [this] { report(); });
    report();
}

void PerformanceMeter::report() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(since_, now);
    // 30 frames in 0.5 s give 60. The report from the constructor has no frames yet and shows 0
    // instead of dividing by next to no time.
    const double rate = frames_ > 0 ? std::exchange(frames_, 0) / elapsed.count() : 0;
    label_->setText(fmt::format("{:.0f} fps    memory {:.1f} MB    textures {:.1f} MB", rate, heapMegabytes(),
                                static_cast<double>(engine().textures().bytes()) / kMegabyte));
    // Placed anew with each report, so it follows a resized window.
    setPosition({engine().screen().center().x, engine().screen().visible().top + kSize.height});
}

}  // namespace plimble
