#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

class Json;

/// One dot of a level, `[x, y, number]` in its file. A dot without a number answers to the number of the one before.
struct DotsPoint {
    Vec2 place;  ///< In the design space.
    std::optional<int> number;

    static std::optional<DotsPoint> fromJson(const Json& row);
};

/// A picture of a level: `{"id": "apple.png", "isPreDefined": true, "x": 512, "y": 371}`.
struct DotsPicture {
    std::string id;  ///< A file name, with its extension.
    bool isPreDefined = true;
    std::optional<Vec2> place;  ///< Where its centre goes; only the hidden picture has one.

    static std::optional<DotsPicture> fromJson(const Json& json);
};

/// A dot-to-dot level file of a pack: the dots to join in order, the background, and the picture that they outline.
struct DotsRecord {
    std::vector<DotsPoint> maze;
    std::optional<DotsPicture> bg;
    std::optional<DotsPicture> player;
    std::string displayName;  ///< Also names its spoken name, "sound/<displayName>.mp3".
    /// Accepted, and not drawn.
    std::optional<std::vector<double>> fillColor, strokeColor;

    /// The background's asset id: its file name less the extension.
    std::string backgroundId() const;
    /// The number that each dot shows and answers to, in order.
    std::vector<int> numbers() const;

    static void fields(auto& self, auto&& field) {
        field("maze", self.maze);
        field("bg", self.bg);
        field("player", self.player);
        field("displayName", self.displayName);
        field("fillColor", self.fillColor);
        field("strokeColor", self.strokeColor);
    }
};

}  // namespace plimble
