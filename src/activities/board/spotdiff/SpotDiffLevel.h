#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/json/Fields.h"
#include "engine/display/Geometry.h"

namespace plimble {

class App;
struct ScreenMetrics;

/// Where the two pictures of a level differ: the same point on both, from a picture's top left corner, in content
/// units.
struct SpotDiffDot {
    double x = 0, y = 0;

    /// Nothing unless both are numbers.
    static std::optional<SpotDiffDot> fromJson(const Json& json);
};

/// A level of the pack's data, which names its files: "levels/im<level>_1.jpg", "levels/im<level>_2.jpg" and
/// "pack<pack>/level<level>.json". Numbers alone, so no name from the pack can lead out of its folder.
struct SpotDiffLevelEntry {
    int pack = 0, level = 0;  ///< 0 where the data gives no whole number from 1.

    static void fields(auto& self, auto&& field) {
        constexpr int kMost = 100'000;
        field("pack", self.pack, 1, kMost);
        field("level", self.level, 1, kMost);
    }
};

/// The pack's "levels": its zones in order, each the list of its levels.
struct SpotDiffPack {
    std::vector<std::vector<SpotDiffLevelEntry>> levels;

    static void fields(auto& self, auto&& field) { field("levels", self.levels); }
};

/// The level that is being played, with its files found.
struct SpotDiffLevel {
    int id = 1;  ///< In its zone, from 1.
    SpotDiffLevelEntry entry;
    std::vector<SpotDiffDot> dots;
    std::string leftPicture, rightPicture;  ///< Below the pack's folder.

    /// From the zone and the level of the profile. Nothing where the pack has no such level, its difference file is
    /// missing or is no list of dots, or either picture is missing.
    static std::optional<SpotDiffLevel> current(App& app);
};

/// The difference file of a level: its dots, or nothing where it holds no list of them.
std::optional<std::vector<SpotDiffDot>> readSpotDiffDots(const Json& record);

/// The backdrop of a level: the five music rooms in turn.
std::string spotDiffBackground(int levelId);

/// Where star `star` (from 1) of `count` lies in the star row, before the row is centred: up to nine in one row, and
/// from ten on the first half above the rest.
Vec2 spotDiffStarPlace(int star, int count);

/// The left edges of the two pictures and their common top, from the screen's metrics. They meet in the middle
/// unless the screen is wider than its safe area, and then stand apart by half of what it has more.
struct SpotDiffLayout {
    static constexpr double kPictureWidth = 512, kPictureHeight = 600;

    double top = 0, left = 0, right = 0;

    static SpotDiffLayout of(const ScreenMetrics& screen);
};

}  // namespace plimble
