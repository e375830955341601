/*
 * Reads the dots and pictures of a level file into typed records, and derives from them the
 * background's asset id and the dots' numbers.
 */
#include "activities/board/dots/DotsRecord.h"

#include "app/json/Fields.h"

namespace plimble {
namespace {

constexpr std::size_t kExtensionLength = 4;  // ".jpg"

}  // namespace

std::optional<DotsPoint> DotsPoint::fromJson(const Json& row) {
    DotsPoint dot;
    // Both coordinates are required; the number may be absent and is settled later in numbers().
    if (!decode(row.at(0), dot.place.x) || !decode(row.at(1), dot.place.y)) return std::nullopt;
    dot.number = decoded<std::optional<int>>(row.at(2));
    return dot;
}

std::optional<DotsPicture> DotsPicture::fromJson(const Json& json) {
    DotsPicture picture;
    if (!decode(json["id"], picture.id)) return std::nullopt;
    decode(json["isPreDefined"], picture.isPreDefined);
    Vec2 place;
    // A place needs both x and y; with one missing it stays unset and addPicture() uses the
    // screen's centre.
    if (decode(json["x"], place.x) && decode(json["y"], place.y)) picture.place = place;
    return picture;
}

std::string DotsRecord::backgroundId() const {
    if (!bg || bg->id.size() <= kExtensionLength) return {};
    return bg->id.substr(0, bg->id.size() - kExtensionLength);
}

std::vector<int> DotsRecord::numbers() const {
    std::vector<int> numbers;
    int counter = 1;
    // The counter carries the last number on: none, 2, none, 4 gives 1, 2, 2, 4.
    for (const DotsPoint& dot : maze) numbers.push_back(counter = dot.number.value_or(counter));
    return numbers;
}

}  // namespace plimble
