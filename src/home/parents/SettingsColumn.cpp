/*
 * Places labelled controls inside one sheet, with rows counted down from its top and the choice
 * built up from its bottom. The labels of a kind are measured together before the first is drawn.
 * A change passes through write(), which stores it in the setting and then tells the callback. The
 * handlers keep a copy of the row, but its reference still leads to the caller's value, which must
 * therefore outlive the controls.
 */
#include "home/parents/SettingsColumn.h"

#include <cmath>

#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Controls.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kMargin = 20;
// Three rows take 264 and the choice with its label 132. A fourth row would bring that to 484,
// more than the 412 that the sheets of the settings page leave inside their margins.
constexpr double kRowHeight = 88;
constexpr double kLabelSize = 30;
constexpr double kLabelHeight = 64;
constexpr double kVolumeLabelWidth = 124;
constexpr double kSliderIndent = 12;
constexpr double kBoxWidth = 74;  // with the gap before its text
constexpr double kSegmentHeight = 68;
constexpr double kSegmentMargin = 10;
constexpr double kSegmentLabelSize = 26;

TextParams labelParams(App& app, double width) {
    return {.size = kLabelSize,
            .color = consts::headerColor,
            .maxWidth = width,
            .maxHeight = kLabelHeight,
            .font = app.consts().headerFontName};
}

// The size that comes out of one label is the starting size for the next, so it ends at one that
// suits the whole list. The width limit is the same for all of them.
template <class Value>
TextParams fittingAll(App& app, const std::vector<SettingRow<Value>>& settings, double width) {
    TextParams params = labelParams(app, width);
    for (const auto& setting : settings)
        params.size = ui::fittedSize(app, app.i10l().getString(setting.labelKey), params);
    return params;
}

template <class Value>
void write(const SettingRow<Value>& setting, Value value) {
    // The row is const but its value is a reference, so the setting itself can be written. It is
    // stored before the call, so a callback that reads the setting finds the new value.
    setting.value = value;
    if (setting.onChange) setting.onChange(value);
}

}  // namespace

SettingsColumn::SettingsColumn(App& app, Ref<Group> parent, const Bounds& sheet)
    : app_(app), parent_(std::move(parent)), room_(sheet.grown(-kMargin)) {}

void SettingsColumn::addVolumes(const std::vector<SettingRow<double>>& volumes) const {
    const TextParams label = fittingAll(app_, volumes, kVolumeLabelWidth);
    for (int row = 0; const SettingRow<double>& volume : volumes) {
        const double y = rowY(row++);
        // Captures the row by copy, because the list passed in may be a temporary that is gone by
        // the time the slider moves.
        const auto onChange = [volume](SliderControl& control, int value) {
            control.setText(value);
            // The cast comes before the division, so that fractions survive it: half of the
            // maximum is stored as 0.5.
            write(volume, static_cast<double>(value) / Slider::kMaxValue);
        };
        addLabel(volume.labelKey, label, y);
        utils::createSliderControl(app_, parent_,
                                   {.label = std::string{volume.labelKey},
                                    .value = static_cast<int>(std::lround(volume.value * Slider::kMaxValue)),
                                    .width = room_.width() - kVolumeLabelWidth - kSliderIndent,
                                    .numberOnHandle = true,
                                    .onChange = onChange})
            .at(room_.left + kVolumeLabelWidth, y);
    }
}

void SettingsColumn::addSwitches(const std::vector<SettingRow<bool>>& switches) const {
    const TextParams label = fittingAll(app_, switches, room_.width() - kBoxWidth);
    for (int row = 0; const SettingRow<bool>& setting : switches) {
        // The box and its text are centred as one button. The text is limited to the room less 74,
        // which leaves space for the box.
        ui::newDefaultCheckBoxButton(
            app_, parent_, setting.labelKey, setting.value, [setting](bool ticked) { write(setting, ticked); },
            {.size = std::floor(label.size), .textColor = label.color, .textWidth = label.maxWidth})
            .at(room_.center().x, rowY(row++));
    }
}

void SettingsColumn::addChoice(const utilsUI::SegmentRow& choice) const {
    const auto labels = app_.i10l().getList(choice.segmentsKey);
    // The segments share the room evenly: 420 wide with three labels makes 140 each, of which 120
    // is for the text.
    const double width = room_.width() / static_cast<double>(labels.size());
    TextParams fit{.size = kSegmentLabelSize, .maxWidth = width - 2 * kSegmentMargin};
    // One size for all segments, found in the same way as for the rows.
    for (const std::string& label : labels) fit.size = ui::fittedSize(app_, label, fit);

    const double top = room_.bottom - kSegmentHeight;
    // Centred half a label's height above the control, so the label's space ends where the
    // segments begin.
    addLabel(choice.labelKey, labelParams(app_, room_.width()), top - kLabelHeight / 2);
    const auto control = utils::createSegmentControl(app_, parent_,
                                                     {.labels = labels,
                                                      .selected = choice.defaultSegment,
                                                      .segmentWidth = width,
                                                      .labelSize = fit.size,
                                                      .onPress = choice.onChange});
    control.at(room_.center().x, top + kSegmentHeight / 2)->setId(std::string{choice.segmentsKey});
}

void SettingsColumn::addLabel(std::string_view key, const TextParams& params, double y) const {
    ui::newText(app_, parent_, app_.i10l().getString(key), params).with({.anchor = anchor::kLeft}).at(room_.left, y);
}

// Rows count from 0 and the result is a row's centre: 44, 132 and 220 below the top of the room.
double SettingsColumn::rowY(int row) const { return room_.top + (row + 0.5) * kRowHeight; }

}  // namespace plimble
