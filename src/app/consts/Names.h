/*
 * Gathers the fixed names that the app shares: its own name and version, file names, resource
 * folders, the asset ids of button skins, and the lists of shapes and colours. They are plain
 * compile-time constants. Several have a counterpart elsewhere that must be renamed or reordered
 * with them, such as a folder, an asset or a parallel table.
 */
#pragma once

#include <array>

namespace plimble::consts {

inline constexpr const char* gameDisplayName = "Plimble";
inline constexpr const char* shortGameName = "plimble";
inline constexpr const char* dbName = "plimbleDB";
inline constexpr const char* gameVersion = "3.5.3";
inline constexpr int buildNum = 101;

// On the data server.
inline constexpr const char* remoteDataFileName = "data.txt";
inline constexpr const char* installScript = "install";
/// The file in the documents folder that holds a downloaded seasonal background.
inline constexpr const char* themeBG = "themeBG";

// In the resources folder.
inline constexpr const char* objectsDir = "res/objects/";
// The folders end in a slash and `audioExt` begins with a dot, so a path is made by joining
// folder, name and extension with nothing between them.
inline constexpr const char* controlsDir = "res/controls/";
inline constexpr const char* bgDir = "res/bgs/";
inline constexpr const char* playersDir = "res/players/";
inline constexpr const char* soundDir = "res/sound/";
inline constexpr const char* painterDir = "res/painter/";
inline constexpr const char* fontDir = "res/font/";
inline constexpr const char* packsDir = "res/packs/";
inline constexpr const char* partsDir = "res/parts/";
inline constexpr const char* languagesDir = "res/languages/";
inline constexpr const char* effectsDir = "res/effects/";
inline constexpr const char* musicTimeDir = "res/musictime/";
inline constexpr const char* wordsDir = "res/words/";
// Lies under the sound folder, not under `wordsDir`, and spells the path out, so a change to
// `soundDir` does not reach it.
inline constexpr const char* wordsAudioDir = "res/sound/words/";
// The capital S counts wherever file names are case-sensitive, as in Android's packaged assets.
inline constexpr const char* wordsSpritesDir = "res/words/Sprites/";
inline constexpr const char* audioExt = ".mp3";

// The asset ids of button skins.
inline constexpr const char* ButtonImageName = "buttonTemplate";
inline constexpr const char* ButtonOverImageName = "buttonTemplateOver";
inline constexpr const char* ButtonDisabledImageName = "buttonTemplateDisable";
inline constexpr const char* ButtonSelectedImageName = "buttonTemplateGreen";
inline constexpr const char* RoundButtonImageName = "roundButton";
inline constexpr const char* RoundButtonOverImageName = "roundButtonOver";
inline constexpr const char* RoundButtonSelectedImageName = "roundButtonSelect";
inline constexpr const char* LargeButtonImageName = "buttonTemplate2";
// The digit follows "Over", so this id cannot be made by adding "Over" to `LargeButtonImageName`.
// The third and fourth skins follow the same pattern.
inline constexpr const char* LargeButtonOverImageName = "buttonTemplateOver2";
inline constexpr const char* RectButtonImageName = "rectButton";
// The same asset as the normal state, so this skin brings no picture of its own for the over
// state.
inline constexpr const char* RectButtonOverImageName = "rectButton";
inline constexpr const char* Button3ImageName = "buttonTemplate3";
inline constexpr const char* Button3OverImageName = "buttonTemplateOver3";
inline constexpr const char* Button4ImageName = "buttonTemplate4";
inline constexpr const char* Button4OverImageName = "buttonTemplateOver4";

/// Each is a string key and the name of a spoken file. Shape k, from 1, is frame k of the sheet "shapes".
inline constexpr std::array shapeNames{"Triangle", "Square",  "Rectangle", "Circle", "Pentagon",
                                       "Hexagon",  "Octagon", "Rhombus",   "Oval",   "Parallelogram",
                                       "Trapeze",  "Star",    "Halfcircle"};
// Runs parallel to `activityColor`: entry 0 is "Red" there and here, entry 10 is "White". A colour
// must be added, moved or removed in both at the same place, or a name will be paired with the
// wrong colour.
inline constexpr std::array colorNames{"Red",   "Green", "Yellow", "Blue",   "Orange", "Black",
                                       "Brown", "Gray",  "Pink",   "Purple", "White"};
inline constexpr std::array backgrounds{"card"};

}  // namespace plimble::consts
