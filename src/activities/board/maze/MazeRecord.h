#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/consts/Enums.h"
#include "app/documents/CreationId.h"
#include "app/json/Scalar.h"
#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Json;
struct FileType;

/// One of a maze's three pictures: a built-in one by its number, or one of the user's photos by its id.
struct MazePicture {
    /// A number or, as the maze maker writes it, a text that holds one.
    Scalar id = std::int64_t{1};
    bool isPreDefined = true;
    /// The centre of the figure and of the home; a background has none.
    std::optional<double> x, y;

    /// The number or id as it is joined into a name.
    std::string idText() const;
    Vec2 position() const { return {x.value_or(0), y.value_or(0)}; }

    static std::optional<MazePicture> fromJson(const Json& json);
    Json toJson() const;
};

/// A wall's centre line, from (x1, y1) to (x2, y2). In a file it is the list [x1, y1, x2, y2].
struct MazeWall {
    Vec2 from, to;

    bool operator==(const MazeWall&) const = default;
    static std::optional<MazeWall> fromJson(const Json& json);
    Json toJson() const;
};

/// A maze as its file holds it, the same for those that packs ship and those that the user makes. Positions are in
/// content units of the design space, with y growing downwards.
struct MazeRecord {
    /// The id, which names a user's maze's files; a pack's mazes are known by their number instead.
    std::optional<CreationId> name;
    SizeOption size = SizeOption::Starter;
    std::string mode;  ///< "new" or "edit": the maker's own state, which the game does not read
    /// Absent in an empty record, which has no pictures to show.
    std::optional<MazePicture> bg, player, home;
    /// r, g, b, either from 0 to 1 or, when the first is above 1, from 0 to 255.
    std::optional<std::vector<double>> fillColor, strokeColor;
    std::vector<MazeWall> maze;  ///< in the order in which they were drawn
    /// The kind of picture that the maker's picture page offers: the background, the figure or the home. Not saved.
    const FileType* TypeToShow = nullptr;

    /// The wall's colour and that of its outline, read by the rule above, with their defaults.
    Color wallFill() const;
    Color wallOutline() const;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("size", self.size, SizeOption::Starter, SizeOption::Expert);
        field("mode", self.mode);
        field("bg", self.bg);
        field("player", self.player);
        field("home", self.home);
        field("fillColor", self.fillColor);
        field("strokeColor", self.strokeColor);
        field("maze", self.maze);
    }
};

/// A colour of three channels, read as 0 to 255 when the first is above 1; the fallback for anything else.
Color mazeColor(const std::optional<std::vector<double>>& channels, Color fallback);

/// The folder of a maze size inside a pack's "maze" folder: size 1 is "large".
const char* mazeSizeFolder(SizeOption size);

}  // namespace plimble
