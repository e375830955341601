#pragma once

#include <string>
#include <vector>

#include "engine/storage/File.h"
#include "play/levels/LevelSelectView.h"
#include "play/levels/PagedStrip.h"

namespace plimble {

/// One level of a list of pictures: what the game is told to play, and its picture.
struct LevelThumbnail {
    std::string imageID;
    File file;
};

/// The levels of one size of a dot-to-dot or maze pack as pictures, filling page after page column by column. A tap
/// hands the games the whole list as `availableMazes`, in its order, and chooses the level at that place.
namespace dotsSelectView {

struct Layout {
    int rows = 3;
    int cols = 4;
    bool withPlaceholder = true;  ///< A level's picture stays covered until it is completed.
};

Ref<PagedStrip> create(App& app, const LevelViewParams& params, const std::vector<LevelThumbnail>& thumbnails,
                       SizeOption size, const Layout& layout = {});

}  // namespace dotsSelectView

}  // namespace plimble
