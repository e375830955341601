#pragma once

#include <functional>
#include <string_view>

#include "app/App.h"
#include "engine/display/Group.h"

/// The options that stand above a list of levels. Each writes a choice straight into `AppState` or the profile, and
/// then calls back; none saves. All but the slider are placed by their centres:
///
///     utilsUI::createMazeOptions(app(), view(), [this] { rebuild(); }).at(state.center.x, backButton->y());
namespace plimble::utilsUI {

/// How many pieces a picture is cut into. It is placed by the middle of its right edge, which has a margin of 32.
Ref<Group> createPuzzleSizeSlider(App& app, const Ref<Group>& parent);
/// Opens the chooser of picture activities, which returns to `fromScene`.
Ref<Group> createActivitiesButton(App& app, const Ref<Group>& parent, std::string_view fromScene);

Ref<Group> createMazeOptions(App& app, const Ref<Group>& parent, Callback onChange = {});
Ref<Group> createTraceABCOptions(App& app, const Ref<Group>& parent, Callback onChange = {});
/// `onChange` is for the number of dots alone, not for the choice of numbers or letters.
Ref<Group> createDotsOptions(App& app, const Ref<Group>& parent, Callback onChange = {});

struct SegmentRow {
    std::string_view labelKey;
    std::string_view segmentsKey;  ///< Of a list of strings.
    int defaultSegment = 1;
    std::function<void(int segment)> onChange;  ///< Segments count from 1.
    bool onDarkBoard = false;                   ///< The label is then light, to read over it.
};

/// Segments that stand for the values of `setting`, in their order.
template <class Setting>
SegmentRow rowFor(Setting& setting, std::string_view labelKey, std::string_view segmentsKey, Callback onChange = {}) {
    return {labelKey, segmentsKey, static_cast<int>(setting), [&setting, onChange](int segment) {
                setting = static_cast<Setting>(segment);
                if (onChange) onChange();
            }};
}

/// A label and its segments. It writes nothing.
Ref<Group> createGenericSegmentControl(App& app, const Ref<Group>& parent, SegmentRow row);

}  // namespace plimble::utilsUI
