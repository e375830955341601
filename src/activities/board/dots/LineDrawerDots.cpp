/*
 * Draws a dot puzzle in two independent parts: the numbered dots that fade in one after another,
 * and single lines between two points. A dot is a group holding a sprite and a text, and the group
 * is handed back so that the caller can go on changing it. A line is a ready-made picture picked
 * by length, then stretched, turned and coloured to fit exactly.
 */
#include "activities/board/dots/LineDrawerDots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/App.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Numerals.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {
namespace {

constexpr double kSegment = 32;
constexpr int kMostSegments = 8;
constexpr double kNumberSize = 32;
constexpr double kLongNumberSize = 24;  ///< Two digits at the full size would be wider than their dot.
constexpr Millis kFadeIn = 150ms;
constexpr Color kPermanentGrey{0.157, 0.157, 0.157};

}  // namespace

int lineDrawerDots::segmentsFor(double length) {
    // The clamp keeps to the pictures that exist: a length of 10 rounds to 0 segments and becomes
    // 1, and 400 rounds to 13 and becomes 8.
    return std::clamp(static_cast<int>(std::lround(length / kSegment)), 1, kMostSegments);
}

std::vector<lineDrawerDots::DrawnDot> lineDrawerDots::drawPoints(App& app, const DotsRecord& record,
                                                                 const Ref<Group>& parent, Millis delay, bool silent,
                                                                 SeqMode mode) {
    const std::vector<int> numbers = record.numbers();
    std::vector<DrawnDot> dots;
    for (std::size_t i = 0; i < record.maze.size(); ++i) {
        const int number = numbers[i];
        const auto group = parent->add().with({.alpha = 0});
        group->setId("dot" + std::to_string(number));
        const auto sprite = app.assetLoader()
                                .NewSprite(group, "point",
                                           {{.name = "start", .start = 1},
                                            {.name = "select", .start = 2},
                                            {.name = "empTo", .start = 3},
                                            {.name = "empFrom", .start = 4}})
                                .at(record.maze[i].place);
        const std::string label = utils::num2Text(number, mode);
        const auto text = group
                              ->add<Text>(label, TextStyle{.font = app.consts().gameFontName,
                                                           .size = label.size() > 1 ? kLongNumberSize : kNumberSize,
                                                           .align = Align::Center,
                                                           .embossed = true})
                              .at(record.maze[i].place);
        text->setId("number");
        // The wait depends on the dot's number, not on its place in the record, so dot 1 already
        // waits one whole delay.
        group->after(delay * number, [&app, group, silent] {
            group->tween({.alpha = 1, .time = kFadeIn});
            if (!silent) app.music().playEventSound("pop");
        });
        dots.push_back({group, sprite, text, number});
    }
    return dots;
}

Ref<Image> lineDrawerDots::drawLine(App& app, Vec2 from, Vec2 to, const Ref<Group>& parent, BarrierType kind,
                                    int colorId) {
    const double length = utils::pointDistance(from, to);
    const int segments = segmentsFor(length);
    const auto line = app.assetLoader().NewImage(parent, "line" + std::to_string(segments)).at((from + to) / 2);
    if (!line) return line;
    // Takes up what the rounding left over: a length of 100 gets 3 segments, 96 units, and is
    // stretched by about 1.04. Beyond 8 segments the stretch grows with the length, so 400 gives
    // 1.5625.
    line->setXScale(length / (kSegment * segments));
    // Clockwise on the screen, as the node turns.
    line->setRotation(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
    line->setId("line");
    if (kind == BarrierType::perm) line->setColor(kPermanentGrey);
    // Ids count from 1 and the colours from 0. An id out of range takes the nearest colour, so 0
    // gives the first and 9 the fourth. A line of any other kind keeps the picture's own colour.
    if (kind == BarrierType::change)
        line->setColor(consts::lineColor.at(static_cast<std::size_t>(std::clamp(colorId, 1, 4) - 1)));
    return line;
}

}  // namespace plimble
