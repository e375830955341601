#pragma once

#include "app/TrackedScene.h"
#include "play/levels/LevelSelectView.h"
#include "play/levels/PagedStrip.h"

namespace plimble {

namespace flowItemSelectView {

/// The levels of the current part of the path-joining pack, a page for each sub-pack, titled with its board size. Each
/// item has the id "level" and its number.
Ref<PagedStrip> create(App& app, const LevelViewParams& params);

}  // namespace flowItemSelectView

/// The level-selection page's view of the path-joining pack.
LevelSelectView flowLevelView();

/// Lets the child pick a part of the path-joining pack, whose levels the level-selection page then shows.
class FlowPackSelectPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void enter() override { leaving_ = false; }

    void addPart(const Ref<Group>& parts, int part, Vec2 place, double scale);
    void open(int part);
    void goBack();

    std::string backTarget_;
    bool leaving_ = false;  ///< Set by the first tap that leaves, which holds.
};

}  // namespace plimble
