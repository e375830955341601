/*
 * Dresses the engine's slider, segmented control and progress bar in the app's pictures, and adds
 * numbers to the slider and the bar. Each skin function cuts one picture into frames, whose order
 * matters because the widgets receive them as a plain list. The slider hands itself to its
 * listeners, so that they can update its number through `setText`. The bar turns each value it is
 * given into a fill and a text.
 */
#include "toolkit/Controls.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/widgets/ProgressView.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Numerals.h"

namespace plimble {
namespace {

constexpr double kProgressTextSize = consts::textFontSize - 10;

/// A skin whose frames stand in a row, along the top of its picture.
ImageSheet loadSkin(App& app, const std::string& file, Size sheet, std::initializer_list<Bounds> boxes) {
    // The boxes are in the units of `sheet`, the size of the whole picture, and become frames in
    // the order given.
    std::vector<PackedFrame> frames;
    for (const Bounds& box : boxes) frames.push_back({box});
    return {app.assetLoader().loadTexture(File::resource(consts::controlsDir + file)), frames, sheet};
}

constexpr Bounds frameAt(double left, double width, double height) { return {left, 0, left + width, height}; }

SliderSkin sliderSkin(App& app, double width) {
    constexpr Size kSheet{480, 88};
    constexpr Bounds kEnd = frameAt(0, 64, 60);
    constexpr Bounds kHandle = frameAt(384, 96, 88);
    // The whole skin scales with the slider's width. At 400 the scale is 400 / 480, so the handle
    // of 96 by 88 becomes 80 by about 73.
    const double scale = width / kSheet.width;
    return {.sheet = loadSkin(app, "slider.png", kSheet,
                              {kEnd, frameAt(64, 64, 60), frameAt(128, 64, 60), frameAt(192, 192, 60), kHandle}),
            .frame = kEnd.size() * scale,
            .handle = kHandle.size() * scale};
}

ImageSheet segmentSkin(App& app) {
    const auto part = [](int index) { return frameAt(40 * index, 40, 68); };
    // The six parts fill 0 to 240. The seventh, narrow frame runs from 245 to 249, apart from the
    // others.
    return loadSkin(app, "segmentSheet.png", {250, 68},
                    {part(0), part(1), part(2), part(3), part(4), part(5), frameAt(245, 4, 68)});
}

ImageSheet progressSkin(App& app) {
    const auto part = [](int index) { return frameAt(64 * index, 64, 64); };
    return loadSkin(app, "progressBar.png", {384, 64}, {part(0), part(1), part(2), part(3), part(4), part(5)});
}

/// With a pale rim, as it lies over a bar's dark track and its bright fill alike.
TextStyle numberStyle(App& app, double size) {
    return {.font = app.consts().fontName,
            .size = size,
            .color = consts::getHeaderColor(),
            .outline = size / 10,
            .outlineColor = kWhite};
}

}  // namespace

SliderControl::SliderControl(Group& parent, App& app, const SliderParams& params) : Group(parent) {
    constexpr double kIndent = 12;
    // Copies the listener into the closure, since `params` is only borrowed for the constructor.
    // The wrapper also lets a listener be left out, as an empty one is skipped.
    const auto withControl = [this](const std::function<void(SliderControl&, int)>& listener) {
        return [this, listener](int value) {
            if (listener) listener(*this, value);
        };
    };
    setId(params.label);
    // The slider is placed by its centre, so a width of 400 puts it at 212 and leaves the indent
    // of 12 on the left. It has to exist before `setText`, which reads its position.
    slider_ = add<Slider>(SliderOptions{.skin = sliderSkin(app, params.width),
                                        .width = params.width,
                                        .value = params.value,
                                        .onChange = withControl(params.onChange),
                                        .onRelease = withControl(params.onRelease)})
                  .at(kIndent + params.width / 2, 0);
    numberOnHandle_ = params.numberOnHandle;
    numText_ = add<Text>("", numberStyle(app, consts::textFontSize + (numberOnHandle_ ? -4 : 8)));
    setText(params.value);
}

void SliderControl::setText(int number) {
    numText_->setText(std::to_string(number));
    // The place is worked out anew on each call. With the number on the handle, the number follows
    // the handle only when this is called after a move.
    numText_.at(slider_->x() + (numberOnHandle_ ? slider_->handleX() : 0), 0);
}

ProgressBar::ProgressBar(Group& parent, App& app, const ProgressParams& params)
    : Group(parent), app_(&app), params_(params) {
    setAnchor(anchor::kCenter);
    // Whether the bar is animated is settled here from the first total; `setEnd` does not alter
    // it.
    view_ = add<ProgressView>(ProgressViewOptions{.sheet = progressSkin(app),
                                                  .frame = {params.size, params.size},
                                                  .width = 1.2 * params.width,
                                                  .animated = params.end != ProgressParams::kNoTotal});
    if (!params.showText) return;
    text_ = add<Text>("", numberStyle(app, kProgressTextSize));
    showText(params.percent ? "0%" : fmt::format("{} / {}", params.start, params.end));
}

void ProgressBar::setProgressValue(double value) {
    // A value that arrives after the bar was removed is ignored.
    if (!alive()) return;
    // Cuts off rather than rounds: 120999 becomes 120.
    const auto thousands = [this](double amount) { return utils::GroupDigits(*app_, std::trunc(amount / 1000)); };
    if (params_.end == ProgressParams::kNoTotal) {
        view_->setProgress(1);
        return showText(thousands(value) + "kb");
    }
    // A total of zero gives 0 instead of a division by zero, and the clamp keeps values beyond the
    // total at 100. With a start of 0 and an end of 200, a value of 50 gives 25 percent, and the
    // bar is set to 0.25.
    const double percent = params_.end > 0 ? std::clamp(100 * (value - params_.start) / params_.end, 0.0, 100.0) : 0;
    view_->setProgress(percent / 100);
    // The percentage is cut to a whole number, so 99.9 shows as 99% and 100% appears only when the
    // bar is full. One digit is padded to two places, which keeps the text from shifting.
    showText(params_.percent ? fmt::format("{:2}%", static_cast<int>(percent))
                             : thousands(value) + " / " + thousands(params_.end));
}

double ProgressBar::progress() const { return view_->progress(); }

void ProgressBar::showText(std::string text) {
    // The full size is restored first, because an earlier, longer text may have been shrunk and
    // the next would stay small.
    text_->setFontSize(kProgressTextSize);
    text_->setText(std::move(text));
    // The bar is wider than this limit: at a width of 200 the text gets 188 and the bar 240.
    text_->shrinkToWidth(params_.width - 12);
}

Ref<SegmentedControl> utils::createSegmentControl(App& app, const Ref<Group>& parent, SegmentParams params) {
    // The labels and the callback are moved out of `params`, which is this function's own copy.
    return parent->add<SegmentedControl>(
        SegmentedControlOptions{.sheet = segmentSkin(app),
                                .labels = std::move(params.labels),
                                .selected = params.selected,
                                .segmentWidth = params.segmentWidth,
                                .font = app.consts().headerFontName,
                                .labelSize = params.labelSize.value_or(consts::messageTitleFontSize - 6),
                                .labelColor = consts::getIntroGoColor().withAlpha(0.71),
                                .selectedLabelColor = consts::headerColor,
                                .onPress = std::move(params.onPress)});
}

Ref<SliderControl> utils::createSliderControl(App& app, const Ref<Group>& parent, const SliderParams& params) {
    return parent->add<SliderControl>(app, params);
}

Ref<ProgressBar> utils::createProgressBar(App& app, const Ref<Group>& parent, const ProgressParams& params) {
    return parent->add<ProgressBar>(app, params);
}

}  // namespace plimble
