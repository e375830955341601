#pragma once

#include "engine/widgets/ThreePartBar.h"

namespace plimble {

struct ProgressViewOptions {
    /// Its frames are the left, middle and right of the track, then of the fill.
    ImageSheet sheet;
    Size frame;  ///< At which the ends are drawn; the bar is that high.
    double width = 200;
    bool animated = true;
};

/// A bar that fills from the left, placed by its centre. It starts empty.
class ProgressView : public Group {
public:
    ProgressView() = default;
    ProgressView(Group& parent, const ProgressViewOptions& options);

    double progress() const { return progress_; }
    /// From 0 to 1.
    void setProgress(double progress);

    Description describe() const override { return {.kind = "progressView", .whole = true}; }

private:
    void show(double share);

    double length_ = 0;
    bool animated_ = false;
    double progress_ = 0;
    double shown_ = 0;
    Ref<Container> window_;
    Ref<ThreePartBar> fill_;
    Task filling_;
};

}  // namespace plimble
