#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ThreePartBar.h"

namespace plimble {

struct SegmentedControlOptions {
    /// Its frames are left, middle and right, the same three selected, and the divider.
    ImageSheet sheet;
    Size frame{40, 68};  ///< At which the ends are drawn; the control is that high.
    double dividerWidth = 4;

    std::vector<std::string> labels;
    int selected = 1;
    double segmentWidth = 100;
    std::string font;
    double labelSize = 24;  ///< A label too long for its segment is made smaller.
    Color labelColor = Color::gray(0.4);
    Color selectedLabelColor = kBlack;

    /// Is given the number of the segment, also when that was the selected one already.
    std::function<void(int segment)> onPress;
};

/// A row of labelled segments, numbered from 1, of which one is selected. It is placed by its centre.
class SegmentedControl : public Group {
public:
    SegmentedControl() = default;
    SegmentedControl(Group& parent, SegmentedControlOptions options);

    int selected() const { return options_.selected; }
    /// Tells no listener.
    void select(int segment);

    Description describe() const override { return {.kind = "segmentedControl", .frame = selected()}; }

private:
    struct Segment {
        Ref<> idle, chosen, label;
    };

    void addSegment(int index);

    SegmentedControlOptions options_;
    std::vector<Segment> segments_;
};

}  // namespace plimble
