/*
 * Converts a maze's pictures and walls to and from JSON, and its stored channels to colours.
 * Reading is strict about places: a coordinate off the board is dropped from a picture, which
 * stays usable, but makes a whole wall unreadable.
 */
#include "activities/board/maze/MazeRecord.h"

#include <cmath>

#include <fmt/format.h>

#include "app/consts/Colors.h"
#include "app/consts/Numbers.h"
#include "app/json/Fields.h"

namespace plimble {

namespace {

constexpr double kMostChannel = 255;

/// A maze is drawn on the design space, and no screen shows more than its own size again beyond each edge. A number
/// further off is no place on the board, and the physics cannot hold a body or a wall so far away.
bool isOnBoard(double value, double side) { return std::isfinite(value) && value >= -side && value <= 2 * side; }

// For a side of 1000, values from -1000 to 2000 pass and 2001 gives nothing.
std::optional<double> coordinate(const Json& json, double side) {
    const auto value = decoded<std::optional<double>>(json);
    return value && isOnBoard(*value, side) ? value : std::nullopt;
}

}  // namespace

std::string MazePicture::idText() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) return value;
            // `std::to_string` would pad the number, as in 2.500000; this gives 2.5, fit for
            // joining into a name.
            if constexpr (std::is_same_v<T, double>) return fmt::format("{}", value);
            if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(value);
            return {};
        },
        id);
}

std::optional<MazePicture> MazePicture::fromJson(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    MazePicture picture;
    decode(json["id"], picture.id);
    decode(json["isPreDefined"], picture.isPreDefined);
    // Each axis is judged alone, so one may be missing while the other is kept; `position` then
    // reads the missing one as 0.
    picture.x = coordinate(json["x"], consts::designSize.width);
    picture.y = coordinate(json["y"], consts::designSize.height);
    return picture;
}

Json MazePicture::toJson() const {
    Json object = Json::object();
    object.set("id", Json(id));
    object.set("isPreDefined", encode(isPreDefined));
    if (x) object.set("x", encode(*x));
    if (y) object.set("y", encode(*y));
    return object;
}

std::optional<MazeWall> MazeWall::fromJson(const Json& json) {
    const auto ends = decoded<std::vector<double>>(json);
    // The raw list is counted as well as the decoded one, so that an entry lost in decoding cannot
    // let five items pass as four and shift the ends.
    if (ends.size() != 4 || json.items().size() != 4) return std::nullopt;
    const MazeWall wall{{ends[0], ends[1]}, {ends[2], ends[3]}};
    for (const Vec2 end : {wall.from, wall.to}) {
        if (!isOnBoard(end.x, consts::designSize.width) || !isOnBoard(end.y, consts::designSize.height)) return {};
    }
    return wall;
}

Json MazeWall::toJson() const { return encode(std::vector{from.x, from.y, to.x, to.y}); }

Color mazeColor(const std::optional<std::vector<double>>& channels, Color fallback) {
    if (!channels || channels->size() < 3) return fallback;
    // The first channel sets the scale for all three: 255, 51, 0 becomes 1, 0.2, 0, while 0.5,
    // 0.2, 0 stays as it is. Channels after the third are ignored.
    const double scale = channels->front() > 1 ? kMostChannel : 1;
    return {(*channels)[0] / scale, (*channels)[1] / scale, (*channels)[2] / scale};
}

Color MazeRecord::wallFill() const { return mazeColor(fillColor, consts::ColorWhiteDim); }
Color MazeRecord::wallOutline() const { return mazeColor(strokeColor, consts::ColorBlackDim); }

const char* mazeSizeFolder(SizeOption size) {
    switch (size) {
        case SizeOption::Starter: return "large";
        case SizeOption::Advanced: return "medium";
        case SizeOption::Expert: return "small";
    }
    // Reached for a value outside the three sizes, which an enum can still hold.
    return "large";
}

}  // namespace plimble
