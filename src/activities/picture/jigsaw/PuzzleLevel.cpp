/*
 * Reads a part from its row of JSON and works out where it belongs on the screen.
 */
#include "activities/picture/jigsaw/PuzzleLevel.h"

#include "app/consts/Numbers.h"
#include "app/json/Fields.h"

namespace plimble {

std::optional<PuzzlePart> PuzzlePart::fromJson(const Json& row) {
    PuzzlePart part;
    if (!decode(row.at(0), part.image) || !decode(row.at(1), part.place.x) || !decode(row.at(2), part.place.y))
        return {};
    // Only the image and the place can turn a row away; the results from here on are ignored.
    decode(row.at(3), part.frame);
    decode(row.at(4), part.scale.x);
    decode(row.at(5), part.scale.y);
    decode(row.at(6), part.sound);
    return part;
}

Vec2 PuzzleLevel::targetOf(const PuzzlePart& part) const {
    // A named part at {100, 50} belongs at {232, 150}; a separate thing lies further right by the
    // pool's width.
    constexpr Vec2 kMargin{32, 50};
    return part.place * 2 + kMargin + Vec2{type == Type::Parts ? consts::partsPoolWidth : 0, 0};
}

}  // namespace plimble
