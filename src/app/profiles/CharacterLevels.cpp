// Which level is current and which comes next, the user's own levels, and how pictures are played.

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/documents/BgManager.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "app/profiles/LevelRules.h"
#include "engine/Random.h"

namespace plimble {
namespace {

// Positions count from 1, so callers subtract 1 only after this check. An empty list has no valid
// position.
bool isPositionIn(const auto& list, int position) { return position >= 1 && position <= std::ssize(list); }

// A position without a kind is looked up among the puzzles.
MyCreationType kindOf(const GamePosition& game) { return game.customType.value_or(MyCreationType::Puzzle); }

}  // namespace

// The zone is carried over, because the whole position is replaced here and callers set the zone
// separately through `SetZone`.
void Character::SetLevel(int level, std::optional<MyCreationType> customType) {
    saved_.currGame = {level, GetZone(), customType.has_value(), customType};
}

CreationId Character::GetLevelID() const {
    const std::vector<CreationId>& creations = getCustomTypeLevels(kindOf(saved_.currGame));
    const int level = GetLevelIndex();
    // A custom position outside its list falls back to the plain level number, so the vector is
    // never indexed out of range.
    return IsCustomLevel() && isPositionIn(creations, level) ? creations[level - 1] : CreationId{level};
}

std::string Character::GetLevelName() const { return GetLevelName(app_.consts().fileTypes.puzzle); }

std::string Character::GetLevelName(const FileType& type) const {
    if (!IsCustomLevel()) return type.pre + GetLevelID().text;
    return BgManager::getFilePath(type) + BgManager::getFileName(type, GetLevelID());
}

LevelIds Character::GetNextLevelIds() const {
    const LevelIds current{GetLevelIndex(), GetZone()};
    if (IsCustomLevel()) {
        // Creations wrap within their own kind: with three of them, position 2 leads to 3, and 3
        // leads back to 1.
        const bool more = isPositionIn(getCustomTypeLevels(kindOf(saved_.currGame)), current.level + 1);
        return {more ? current.level + 1 : 1, current.zone};
    }
    const PackManager& packs = app_.packManager();
    const PackEntry* entry = packs.findEntry(packs.GetCurrentPackName());
    const PackData* pack = packs.GetCurrentPackData();
    if (!entry || !pack) return {1, current.zone};

    // Such a pack is played from the list that its level page made for one size.
    const int listed = static_cast<int>(app_.state().availableMazes.size());
    // The listed count applies only to packs counted by size; an empty list falls back to the
    // pack's own total.
    return levelAfter(current, *pack, pack->isCountedBySize() && listed > 0 ? listed : entry->levels);
}

// Only level and zone are written, so a custom level stays custom and keeps its kind. `SetLevel`
// would reset both.
void Character::LevelUp() {
    const LevelIds next = GetNextLevelIds();
    saved_.currGame.level = next.level;
    saved_.currGame.zone = next.zone;
}

int Character::AddCustomLevel(CreationId id, MyCreationType type) {
    // What earlier runs made counts too: ids can run ahead of the clock.
    lastCustomId_ = std::max(lastCustomId_, id.number().value_or(0));
    // The id's number has to be read above, before `id` is moved into the list.
    std::vector<CreationId>& creations = customLevels_.at(type);
    creations.push_back(std::move(id));
    return static_cast<int>(creations.size());
}

std::optional<CreationId> Character::RemoveCustomLevel(int position, MyCreationType type) {
    std::vector<CreationId>& creations = customLevels_.at(type);
    if (!isPositionIn(creations, position)) return std::nullopt;
    CreationId removed = std::move(creations[position - 1]);
    // Later creations move down by one position, so positions held elsewhere are stale after this.
    creations.erase(creations.begin() + position - 1);
    return removed;
}

// Taking at least the last id plus 1 keeps ids rising within one second: if the clock and the last
// id are both 1000, the result is 1001, and a further call gives 1002.
CreationId Character::CreateCustomID() { return lastCustomId_ = std::max(now(), lastCustomId_ + 1); }

void Character::SetStoryName(const CreationId& story, std::optional<std::string> title) {
    // `emplace` leaves an existing key untouched, so the old title must go first for a new one to
    // take effect.
    saved_.storyNames.erase(story.text);
    if (title) saved_.storyNames.emplace(story.text, *std::move(title));
}

std::optional<std::string> Character::GetStoryName(const CreationId& story) const {
    const auto found = saved_.storyNames.find(story.text);
    return found == saved_.storyNames.end() ? std::nullopt : std::optional{found->second};
}

void Character::SetDiffIds(std::vector<int> sizeIds) {
    // When `PictureSizes::of` yields nothing for these ids, the sizes in use stay.
    saved_.setId = PictureSizes::of(std::move(sizeIds)).value_or(saved_.setId);
}

// In a range each call draws anew, so a caller that needs one size throughout must keep the
// result.
int Character::drawDiffId() const {
    return GetDiffType() == DifficultyType::Range ? app_.random().pick(GetDiffIds()) : GetDiffId();
}

void Character::SetActivityUserEnableState(int index, bool enabled) {
    if (isPositionIn(consts::standardPuzzleActivities, index)) saved_.activityUserEnableState[index - 1] = enabled;
}

bool Character::GetActivityUserEnableState(int index) const {
    return isPositionIn(consts::standardPuzzleActivities, index) && saved_.activityUserEnableState[index - 1];
}

std::vector<std::string> Character::GetUserEnabledActivities() const {
    std::vector<std::string> enabled;
    int index = 0;
    for (const char* activity : consts::standardPuzzleActivities) {
        // The index is raised before use because the enable states are addressed from 1.
        if (GetActivityUserEnableState(++index)) enabled.emplace_back(activity);
    }
    return enabled;
}

std::vector<std::string> Character::GetAvailableActivities() {
    // This writes to the saved state, which is why the method is not const.
    if (GetUserEnabledActivities().empty()) SetActivityUserEnableState(1, true);
    return GetUserEnabledActivities();
}

}  // namespace plimble
