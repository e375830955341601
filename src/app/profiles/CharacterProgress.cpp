// What the current child has answered, and which levels have been completed.

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Activities.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "app/profiles/LevelRules.h"

namespace plimble {
namespace {

// Without a record play starts at 1, and an id without an activity entry resumes at the last level
// as stored. Manual play resumes too, but within the levels that exist: a last level of 7 among 5
// gives 5. Other modes look for the first unpassed level, with a question threshold that depends
// on the mode.
int startingLevel(const ActivityProgress* progress, const ActivityEntry* activity, PlayState playState) {
    if (!progress) return 1;
    if (!activity) return progress->lastLevelId;

    const int levelCount = static_cast<int>(activity->diffLevels.size());
    if (playState == PlayState::Manual) return std::clamp(progress->lastLevelId, 1, levelCount);
    const int threshold =
        playState == PlayState::Test ? consts::testModeQuestionsNumThreshold : consts::autoModeQuestionsNumThreshold;
    return firstUnpassedLevel(*progress, levelCount, threshold);
}

}  // namespace

void Character::SetActivity(std::string_view id, std::string_view type, PlayState playState) {
    // The id must be in place first, since `GetCurrActivitySavedData` looks the record up by it.
    activity_ = {std::string{id}, std::string{type}};
    activity_.level = startingLevel(GetCurrActivitySavedData(), consts::getActivityData(activity_.id), playState);
}

void Character::SetActivityLastLevel(int level) {
    activity_.level = level;
    ActivityProgress& progress = GetCurrent().activities[activity_.id];
    // `try_emplace` keeps the counts of a level that was played before; only a new level starts at
    // zero.
    progress.levels.try_emplace(level);
    progress.lastLevelId = level;
}

const ActivityProgress* Character::GetCurrActivitySavedData() const {
    const auto found = GetCurrent().activities.find(activity_.id);
    return found == GetCurrent().activities.end() ? nullptr : &found->second;
}

int Character::GetCurrActivityLevelAnsweredQuestions() const {
    const ActivityProgress* progress = GetCurrActivitySavedData();
    return progress && progress->levels.contains(activity_.level) ? progress->levels.at(activity_.level).questions : 0;
}

void Character::updateGameResults(int questions, int correct, int stars) {
    // Generic, because the profile and the session record are unrelated types that share these
    // three field names.
    const auto addTo = [&](auto& totals) {
        totals.questions += questions;
        totals.correct += correct;
        totals.coins += stars;
    };
    CharacterProfile& child = GetCurrent();
    addTo(child);
    child.xp += stars;
    if (session_) addTo(*session_);

    // `at` below throws for a missing record, so one is made here if no level was started yet.
    if (!GetCurrActivitySavedData()) SetActivityLastLevel(activity_.level);
    ActivityProgress& progress = child.activities.at(activity_.id);
    // Results go to the level started last in the record, which can differ from `activity_.level`
    // after `SetActivity` has chosen another and before `SetActivityLastLevel` is called.
    LevelProgress& level = progress.levels[progress.lastLevelId];
    level.questions += questions;
    level.stars += stars;
}

// The current activity and its level stay selected; its record is made anew when a level is next
// started or results come in.
void Character::ResetActivity() {
    GetCurrent().activities.clear();
    ResetRankAndScores();
}

void Character::SetCompletedItem() {
    const std::string& pack = app_.packManager().GetCurrentPackName();
    saved_.completedItems[pack].parts[currentMarksKey()].completed.insert(GetLevelIndex());
}

bool Character::IsCompletedItem(int level, std::string_view packName) const {
    // The key comes from the current pack, even when `packName` names another one.
    const Marks* marks = findMarks(packName, currentMarksKey());
    return marks && marks->completed.contains(level);
}

int Character::GetPackNumCompletedItems(std::string_view packName, std::string_view subKey) const {
    const auto pack = saved_.completedItems.find(packName);
    if (pack == saved_.completedItems.end()) return 0;
    int count = 0;
    for (const auto& [key, marks] : pack->second.parts) {
        // An empty `subKey` sums over the parts: counts of 4 and 3 give 7.
        if (subKey.empty() || key == subKey) count += marks.count();
    }
    return count;
}

int Character::GetZoneNumCompletedItems(int zone) const {
    int count = 0;
    for (int level = 1; level <= app_.consts().puzzleNumInZone; ++level) {
        // Zones count from 1 and cover consecutive levels: with 10 to a zone, zone 2 covers 11 to
        // 20.
        if (IsCompletedItem((zone - 1) * app_.consts().puzzleNumInZone + level, consts::DefaultPackName)) ++count;
    }
    return count;
}

void Character::ReportCurrentActivityScore(double score, std::string_view sub) {
    Marks& marks = saved_.completedItems[app_.packManager().GetCurrentPackName()].parts[std::string{sub}];
    // The first score is kept whatever its value; after that only a higher one replaces it, so 25
    // after 40 leaves 40.
    marks.best = std::max(score, marks.best.value_or(score));
}

// Zero also stands for no score reported yet.
double Character::GetCurrentActivityBestScore(std::string_view sub) const {
    const Marks* marks = findMarks(app_.packManager().GetCurrentPackName(), sub);
    return marks ? marks->best.value_or(0) : 0;
}

// Marks are written and read under this key, so both depend on the size or zone chosen at that
// moment. Sub-pack 2 gives "pack2"; a pack counted by size gives its size's number as text.
std::string Character::currentMarksKey() const {
    const PackData* pack = app_.packManager().GetCurrentPackData();
    if (!pack) return {};
    if (pack->isCountedBySize()) {
        const SizeOption size = pack->pack_type == "Dots" ? app_.state().dotsNumSize : app_.state().mazeSize;
        return std::to_string(static_cast<int>(size));
    }
    // A pack of parts keeps each part's marks apart, whether or not it counts its levels for each.
    return pack->num_levels_per_size || !pack->subPackLevels.empty() ? GetZone().key() : "";
}

// Uses `find` rather than `[]`, so that asking about a pack or part never adds an empty entry.
const Marks* Character::findMarks(std::string_view packName, std::string_view key) const {
    const auto pack = saved_.completedItems.find(packName);
    if (pack == saved_.completedItems.end()) return nullptr;
    const auto marks = pack->second.parts.find(key);
    return marks == pack->second.parts.end() ? nullptr : &marks->second;
}

}  // namespace plimble
