#pragma once

#include <map>
#include <string>

#include "app/Navigation.h"
#include "app/TrackedScene.h"
#include "play/levels/LevelSelectView.h"
#include "play/levels/PagedStrip.h"

namespace plimble {

/// The page on which the child picks a sound zone of a word pack: each zone is its picture, its name and, but for
/// odd one out, how many of its levels are done. Odd one out starts at once in the zone; the other packs show the
/// zone's levels on the level-selection page. The back button leaves for the scene that opened the page, or else the
/// packs or the main screen.
class WordsPackSelectPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void enter() override { leaving_ = false; }
    void addZone(const Ref<Group>& zones, int zone, const std::string& picture, const std::string& nameKey,
                 double spacing, int levels);
    void choose(const Ref<>& picture, int zone, const std::string& sound);
    void goBack();

    std::string backTarget_;
    double nameSize_ = 0;
    bool leaving_ = false;  ///< Set by the first tap that leaves, which holds.
};

/// The page, by name, for the descriptor of a word game that the page leads to.
std::map<std::string, Navigation::Maker, std::less<>> wordsPackPages();

/// The levels of the current zone of a word pack, 28 to a page: the letters of each sorting level, or the picture of
/// each spelling or writing level's word, with its star. Each item has the id "level" and its number.
namespace wordsLevelSelectView {

Ref<PagedStrip> create(App& app, const LevelViewParams& params, int rows = 4, int columns = 7);

}  // namespace wordsLevelSelectView

/// The level-selection page's view of the sorting, spelling and writing packs.
LevelSelectView wordsLevelView();

}  // namespace plimble
