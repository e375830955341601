#pragma once

#include "play/levels/LevelSelectView.h"

namespace plimble {

/// The level-selection page's view of a maze pack: the thumbnails of the chosen size, in rows of four, three rows to
/// a page, filled column by column. A maze that has not been finished yet is covered. A tap writes the whole list as
/// `availableMazes`, so that the next level after it is the next thumbnail.
LevelSelectView mazeLevelView();

}  // namespace plimble
