#pragma once

#include "play/levels/LevelSelectView.h"
#include "play/levels/PagedStrip.h"

/// The two views of a picture pack's levels. Both are centred across the screen, and give each item the id "level"
/// and its number.
///
///     puzzleSelectView::create(app(), {.parent = view(), .center = app().state().center});
namespace plimble {

namespace puzzleSelectView {

/// The current pack's thumbnails in two rows, page by page. A tap makes that pack current again.
Ref<PagedStrip> create(App& app, const LevelViewParams& params);

}  // namespace puzzleSelectView

/// The pictures of the zone `defaultPackCurrZone`, three in a row.
class zonePuzzleSelectView : public Group {
public:
    static Ref<zonePuzzleSelectView> create(App& app, const LevelViewParams& params);

    zonePuzzleSelectView() = default;
    explicit zonePuzzleSelectView(Group& parent) : Group(parent) {}

    void Show() { setVisible(true); }
};

/// The level-selection page's view of a picture pack: zone by zone where `isChosenByZone`, else page by page.
LevelSelectView pictureLevelView();

/// Whether the current pack's levels are shown one zone at a time.
bool isChosenByZone(App& app);

}  // namespace plimble
