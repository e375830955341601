#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/consts/Enums.h"
#include "engine/storage/File.h"
#include "play/levels/LevelSelectView.h"
#include "play/levels/PagedStrip.h"

namespace plimble {

struct AppState;

/// One level of a list of pictures: what the game is told to play, and its picture.
struct LevelThumbnail {
    std::string imageID;
    File file;
};

/// The levels of one size of a dot-to-dot or maze pack as pictures of the pack's thumbnail size, filling page after
/// page column by column. A tap hands the games the whole list as `availableMazes`, in its order, and chooses the
/// level at that place.
namespace dotsSelectView {

struct Layout {
    int rows = 3;
    int cols = 4;                 ///< On each page.
    bool withPlaceholder = true;  ///< A level's picture stays covered until it is completed.
};

Ref<PagedStrip> create(App& app, const LevelViewParams& params, const std::vector<LevelThumbnail>& thumbnails,
                       SizeOption size, const Layout& layout = {});

/// The level page's view of a pack whose levels of a size `thumbnails` lists, for the size that the page's options
/// keep in `setting`.
LevelSelectView levelView(std::function<std::vector<LevelThumbnail>(App&, SizeOption)> thumbnails,
                          SizeOption AppState::*setting, const Layout& layout);

}  // namespace dotsSelectView

}  // namespace plimble
