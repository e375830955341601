#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/json/Fields.h"
#include "app/profiles/GamePosition.h"

namespace plimble {

class App;

/// One cell of a level's solution: an end point of its line, or a cell that the line runs through.
struct FlowCell {
    int col = 0, row = 0;  ///< From 1.
    int type = 0;          ///< The pack's `cellType.Point` or `cellType.Route`.
    int lNum = 0;          ///< The line of an end point.
    int lPos = 0;          ///< Its place along the line.

    static void fields(auto& self, auto&& field) {
        field("col", self.col);
        field("row", self.row);
        field("type", self.type);
        field("lNum", self.lNum);
        field("lPos", self.lPos);
    }
};

/// A level of the path-joining pack: a board of `size` [rows, columns], and the solution path of each pair of end
/// points, which together cover every cell once.
struct FlowLevelRecord {
    std::vector<int> size;
    std::vector<std::vector<FlowCell>> lines;

    int rows() const { return size.size() == 2 ? size[0] : 0; }
    int cols() const { return size.size() == 2 ? size[1] : 0; }
    /// The lines with cells, which cover every cell of the board once.
    bool isSound() const;

    static void fields(auto& self, auto&& field) {
        field("size", self.size);
        field("lines", self.lines);
    }

    /// The current level, from the file that the pack's data names for it; nothing when that is missing or broken.
    static std::optional<FlowLevelRecord> current(App& app);
};

/// One part of the pack: its figures, "animal1" to "animal12", and the backdrop of the drag marker.
struct FlowPart {
    int playerNum = 0;
    std::string bg;  ///< The backdrop's image id.
    std::string fg;  ///< The figures' prefix.

    static void fields(auto& self, auto&& field) {
        field("playerNum", self.playerNum);
        field("bg", self.bg);
        field("fg", self.fg);
    }
};

struct FlowCellTypes {
    int Point = 1, Route = 2;

    static void fields(auto& self, auto&& field) {
        field("Point", self.Point);
        field("Route", self.Route);
    }
};

/// What the path-joining pack's data says beyond what every pack has.
struct FlowPack {
    /// `levels`[part][sub-pack][position], each a level's file name; all from 0 here.
    std::vector<std::vector<std::vector<std::string>>> levels;
    int numLevelsInSubPack = 20;
    std::vector<std::string> packageSizes;  ///< The folder of each sub-pack, which is also its title.
    std::vector<FlowPart> packsInfo;
    std::map<std::string, std::string, std::less<>> pic2sound;
    FlowCellTypes cellType;
    int hintNum = 3;

    static void fields(auto& self, auto&& field) {
        constexpr int kMostLevels = 1000;
        field("levels", self.levels);
        field("numLevelsInSubPack", self.numLevelsInSubPack, 1, kMostLevels);
        field("packageSizes", self.packageSizes);
        field("packsInfo", self.packsInfo);
        field("pic2sound", self.pic2sound);
        field("cellType", self.cellType);
        field("hintNum", self.hintNum, 0, kMostLevels);
    }

    /// Nothing for what is not an object. A voice whose name would lead out of the pack's "sound" folder is dropped.
    static std::optional<FlowPack> read(const Json& json);
    /// The current pack's.
    static std::optional<FlowPack> current(App& app);

    int partCount() const { return static_cast<int>(levels.size()); }
    /// The levels of a part, from 1; 0 for no such part.
    int levelCount(int part) const;
    /// The part of a zone "pack<N>": nothing for a zone that is no sub-pack, or names no part of the pack.
    std::optional<int> partOf(const Zone& zone) const;
};

/// Where level `id` of a part lies: its sub-pack and its position there, both from 1.
struct FlowLevelPlace {
    int subPack = 0, position = 0;

    bool operator==(const FlowLevelPlace&) const = default;
};
FlowLevelPlace flowLevelPlace(int id, int levelsInSubPack);

/// The file of a level, below the pack's folder: "levels/pack<N>/<size folder>/<name>". Nothing where the level does
/// not exist, or where a name from the pack's data would lead out of its folder.
std::optional<std::string> flowLevelPath(const FlowPack& pack, int part, int id);

}  // namespace plimble
