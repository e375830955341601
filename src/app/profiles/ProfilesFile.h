#pragma once

#include <string>
#include <vector>

#include "app/profiles/CharacterProfile.h"
#include "app/profiles/GamePosition.h"
#include "app/profiles/PackMarks.h"

namespace plimble {

/// A sticker in the book: a frame of an image sheet.
struct WinItem {
    std::string name;
    int index = 1;

    bool operator==(const WinItem&) const = default;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("index", self.index);
    }
};

/// The sizes that pictures are cut to: ids of `puzzleSizes`, at least one. A single one is saved as a bare number.
struct PictureSizes {
    std::vector<int> ids{consts::DefaultDifficultyId};

    /// Those of `ids` that are sizes, if any are.
    static std::optional<PictureSizes> of(std::vector<int> ids);
    static std::optional<PictureSizes> fromJson(const Json& json);
    Json toJson() const;
};

/// All that "character.json" holds. What is not in a profile is shared by the children.
struct ProfilesFile {
    GamePosition currGame;
    std::vector<CharacterProfile> list;
    int currentId = 1;
    std::int64_t lastUID = 0;
    DifficultyType diffTypeId = consts::DefaultDifficultyType;
    PictureSizes setId;
    std::map<std::string, PackMarks, std::less<>> completedItems;
    std::vector<bool> activityUserEnableState;  ///< For each of `standardPuzzleActivities`.
    std::map<std::string, std::string> storyNames;
    std::vector<WinItem> winItems;

    static constexpr const char* kCurrentIdKey = "characterCurrId";

    static void fields(auto& self, auto&& field) {
        field("characterCurrGame", self.currGame);
        field("characterList", self.list);
        field(kCurrentIdKey, self.currentId);
        field("characterLastUID", self.lastUID);
        field("characterDiffTypeId", self.diffTypeId, DifficultyType::Exact, DifficultyType::Range);
        field("characterSetId", self.setId);
        field("completedItems", self.completedItems);
        field("characterActivityUserEnableState", self.activityUserEnableState);
        field("storyNames", self.storyNames);
        field("characterWinItems", self.winItems);
    }
};

}  // namespace plimble
