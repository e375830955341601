/*
 * Builds a row of equally wide segments, each with an idle bar, a selected bar in the same place,
 * and a label. The constructor adds segments, then dividers, then calls select(), which shows one
 * bar of each pair and colours the labels. A press takes the same path through select() before the
 * app hears of it.
 */
#include "engine/widgets/SegmentedControl.h"

#include "engine/display/Image.h"
#include "engine/text/Text.h"

namespace plimble {
namespace {

constexpr int kSelectedFrameOffset = 3;
constexpr int kDividerFrame = 7;
constexpr double kLabelMargin = 8;

}  // namespace

SegmentedControl::SegmentedControl(Group& parent, SegmentedControlOptions options)
    : Group(parent), options_(std::move(options)) {
    setAnchor(anchor::kCenter);
    const int count = static_cast<int>(options_.labels.size());
    for (int index = 0; index < count; ++index) addSegment(index);
    // Positions count from the middle of the row: three segments 100 wide start at -150, -50 and
    // 50, and their dividers stand at -50 and 50.
    for (int index = 1; index < count; ++index) {
        add<Image>(options_.sheet.frame(kDividerFrame), Size{options_.dividerWidth, options_.frame.height})
            .at((index - count / 2.0) * options_.segmentWidth, 0);
    }
    select(options_.selected);
}

void SegmentedControl::addSegment(int index) {
    const int count = static_cast<int>(options_.labels.size());
    const double width = options_.segmentWidth;
    const Ref<Group> segment = add().at((index - count / 2.0) * width, 0);
    const auto addBar = [&](int offset) {
        // Inner sides take the middle frame, so that neighbours join: three idle segments use 1,
        // 2, 2, then 2, 2, 2, then 2, 2, 3.
        const BarFrames frames{offset + (index == 0 ? 1 : 2), offset + 2, offset + (index == count - 1 ? 3 : 2)};
        return segment->add<ThreePartBar>(options_.sheet, frames, options_.frame, width);
    };
    const Ref<> idle = addBar(0);
    const Ref<> chosen = addBar(kSelectedFrameOffset);
    const auto label = segment->add<Text>(options_.labels[index], TextStyle{options_.font, options_.labelSize});
    label.at(width / 2, 0)->shrinkToWidth(width - 2 * kLabelMargin);
    segments_.push_back({idle, chosen, label});

    segment->swallowInput();
    segment->onTouch([this, number = index + 1](const Touch& touch) {
        if (!touch.began()) return false;
        // Comes before the callback, so that selected() already gives the new number there.
        select(number);
        if (options_.onPress) options_.onPress(number);
        return true;
    });
}

void SegmentedControl::select(int segment) {
    options_.selected = segment;
    for (int number = 1; const Segment& each : segments_) {
        const bool chosen = number++ == segment;
        each.idle->setVisible(!chosen);
        each.chosen->setVisible(chosen);
        each.label->setColor(chosen ? options_.selectedLabelColor : options_.labelColor);
    }
}

}  // namespace plimble
