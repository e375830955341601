#pragma once

#include "content/packs/pictures/PictureJobs.h"

namespace plimble::content {

class Stock;

constexpr int kDailyPictures = 365;

/// A character who crosses the screen when a level of the pack ends.
struct Player {
    std::string source;
    std::string id;
    std::string move;   ///< the app's name for its path
    std::string sound;  ///< its name, to be spoken; in the built-in pack, one of the app's item sounds
    SharedFigure figure;
};

/// A picture pack, as one file of content/packs/ describes it.
struct Pack {
    std::string name;
    std::string source;
    bool isBuiltIn = false;
    bool hasTwins = false;
    bool givesDaily = false;  ///< whether the pictures of the day may come from it
    int firstDay = 0;         ///< with `lastDay`, its season; without one it fills the rest of the year
    int lastDay = 0;
    std::vector<Player> players;
    std::vector<Level> levels;

    /// Throws an Error that names the line.
    static Pack read(const Plan& plan, const fs::path& file, Stock& stock);

    /// Where its files are built. That of a downloadable pack is also its folder inside its archives.
    std::string folder() const { return (isBuiltIn ? "res/packs/" : "packs/") + name + "/"; }
};

}  // namespace plimble::content
