#pragma once

#include <vector>

#include "activities/board/dots/DotsRecord.h"
#include "app/consts/Enums.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/text/Text.h"

namespace plimble {

class App;

/// Draws the numbered dots of a level and the lines between them.
namespace lineDrawerDots {

/// How many 32-unit segments the picture of a line of that length has: 1 to 8.
int segmentsFor(double length);

/// A dot of the level, 1 to 52, in a group "dot<n>". Its sprite "point" shows the sequences "start", "select",
/// "empTo" and "empFrom"; its number's text has the id "number".
struct DrawnDot {
    Ref<Group> group;
    Ref<Sprite> sprite;
    Ref<Text> text;
    int number = 1;
};

/// Every dot of the record, in its order, faded in one by one `delay` apart by number, each with a "pop" unless
/// `silent`. The fade-ins end with their dots.
std::vector<DrawnDot> drawPoints(App& app, const DotsRecord& record, const Ref<Group>& parent, Millis delay,
                                 bool silent, SeqMode mode);

/// A line from one point to another: the child's own (`user`), `perm`anent dark grey, or in one of the four line
/// colours (`change`, with `colorId` 1 to 4).
Ref<Image> drawLine(App& app, Vec2 from, Vec2 to, const Ref<Group>& parent, BarrierType kind = BarrierType::perm,
                    int colorId = 3);

}  // namespace lineDrawerDots

}  // namespace plimble
