/*
 * Works out where the pictures of a sorted set go and then shows them again over a shade. The
 * layout step only reads the screen's measures and the picture count of each bin, so it can run
 * before anything is drawn. The display step needs the shade that was made earlier, fades it in,
 * and builds the panels, labels, tiles, captions and button in the shade's own parent once the
 * fade is done. Both steps number the bins alike: entry k of the labels, places and column widths
 * belongs to entry k of the bin keys.
 */
#include "activities/words/sorting/SortSummary.h"

#include <algorithm>

#include "activities/words/sorting/SortScenes.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "engine/display/Shapes.h"
#include "engine/text/Text.h"
#include "toolkit/Texts.h"

namespace plimble::sortSummaryView {
namespace {

constexpr Millis kShadeIn = 500ms;
constexpr double kPanelHeight = 560, kRowsHeight = 640;
constexpr double kCorner = 12, kBorder = 2;
constexpr double kLabelBlock = 120;
constexpr double kCaptionBelow = 100, kCaptionSize = 42, kCaptionHeight = 50;
/// In rows, the names come closer to their pictures, to leave room for the next row.
constexpr double kRowCaptionBelow = 70;
// Multiplies the scale a tile already has: one that comes at 0.5 is shown at 0.45.
constexpr double kPictureScale = 0.9;
constexpr double kFirstLine = 260;
constexpr int kPerLine = 3;
constexpr Color kCaptionColor{0.25, 0.25, 0.32};

}  // namespace

Ref<Image> create(App& app, const Ref<Group>& layer) {
    const AppState& state = app.state();
    const auto shade =
        sorting::wordsPicture(app, layer, "obj_shader", Size{state.screenFullW, state.screenFullH}).at(state.center);
    shade->setId("review");
    shade->setAlpha(0);
    return shade;
}

// Exactly two bins get side-by-side panels; every other count, zero included, gets one shared
// panel with a row for each bin. Callers must therefore not take the number of panels for the
// number of bins.
SummaryLayout layout(App& app, const std::vector<std::size_t>& counts, bool recycling) {
    const AppState& state = app.state();
    const double ratio = app.consts().screenRatio;
    const double lineGap = ratio < 1.7 ? 250 : 240;
    const std::size_t bins = counts.size();
    std::size_t total = 0;
    for (const std::size_t count : counts) total += count;
    const double average = bins ? static_cast<double>(total) / static_cast<double>(bins) : 0;
    SummaryLayout made;
    if (bins == 2) {
        const double pw = (ratio < 1.5 ? 0.48 : 0.42) * state.screenFullW;
        // The centres stand 1.04 panel widths apart, which leaves a gap of 0.04 between the
        // panels. On a screen 1200 wide with a ratio below 1.5 a panel is 576 wide, and the pair
        // spans 2.04 x 576, about 1175, so it still fits.
        for (const double side : {-0.52, 0.52}) {
            const Vec2 center{state.center.x + side * pw, state.center.y};
            made.panels.push_back({Bounds::around(center, {pw, kPanelHeight})});
            made.labels.push_back({center.x, state.sceneOriginY + 100});
        }
        made.button = {state.center.x, state.maxContentFullY - 80};
        made.buttonSize = {170, 146};
        made.labelText = recycling ? 32 : 42;
        made.captionBelow = kCaptionBelow;
        const double cw = 0.95 * pw / kPerLine;
        // The second line's captions stay clear of the button below them.
        const double buttonTop = made.button.y - made.buttonSize.height / 2;
        // With maxContentFullY at 800 the button's top is at 647, and 647 - 260 - 100 - 50 leaves
        // 237, which wins over a lineGap of 240. The sum reckons with two lines, that is up to six
        // pictures in a bin.
        const double gap = std::min(lineGap, buttonTop - kFirstLine - made.captionBelow - kCaptionHeight);
        for (std::size_t k = 0; k < bins; ++k) {
            std::vector<Vec2> places;
            // The first centre is 0.6 of a column in, so the three columns run from 0.1 to 3.1
            // column widths, about 0.98 of the panel.
            const double left = made.panels[k].bounds.left + 0.6 * cw;
            for (std::size_t i = 0; i < counts[k]; ++i) {
                places.push_back({left + static_cast<double>(i % kPerLine) * cw,
                                  kFirstLine + static_cast<double>(i / kPerLine) * gap});
            }
            made.places.push_back(std::move(places));
            made.columnWidths.push_back(cw);
        }
    } else {
        const double pw = 0.9 * state.screenFullW;
        const Vec2 center{state.center.x + 12, state.center.y};
        made.panels.push_back({Bounds::around(center, {pw, kRowsHeight})});
        made.button = {state.center.x, state.maxContentFullY - 60};
        made.buttonSize = {155, 131};
        made.labelText = recycling ? 28 : 32;
        // The pictures start right of the labels, which stand on the panel's edge, and the rows close up where they
        // would reach the button.
        const double left = made.panels[0].bounds.left + kLabelBlock / 2;
        // All rows share one column width, taken from the average count, so that their pictures
        // line up below each other. With three bins of four and a panel of 1080 it is 0.95 x 1020
        // / 4, about 242. Without pictures the panel's width stands in, which avoids a division by
        // zero.
        const double cw = average > 0 ? 0.95 * (pw - kLabelBlock / 2) / average : pw;
        const double buttonTop = made.button.y - made.buttonSize.height / 2;
        const double firstRow = state.sceneOriginY + 150;
        made.captionBelow = kRowCaptionBelow;
        const double lastRow = buttonTop - made.captionBelow - kCaptionHeight;
        // Rows are at most 200 apart. If 360 is left between the first and the last of three rows,
        // the step is 180. The lower bound of 1 keeps a single bin from dividing by zero, and the
        // cast before the subtraction keeps zero bins from wrapping round.
        const double step = std::min(200.0, (lastRow - firstRow) / std::max<double>(1, static_cast<double>(bins) - 1));
        for (std::size_t k = 0; k < bins; ++k) {
            const Vec2 label{made.panels[0].bounds.left, firstRow + step * static_cast<double>(k)};
            made.labels.push_back(label);
            // The recycling label is centred on its text, which stands a little above the block's place.
            const double y = label.y - (recycling ? 6 : 0);
            std::vector<Vec2> places;
            for (std::size_t i = 0; i < counts[k]; ++i)
                places.push_back({left + 0.6 * cw + static_cast<double>(i) * cw, y});
            made.places.push_back(std::move(places));
            made.columnWidths.push_back(cw);
        }
    }
    return made;
}

void displayView(App& app, Owner& owner, ShowParams params) {
    // Copied out first, because params is moved into the completion callback below and must not be
    // read here afterwards.
    const Ref<Image> shade = params.shade;
    // The callback runs only after the fade, so the app and the set that params.set points to must
    // live at least that long. The tiles and handlers are held by the moved params.
    owner.tween(
        shade,
        {.alpha = 1, .time = kShadeIn, .onComplete = [&app, params = std::move(params)] {
             const Ref<Group> layer{params.shade->parent()};
             std::vector<std::size_t> counts;
             // Counts by exact key. A picture whose category is not among the bins is counted
             // nowhere and gets no place below either.
             for (const std::string& bin : params.bins) {
                 counts.push_back(
                     static_cast<std::size_t>(std::ranges::count(params.pictures, bin, &SummaryPicture::category)));
             }
             const SummaryLayout made = layout(app, counts, params.recycling);
             for (std::size_t k = 0; k < made.panels.size(); ++k) {
                 const Bounds& bounds = made.panels[k].bounds;
                 const auto panel =
                     layer->add<RoundedRect>(bounds.size(), kCorner, consts::ColorWhite).at(bounds.center());
                 panel->setStroke(kBorder, consts::getColorBlack());
                 panel->setId("rect" + std::to_string(k + 1));
             }
             // Without a set no labels are shown, and a set shorter than the bins labels only the
             // first ones.
             for (std::size_t k = 0; k < params.bins.size() && params.set && k < params.set->size(); ++k) {
                 sorting::addLabel(app, layer, (*params.set)[k].letter, params.recycling, made.labelText, kLabelBlock)
                     .at(made.labels[k]);
             }
             for (std::size_t k = 0; k < params.bins.size(); ++k) {
                 std::size_t placed = 0;
                 for (const SummaryPicture& picture : params.pictures) {
                     // The places were made from the same counts, so they are used up in the order
                     // of the pictures.
                     if (picture.category != params.bins[k] || placed >= made.places[k].size()) continue;
                     const Vec2 at = made.places[k][placed++];
                     // This is the tile itself, not a copy, so its new scale, position and tap
                     // handler replace those it had in the game.
                     layer->insert(picture.tile);
                     picture.tile->setScale(picture.tile->xScale() * kPictureScale);
                     picture.tile->setPosition(at);
                     picture.tile->onTap([onTap = picture.onTap](const Tap&) {
                         if (onTap) onTap();
                         return true;
                     });
                     const double size = adjustFontSizeByHeight(app, kCaptionSize, picture.name,
                                                                {made.columnWidths[k], kCaptionHeight}, FitBy::Width);
                     ui::newText(app, layer, picture.name,
                                 {.size = size, .color = kCaptionColor, .maxWidth = made.columnWidths[k]})
                         .at(at + Vec2{0, made.captionBelow})
                         ->setId("caption");
                 }
             }
             const auto button = sorting::wordsPicture(app, layer, "moresorts", made.buttonSize).at(made.button);
             button->setId("moreSorts");
             button->onTap([button, onMore = params.onMoreSorts](const Tap&) {
                 if (onMore) onMore(button);
                 return true;
             });
             // Called last, when the panels, tiles and button are all in place.
             if (params.onShown) params.onShown();
         }});
}

}  // namespace plimble::sortSummaryView
