#pragma once

#include "activities/board/parts/PartPage.h"

namespace plimble {

namespace spotDiffItemSelectView {

/// The levels of the current part of the spot-the-difference pack, five to a row and all on one page. Each item has
/// the id "level" and its number in the part.
Ref<Group> create(App& app, const LevelViewParams& params);

}  // namespace spotDiffItemSelectView

/// The level-selection page's view of the spot-the-difference pack.
LevelSelectView spotDiffLevelView();

/// Lets the child pick a part of the spot-the-difference pack, each shown by one of its scenes.
class SpotDiffPackSelectPage : public PartPage {
public:
    using PartPage::PartPage;

private:
    void addParts(const Ref<Group>& parts) override;
    Ref<UiButton> addButton(const Ref<Group>& parts, int part);
};

}  // namespace plimble
