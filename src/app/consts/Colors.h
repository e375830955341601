/*
 * Supplies the app's colours as compile-time constants: single named colours, getters that return
 * them or a literal of their own, and palettes that are read by position. Components are fractions
 * from 0 to 1, with a fourth one where a colour is partly transparent; the tracing colours are
 * written in hex instead. The two functions at the end take positions that count from 1 and differ
 * outside their table: menu colours wrap round, while game colours refuse the position. Nothing
 * here changes at run time, so there is no order of use to keep.
 */
#pragma once

#include <array>

#include "engine/display/Color.h"

namespace plimble::consts {

// The fractions of these greys match byte levels divided by 255 and rounded: 15 / 255 gives 0.059,
// 120 / 255 gives 0.471 and 240 / 255 gives 0.941.
inline constexpr Color ColorBlackDim{0.059, 0.059, 0.059};
inline constexpr Color ColorMidGrey{0.471, 0.471, 0.471};
inline constexpr Color ColorWhite{1, 1, 1};
inline constexpr Color ColorWhiteDim{0.941, 0.941, 0.941};
inline constexpr Color headerColor{0.176, 0.157, 0.157};
inline constexpr Color titleColor{0.235, 0.196, 0.196};
// Repeats the red, green and blue of `headerColor` instead of deriving them, as do
// `messageBoxTextColor` and `transparentChatViewBackgroundColor`. A new header shade must be
// entered in all four to keep them alike.
inline constexpr Color transparentTextBackgroundColor{0.176, 0.157, 0.157, 0.627};
inline constexpr Color messageBoxTextColor{0.176, 0.157, 0.157};
inline constexpr Color transparentChatViewBackgroundColor{0.176, 0.157, 0.157, 0.85};
inline constexpr Color textBoxTextColor{1, 1, 0.85};
inline constexpr Color headerTextColor{1, 0.902, 0.588};
inline constexpr Color darkGreenColor{0.09, 0.157, 0.043};
inline constexpr Color redColor{0.827, 0.059, 0};

constexpr Color getColorBlack() { return {0, 0, 0}; }
constexpr Color getColorBlackDim() { return ColorBlackDim; }
constexpr Color getColorDarkGrey() { return {0.157, 0.157, 0.157}; }
constexpr Color getColorMidGrey() { return ColorMidGrey; }
constexpr Color getColorWhite() { return ColorWhite; }
constexpr Color getColorWhiteDim() { return ColorWhiteDim; }
constexpr Color getColorWhiteTransparent() { return {1, 1, 1, 0.5}; }
constexpr Color getHeaderColor() { return headerColor; }
constexpr Color getTitleColor() { return titleColor; }
constexpr Color getFogColor() { return {0, 0, 0, 0.471}; }
constexpr Color getTransparentTextBackgroundColor() { return transparentTextBackgroundColor; }
constexpr Color getTextBoxTextColor() { return textBoxTextColor; }
constexpr Color getHeaderTextColor() { return headerTextColor; }
constexpr Color getIntroGoColor() { return {0.2, 0.373, 0.455}; }
// The shade of `getIntroGoColor` at about half opacity; the two literals are independent, so
// change them together.
constexpr Color getTransparentIntroGoColor() { return {0.2, 0.373, 0.455, 0.51}; }
constexpr Color getDarkerBlueColor() { return {0.09, 0.196, 0.235}; }
constexpr Color getDarkGreenColor() { return darkGreenColor; }
constexpr Color getDarkRedColor() { return {0.627, 0.059, 0}; }
constexpr Color getRedColor() { return redColor; }
constexpr Color getSkyColor() { return {0.106, 0.678, 0.976}; }
constexpr Color getMenuSkyColor() { return {0.086, 0.478, 0.784}; }
constexpr Color getTransparentOverlayColor() { return {0.086, 0.157, 0.192, 0.863}; }

/// Of menu buttons and rows.
inline constexpr std::array<Color, 7> bgColors{{
    {0.616, 0.78, 0.255},
    {0.929, 0.396, 0.2},
    {0.941, 0.788, 0.212},
    {0.235, 0.659, 0.973},
    {0.988, 0.486, 0.49},
    {0.706, 0.588, 0.925},
    {0.771, 0.235, 0.235},
}};

// The four entries set the range of `getGameColors`. It reads with `at`, so position 5 throws
// `std::out_of_range`, and so does 0, whose index -1 becomes a huge unsigned number.
inline constexpr std::array<Color, 4> gameColors{{
    {0.706, 0.157, 0.043},
    {0.055, 0.282, 0.086},
    {0.055, 0.282, 0.624},
    {0.933, 0.588, 0.176},
}};

/// The colours that a child learns, in the order of `colorNames`.
inline constexpr std::array<Color, 11> activityColor{{
    {0.941, 0.039, 0.039},
    {0.055, 0.588, 0.086},
    {0.933, 0.706, 0.176},
    {0.055, 0.282, 0.624},
    {0.961, 0.357, 0},
    {0.059, 0.059, 0.059},
    {0.42, 0.208, 0.059},
    {0.471, 0.471, 0.471},
    {0.961, 0.369, 0.945},
    {0.51, 0.078, 0.961},
    {0.941, 0.941, 0.941},
}};

/// The general palette.
inline constexpr std::array<Color, 20> colors{{
    {0.996, 0, 0.016},     {0, 0.498, 0.016},    {0.961, 0.753, 0},     {0.106, 0.361, 0.922}, {1, 0.361, 0},
    {0.518, 0.275, 0.902}, {0.98, 0.039, 1},     {0.314, 0.314, 0.314}, {0.941, 0.941, 0.941}, {0.518, 0.02, 0.333},
    {0, 0.706, 1},         {0.941, 0.62, 0.863}, {0.647, 0.157, 0.157}, {0.047, 0.255, 0.047}, {0.039, 0.706, 0.039},
    {0, 0, 0.996},         {0.471, 0, 0},        {0.059, 0.059, 0.059}, {0.039, 0.039, 0.314}, {1, 0.725, 0.471},
}};

// An index does not carry over between this palette and `colors`: the near-black that comes first
// here is the eighteenth there.
inline constexpr std::array<Color, 16> penColors{{
    {0.059, 0.059, 0.059},
    {0.941, 0.941, 0.941},
    {0.996, 0, 0.016},
    {0, 0.498, 0.016},
    {0.961, 0.753, 0},
    {0.106, 0.361, 0.922},
    {1, 0.361, 0},
    {0.518, 0.275, 0.902},
    {1, 0.549, 0.749},
    {0.259, 0.729, 1},
    {0.647, 0.157, 0.157},
    {0.047, 0.255, 0.047},
    {0.314, 0.314, 0.314},
    {0.518, 0.02, 0.333},
    {0.039, 0.039, 0.414},
    {0.039, 0.706, 0.039},
}};

/// Of the paths that a child draws; a path's id counts from 1.
inline constexpr std::array<Color, 4> lineColor{{
    {0.882, 0.118, 0.039},
    {0, 0.627, 0.039},
    {0.157, 0.471, 1},
    {0.941, 0.784, 0.157},
}};

/// Of letter tracing.
namespace traceColor {
inline constexpr Color ltrblue = Color::hex(0x00acee);
inline constexpr Color ltrred = Color::hex(0xed3d40);
inline constexpr Color lightpurple = Color::hex(0xd9aefb);
}  // namespace traceColor

/// Counts from 1; the colours repeat.
constexpr Color getMenuColor(int position) {
    // Kept as an int because `size()` is unsigned: mixed into the sum below, it would turn a
    // negative `position - 1` into a huge number.
    constexpr int count = bgColors.size();
    // In C++ the remainder of a negative number is negative, hence the added `count` and the
    // second remainder. Position 8 gives 7 % 7 = 0, the first colour; position 0 gives -1, then 6,
    // the last one.
    return bgColors[((position - 1) % count + count) % count];
}
/// From 1 to 4.
constexpr Color getGameColors(int position) { return gameColors.at(position - 1); }

}  // namespace plimble::consts
