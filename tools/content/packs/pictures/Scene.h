#pragma once

#include <map>
#include <memory>
#include <vector>

#include "content/packs/pictures/Dice.h"
#include "content/raster/Drawing.h"

namespace plimble::content {

constexpr int kPictureWidth = 720;
constexpr int kPictureHeight = 640;

/// Where a thing belongs: standing, flying, afloat, under water or on the horizon.
enum class Place { Ground, Air, Water, Deep, Far };

/// The heights at which a setting has each of its places.
using Bands = std::map<Place, Range>;

/// A thing of the stock as it appears in a scene: in its colours and pose, with its rider or its hat. It faces left.
struct Figure {
    Drawing drawing;  ///< with empty margins, so only its ink tells its shape
    Key key;
    Place place = Place::Ground;
    double size = 1;       ///< beside the others of a cast
    bool travels = false;  ///< whether it goes the same way as other vehicles, rather than facing them
};
using SharedFigure = std::shared_ptr<const Figure>;

/// Props strewn evenly across a picture.
struct Scatter {
    std::vector<SharedFigure> figures;
    int count = 0;
    Range foot;
    Range size;
};

/// The part of a picture that the cast keeps within.
struct Stage {
    Range across{0, kPictureWidth};
    double top = 0;

    bool operator==(const Stage&) const = default;
};

/// A sky or a setting.
struct Layer {
    Drawing backdrop;
    std::vector<Scatter> scatters;
};

/// Everything that decides a picture. It owns its drawings, so a job may keep it.
struct Scene {
    std::string seed;
    Layer sky;  ///< without a backdrop in an enclosed setting
    Layer setting;
    std::string wash;  ///< the colour that the time of day lays over the setting, if any
    Bands bands;
    int zone = 0;                    ///< the app's zone that the setting resembles, if any
    std::vector<SharedFigure> cast;  ///< the main figure first
    double prominence = 0;           ///< how large the largest of the cast is, where there is room
    Stage stage;                     ///< where the cast stands, if only part of the picture is shown

    Key key() const;
};

}  // namespace plimble::content
