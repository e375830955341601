#pragma once

#include <string>
#include <vector>

#include "activities/words/sorting/Parallax.h"
#include "activities/words/sorting/SortRules.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/storage/File.h"

namespace plimble {

class App;

/// The art of one kind of bin, its back and front pictures for bins 1 to 3.
struct BinArt {
    std::array<const char*, 3> backs;
    std::array<const char*, 3> fronts;
    Size backSize, frontSize;  ///< On the 1200-wide design.
    double lift;               ///< How far below its home a bin stands, in content units.
};

/// One of the four scenes of the sorting game.
struct SortSceneKind {
    const char* background;  ///< With its extension.
    std::vector<const char*> backdrops;
    double backdropSize;  ///< On the design, square.
    int backdropTurn;     ///< The most degrees either way.
    bool shelfFillers;
    const BinArt* bins;
};

/// A bin of the sorting game: its group in the bins layer, and the copy of its back in the layer beneath, which shows
/// in place of the group's own back once the bins stand still, so that a picture put in lies inside the bin.
struct SortBin {
    Ref<Group> group;
    Ref<Image> back, backCopy;
    std::string letter;  ///< The key of its category.
    Vec2 home;           ///< Where it stands, with the lift.
    Vec2 center;         ///< Where pictures snap to; it stays with the home.

    /// Shows the copy of the back beneath, or the group's own.
    void showBackCopy(bool copy) const;
};

namespace sorting {

inline constexpr int kSceneKinds = 4;
/// Of the kinds 1 to 4.
const SortSceneKind& sceneKind(int kind);

/// The 54 slots on the shop's shelves, and the 12 on the beach and the clothes line: bottom-centre points from the
/// visible screen's left edge at scroll 0, in content units. The shelves' heights follow the screen's shape.
std::vector<Vec2> shelfSlots(double screenRatio);
std::vector<Vec2> scatterSlots();
std::vector<Vec2> slotsOf(int kind, double screenRatio);

struct ShelfFiller {
    std::string file;
    Size size;
};
const std::vector<ShelfFiller>& shelfFillers();

/// A picture of the word games' folder, at a size; a name without an extension is a PNG.
Ref<Image> wordsPicture(App& app, const Ref<Group>& parent, std::string_view file, std::optional<Size> size = {});
/// A picture of a pack, at a size or its own.
Ref<Image> packPicture(App& app, const Ref<Group>& parent, const File& file, std::optional<Size> size = {});

/// The scene's background, full screen, behind everything.
Ref<Image> addBackground(App& app, const Ref<Group>& parent, int kind);
/// The scrolling scene of a kind, with its rows of pictures.
Ref<ParallaxScene> addScenery(App& app, const Ref<Group>& parent, int kind);

struct BinOptions {
    int kind = 1;
    int number = 1;  ///< From 1, left to right.
    Vec2 home;       ///< Without the lift.
    const SortCategory* category = nullptr;
    bool recycling = false;
};
/// A bin and its back copy, which starts hidden.
SortBin addBin(App& app, const Ref<Group>& binsLayer, const Ref<Group>& underLayer, const BinOptions& options);

/// A label block with its text on it, in either look; `turn` for the word pack's.
Ref<Group> addLabel(App& app, const Ref<Group>& parent, const std::string& text, bool recycling, double textSize,
                    double blockSide);

}  // namespace sorting
}  // namespace plimble
