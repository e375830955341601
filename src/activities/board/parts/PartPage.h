#pragma once

#include "app/TrackedScene.h"
#include "play/levels/LevelSelectView.h"
#include "toolkit/Button.h"

namespace plimble {

struct AppState;

/// Where a grid of numbered levels stands: `columns` across the screen, and `rows` in the height that the back
/// button's row leaves.
Vec2 numberedLevelSpacing(const AppState& state, int rows, int columns);
/// Fills a level's item: its number on a tile of `color`, with its star on the corner. The item's id is "level" and
/// its number.
void fillNumberedLevel(App& app, const Ref<Group>& item, int level, Color color);
/// What a tap on that level does: it plays the choice sound and hands the level on, as one of the current pack's.
Callback choosingLevel(App& app, const LevelViewParams& params, int level);

/// A page that lets the child pick a part of the current pack, the zone "pack<N>" whose levels the level-selection
/// page then shows. Each part is a button over a count of its levels done; the back button leaves for the scene that
/// opened the page, or else the packs or the main screen.
class PartPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

protected:
    /// The buttons of the parts, in a group that is then centred a little above the middle of the screen.
    virtual void addParts(const Ref<Group>& parts) = 0;
    /// Under a part's button: how many of its `total` levels the child has done.
    void addProgress(const Ref<Group>& parts, const Ref<UiButton>& button, int part, int total);
    /// Opens the part's levels.
    void open(int part);

private:
    void create() final;
    void enter() override { leaving_ = false; }
    void goBack();

    std::string backTarget_;
    bool leaving_ = false;  ///< Set by the first tap that leaves, which holds.
};

}  // namespace plimble
