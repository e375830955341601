#pragma once

#include "activities/board/parts/PartPage.h"
#include "play/levels/PagedStrip.h"

namespace plimble {

struct FlowPack;

namespace flowItemSelectView {

/// The levels of the current part of the path-joining pack, a page for each sub-pack, titled with its board size. Each
/// item has the id "level" and its number.
Ref<PagedStrip> create(App& app, const LevelViewParams& params);

}  // namespace flowItemSelectView

/// The level-selection page's view of the path-joining pack.
LevelSelectView flowLevelView();

/// Lets the child pick a part of the path-joining pack, whose levels the level-selection page then shows.
class FlowPackSelectPage : public PartPage {
public:
    using PartPage::PartPage;

private:
    void addParts(const Ref<Group>& parts) override;
    void addPart(const FlowPack& pack, const Ref<Group>& parts, int part, Vec2 place, double scale);
};

}  // namespace plimble
