/*
 * Builds rows of settings for menus: labelled segment controls, a slider for the puzzle size and a
 * button that leads to the activities. Segment rows pass through `OptionRow`, which sets each part
 * to the right of the last; `fitted` comes at the end and shrinks the whole to the room on the
 * screen. Most rows are made by `rowFor` from a setting in the app's state, while the slider reads
 * and writes the difficulty of `app.character()`. The handlers keep a reference to the app, so it
 * must outlive the controls.
 */
#include "toolkit/menus/OptionRows.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/display/Shapes.h"
#include "toolkit/Buttons.h"
#include "toolkit/Controls.h"
#include "toolkit/Texts.h"

namespace plimble::utilsUI {
namespace {

constexpr double kLabelGap = 8;
constexpr double kLabelHeight = 64;
constexpr double kLeastOneLineShare = 0.75;  // of a label's font size
constexpr double kSegmentMargin = 10;
constexpr double kLeastSegmentFontSize = 22;
constexpr double kBackButtonRoom = 104;  // kept free at both ends, as a row is centred

constexpr double kSliderWidth = 400;
constexpr double kSliderMargin = 32;
constexpr Size kSliderTitle{320, 44};
// Spreads the sizes evenly over the slider, with the first and the last at its ends: n sizes have
// n - 1 steps between them, so there must be at least two.
constexpr double kValuesPerSize = static_cast<double>(Slider::kMaxValue) / (consts::puzzleSizes.size() - 1);

// The font sizes and the segment width are multiplied by the row's `factor_`, which is 0.8 on an
// iPad; `labelWidth` is used as it stands.
struct RowMeasures {
    double labelSize = consts::messageTitleFontSize - 4;
    double labelWidth = 280;
    double segmentFontSize = consts::messageTitleFontSize + 2;  ///< Less 2 for each letter of the longest label.
    double segmentWidth = 160;
};

/// Lays labels and segments side by side, and keeps the whole between the screen's corner buttons.
class OptionRow {
public:
    // The group is added to `parent` at once. This object only places parts in it and may be a
    // temporary, as the group lives on without it.
    OptionRow(App& app, const Ref<Group>& parent)
        : app_(app), factor_(app.consts().isIPad ? 0.8 : 1), view_(parent->add().with({.anchor = anchor::kCenter})) {}

    OptionRow& add(SegmentRow row, const RowMeasures& measures = {}) {
        // The label comes first for its place in the row, and because `row` is moved from in the
        // next step. An empty key gives no label and takes no room.
        if (!row.labelKey.empty()) append(label(row.labelKey, measures, row.onDarkBoard));
        append(segments(std::move(row), measures));
        return *this;
    }

    OptionRow& space(double width) {
        // `append` has already left `kLabelGap` after the last part, so that is taken off again:
        // `space(25)` leaves exactly 25 between the parts.
        end_ += width - kLabelGap;
        return *this;
    }

    Ref<Group> fitted() const {
        // Measures the width, so every part must be in by now. With room for 800, a row of 1000 is
        // scaled to 0.8; one of 500 stays at 1, as a row is never enlarged.
        const double room = app_.state().screenW - 2 * kBackButtonRoom;
        return view_.with({.scale = room / std::max(room, view_->width())});
    }

private:
    void append(const Ref<>& part) {
        // Anchored at its left edge, so `end_` is where the part begins: parts of 100 and 300
        // start at 0 and 108.
        part.with({.anchor = anchor::kLeft}).at(end_, 0);
        end_ += part->width() + kLabelGap;
    }

    /// It takes a second line sooner than shrink.
    Ref<> label(std::string_view key, const RowMeasures& measures, bool onDarkBoard) const {
        const std::string text = app_.i10l().getString(key);
        TextParams params{.size = measures.labelSize * factor_,
                          .color = onDarkBoard ? consts::getHeaderTextColor() : consts::getHeaderColor(),
                          .maxWidth = measures.labelWidth,
                          .maxHeight = kLabelHeight,
                          .align = Align::Right,
                          .font = app_.consts().headerFontName};
        // The size is first worked out without asking for a wrap. If a label of size 40 would have
        // to go below 30 to fit, it is wrapped instead.
        params.wrap = ui::fittedSize(app_, text, params) < params.size * kLeastOneLineShare;
        return ui::newText(app_, view_, text, params);
    }

    Ref<> segments(SegmentRow row, const RowMeasures& measures) const {
        const auto labels = app_.i10l().getList(row.segmentsKey);
        const double width = measures.segmentWidth * factor_;
        // One size serves all the segments. Each label is fitted starting from no more than the
        // size reached so far, so a long one holds back those after it too.
        double size = measures.segmentFontSize * factor_;
        for (const std::string& text : labels) {
            // From a base of 40, a label of 6 letters asks for 28; one of 10 would ask for 20 and
            // is held at 22. The fit to the segment's width comes after this limit.
            const double wanted =
                std::max(measures.segmentFontSize * factor_ - 2 * I10l::len(text), kLeastSegmentFontSize);
            size = ui::fittedSize(app_, text, {.size = std::min(size, wanted), .maxWidth = width - 2 * kSegmentMargin});
        }
        return utils::createSegmentControl(app_, view_,
                                           {.labels = labels,
                                            .selected = row.defaultSegment,
                                            .segmentWidth = width,
                                            .labelSize = size,
                                            .onPress = std::move(row.onChange)});
    }

