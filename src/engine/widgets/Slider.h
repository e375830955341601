#pragma once

#include <functional>

#include "engine/widgets/ThreePartBar.h"

namespace plimble {

/// The frames of the sheet are: left end, middle, right end, fill, handle.
struct SliderSkin {
    ImageSheet sheet;
    Size frame;  ///< At which the ends are drawn; the bar is that high.
    Size handle;
};

struct SliderOptions {
    SliderSkin skin;
    double width = 200;
    int value = 50;
    /// On the press and whenever the finger changes the value; not on `setValue`.
    std::function<void(int value)> onChange;
    std::function<void(int value)> onRelease;
};

/// A horizontal slider with whole values from 0 to 100, placed by its centre.
class Slider : public Group {
public:
    static constexpr int kMaxValue = 100;

    Slider() = default;
    Slider(Group& parent, SliderOptions options);

    int value() const { return options_.value; }
    void setValue(int value);
    /// From the slider's centre.
    double handleX() const { return handle_->x(); }

    Bounds localBounds() const override;
    Description describe() const override;

private:
    bool follow(const Touch& touch);
    double travel() const { return options_.width - options_.skin.handle.width; }

    SliderOptions options_;
    Ref<> fill_;
    Ref<> handle_;
};

}  // namespace plimble
