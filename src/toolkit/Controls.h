#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/text/Text.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Slider.h"

namespace plimble {

class App;
class ProgressView;

struct SegmentParams {
    std::vector<std::string> labels;  ///< Already translated.
    int selected = 1;
    double segmentWidth = 160;
    std::optional<double> labelSize;
    std::function<void(int segment)> onPress;  ///< Segments count from 1.
};

class SliderControl;

struct SliderParams {
    std::string label;  ///< Becomes the control's id; it is not drawn.
    int value = 0;      ///< From 0 to 100.
    double width = 400;
    bool numberOnHandle = false;  ///< For a short slider, where the handle would mostly lie half under it.
    /// The number over the slider changes only when this calls `setText`.
    std::function<void(SliderControl& control, int value)> onChange;
    std::function<void(SliderControl& control, int value)> onRelease;
};

/// A slider with a number over its middle. It is placed by the middle of its left edge.
class SliderControl : public Group {
public:
    SliderControl() = default;
    SliderControl(Group& parent, App& app, const SliderParams& params);

    const std::string& label() const { return id(); }
    const Ref<Slider>& slider() const { return slider_; }
    void setText(int number);

private:
    Ref<Slider> slider_;
    Ref<Text> numText_;
    bool numberOnHandle_ = false;
};

struct ProgressParams {
    static constexpr double kNoTotal = -1;

    double start = 0;
    double end = 100;    ///< With `kNoTotal` the bar is full and its text counts kilobytes.
    double width = 200;  ///< Of the text; the bar is a fifth wider.
    double size = 32;    ///< Its height.
    bool showText = false;
    bool percent = false;  ///< Otherwise the text is in thousands: "120 / 2,500".
};

/// A bar for a download, placed by its centre. It starts empty.
class ProgressBar : public Group {
public:
    ProgressBar() = default;
    ProgressBar(Group& parent, App& app, const ProgressParams& params);

    void setProgressValue(double value);
    /// For a total that is learnt on the way; it shows from the next value on.
    void setEnd(double end) { params_.end = end; }
    /// From 0 to 1.
    double progress() const;

private:
    void showText(std::string text);

    App* app_ = nullptr;
    ProgressParams params_;
    Ref<ProgressView> view_;
    Ref<Text> text_;
};

/// The engine's widgets in the app's skins, each made at the origin of `parent`.
namespace utils {

Ref<SegmentedControl> createSegmentControl(App& app, const Ref<Group>& parent, SegmentParams params);
Ref<SliderControl> createSliderControl(App& app, const Ref<Group>& parent, const SliderParams& params);
Ref<ProgressBar> createProgressBar(App& app, const Ref<Group>& parent, const ProgressParams& params);

}  // namespace utils
}  // namespace plimble