    App& app_;
    double factor_;
    Ref<Group> view_;
    double end_ = 0;
};

}  // namespace

Ref<Group> createPuzzleSizeSlider(App& app, const Ref<Group>& parent) {
    const Ref<Group> view = parent->add().with({.anchor = anchor::kRight});
    // An unseen strip, 464 wide, that gives the group a steady width with a margin of 32 on either
    // side of the slider.
    view->add<Rect>(Size{kSliderWidth + 2 * kSliderMargin, 1}, kTransparent);
    ui::newText(app, view, app.i10l().getString("sizeButtonText"),
                {.size = consts::textFontSize + 6,
                 .color = consts::getHeaderColor(),
                 .maxWidth = kSliderTitle.width,
                 .maxHeight = kSliderTitle.height,
                 .font = app.consts().headerFontName})
        ->setAnchor(anchor::kBottom);

    const auto choose = [&app](SliderControl& control, int value) {
        // Rounds to the nearest size, and adds 1 because size ids count from 1. If a size took 25
        // values, 60 would give 2.4, so step 2 and size 3.
        const int sizeId = static_cast<int>(std::lround(value / kValuesPerSize)) + 1;
        control.setText(consts::getPuzzleSize(sizeId).pieces);
        // Moving the slider replaces whatever type of difficulty was set before, along with the
        // size.
        app.character().SetDiffType(DifficultyType::Exact);
        app.character().SetDiffId(sizeId);
    };
    const int sizeId = app.character().GetDiffId();
    // The reverse of the sum in `choose`: at 25 values to a size, size 3 starts the slider at 50,
    // which `choose` turns back into 3.
    const int value = static_cast<int>(std::lround((sizeId - 1) * kValuesPerSize));
    utils::createSliderControl(
        app, view,
        {.label = "puzzleSize", .value = value, .width = kSliderWidth, .numberOnHandle = true, .onChange = choose})
        .with({.anchor = anchor::kTop})
        ->setText(consts::getPuzzleSize(sizeId).pieces);
    return view;
}

Ref<Group> createActivitiesButton(App& app, const Ref<Group>& parent, std::string_view fromScene) {
    // The name is copied into a string, as the button may be pressed long after the view's text is
    // gone.
    const auto open = [&app, params = SceneParams{.fromScene = std::string{fromScene}}] {
        app.navigation().gotoScene(consts::ActivitiesSelectScreenName, params);
    };
    return ui::newDefaultButton(app, parent, "activitiesButtonText", open, {.scale = 0.8});
}

Ref<Group> createMazeOptions(App& app, const Ref<Group>& parent, Callback onChange) {
    // The smallest cells, which make the hardest maze, are size 1, and come last.
    const auto reversed = [](int position) { return 4 - position; };
    SizeOption& size = app.state().mazeSize;
    const SegmentRow row = rowFor(size, "mazeSizeLabel", "mazeSize", std::move(onChange));
    // `reversed` undoes itself, so it serves both ways over positions 1 to 3: position 1 is shown
    // as segment 3, and a press on segment 3 passes 1 to the row's own handler. That handler is
    // copied into the lambda because `row` ends with this function.
    return createGenericSegmentControl(app, parent,
                                       {row.labelKey, row.segmentsKey, reversed(row.defaultSegment),
                                        [reversed, set = row.onChange](int segment) { set(reversed(segment)); }});
}

Ref<Group> createTraceABCOptions(App& app, const Ref<Group>& parent, Callback onChange) {
    // The empty label key makes `OptionRow` leave the label out, so only the segments appear.
    return createGenericSegmentControl(app, parent,
                                       rowFor(app.state().abcOption, {}, "abcOptions", std::move(onChange)));
}

Ref<Group> createDotsOptions(App& app, const Ref<Group>& parent, Callback onChange) {
    constexpr RowMeasures kWide{.labelSize = consts::messageTitleFontSize - 12,
                                .labelWidth = 150,
                                .segmentFontSize = consts::messageTitleFontSize};
    // Two controls share this row, so the second gets segments of 100 instead of 160. `onChange`
    // goes to that second one; the first is given an empty callback.
    RowMeasures narrow = kWide;
    narrow.segmentWidth = 100;
    AppState& state = app.state();
    return OptionRow{app, parent}
        .add(rowFor(state.seqMode, "seqModeLabel", "seqMode", {}), kWide)
        .space(25)
        .add(rowFor(state.dotsNumSize, "dotsRangeSizeLabel", "dotsRangeSize", std::move(onChange)), narrow)
        .fitted();
}

Ref<Group> createGenericSegmentControl(App& app, const Ref<Group>& parent, SegmentRow row) {
    return OptionRow{app, parent}.add(std::move(row)).fitted();
}

}  // namespace plimble::utilsUI
