#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

class Json;

/// In a file it is `[image, x, y, frame, horizontal scale, vertical scale, sound]`, of which the last four are
/// optional.
struct PuzzlePart {
    std::string image;  ///< An asset id; among named parts, what follows the level's name in one.
    Vec2 place;         ///< At half scale.
    int frame = 1;
    Vec2 scale{1, 1};
    std::string sound;  ///< Played when it is in place; empty for the usual one.

    static std::optional<PuzzlePart> fromJson(const Json& row);
};

/// One entry of the "levels" of a picture pack. One without parts is a picture to be cut.
struct PuzzleLevel {
    enum class Type {
        Parts = 1,  ///< A scene of separate things, each with its own silhouette.
        NamedParts  ///< One figure in pieces, with one silhouette.
    };

    Type type = Type::Parts;
    std::string name;  ///< The asset id of the whole figure.
    std::vector<PuzzlePart> parts;
    std::optional<int> bg;
    bool isNight = false;  ///< In the built-in pack.
    bool flipBG = false;   ///< In other packs.

    /// Where a part's centre belongs on the screen.
    Vec2 targetOf(const PuzzlePart& part) const;

    static void fields(auto& self, auto&& field) {
        constexpr int kMostBackgrounds = 1000;
        field("type", self.type, Type::Parts, Type::NamedParts);
        field("name", self.name);
        field("parts", self.parts);
        field("bg", self.bg, 1, kMostBackgrounds);
        field("isNight", self.isNight);
        field("flipBG", self.flipBG);
    }
};

}  // namespace plimble
