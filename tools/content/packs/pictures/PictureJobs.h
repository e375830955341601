#pragma once

#include "content/packs/pictures/Scene.h"
#include "content/raster/Rasteriser.h"

namespace plimble::content {

constexpr int kThumbWidth = 216;
constexpr int kThumbHeight = 192;
constexpr int kPlayerSize = 256;

/// What the jigsaw makes of a level.
enum class LevelKind {
    Cut,        ///< the app cuts its picture into jigsaw pieces
    Parts,      ///< each of the cast is a piece, with a silhouette of its own
    NamedParts  ///< the main figure comes in pieces, which fill its silhouette
};

struct Level {
    std::string source;
    int number = 0;
    LevelKind kind = LevelKind::Cut;
    bool isNight = false;
    Scene scene;
};

/// Makes the jobs that draw the images of one pack.
class PictureJobs {
public:
    /// The images go under `folder`, which ends in a slash; with `hasTwins` each also comes at 2x.
    PictureJobs(std::shared_ptr<const Rasteriser> rasteriser, Key code, std::string folder, bool hasTwins);

    /// A level's picture and thumbnail. The picture is the first output, and its twin the second.
    Job picture(const Level& level) const;

    /// The pieces and silhouettes of a level that is not cut, and as the last output its `record`: JSON with its entry
    /// of the pack's levels under "level", and the asset rows of its images under "assets".
    Job pieces(const Level& level, const std::string& record) const;

    /// A character who crosses the screen when a level ends.
    Job player(const std::string& source, const std::string& id, SharedFigure figure) const;

private:
    Job jobFor(const std::string& source, const Key& content, const std::vector<std::string>& images) const;

    std::shared_ptr<const Rasteriser> rasteriser_;
    Key code_;
    std::string folder_;
    int scale_;
};

}  // namespace plimble::content
