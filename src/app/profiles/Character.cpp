/*
 * Keeps the list of profiles and which one is current, and adds up play time in a session record
 * that is saved to one file per position and day. Positions count from 1 and `profileAt` turns
 * away those out of range, while a profile's `id` is a separate number. `Load` repairs what it
 * decodes and opens a session; `SetCurrent` saves the running session before it switches and opens
 * the next. Pausing, resuming and saving all depend on `startTime` marking the moment up to which
 * time has been counted.
 */
#include "app/profiles/Character.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "app/App.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/language/I10l.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/motion/Clock.h"

namespace plimble {
namespace {

File sessionFile(int position, const std::string& date) {
    return File::document(fmt::format("session{}_{}.json", position, date));
}

/// The anniversaries of `from` that have passed by `to`, both in seconds since 1970.
int wholeYearsBetween(std::int64_t from, std::int64_t to) {
    using namespace std::chrono;
    // A negative start, or one that is not in the past, counts as no years.
    if (from < 0 || to <= from) return 0;
    const auto dateOf = [](std::int64_t time) { return year_month_day{floor<days>(sys_seconds{seconds{time}})}; };
    const year_month_day start = dateOf(from);
    const year_month_day end = dateOf(to);
    // Compares month and day only. From 10 May to 9 May three years later, the year difference of
    // 3 drops to 2; a day later it is 3. A start on 29 February has its anniversary on 1 March in
    // other years.
    const bool anniversaryIsDue = end.month() / end.day() < start.month() / start.day();
    return static_cast<int>((end.year() - start.year()).count()) - (anniversaryIsDue ? 1 : 0);
}

std::optional<Placement> take(std::map<std::string, Placement>& placements, const std::string& name) {
    // `extract` gives an empty handle for a name that is not there, which becomes `nullopt`.
    const auto removed = placements.extract(name);
    return removed ? std::optional{removed.mapped()} : std::nullopt;
}

}  // namespace

Character& App::character() { return module<Character>(); }

Character::Character(App& app) : app_(app) {
    // Someone is current even before the file is loaded.
    saved_.list.emplace_back();
    saved_.activityUserEnableState.assign(consts::standardPuzzleActivities.size(), true);
    using enum MyCreationType;
    // Indexing alone creates the empty entry for each type.
    for (const MyCreationType type : {Puzzle, Dots, Maze, Story}) customLevels_[type];
}

void Character::Load(const Json& file) {
    saved_ = decoded<ProfilesFile>(file);
    // The list must have someone in it before the next line falls back to position 1.
    if (saved_.list.empty()) New();
    if (!profileAt(saved_.currentId)) saved_.currentId = 1;
    // A list shorter than the present activities is replaced as a whole: with 5 saved flags for 7
    // activities, all 7 become true. A longer one is kept.
    if (saved_.activityUserEnableState.size() < consts::standardPuzzleActivities.size()) {
        saved_.activityUserEnableState.assign(consts::standardPuzzleActivities.size(), true);
    }
    // Not `SetCurrent`, which would first save a session that is still open under the position
    // just loaded.
    openSession();
}

Json Character::Save() const { return encode(saved_); }

CharacterProfile& Character::New(std::optional<std::string> name, std::optional<double> age,
                                 std::optional<std::string> imageFile) {
    // `lastUID` only goes up here, so removing a profile does not free its id for the next one.
    CharacterProfile profile{.id = ++saved_.lastUID, .startTime = now(), .imageURL = std::move(imageFile)};
    profile.name = name ? *std::move(name) : app_.i10l().getString("defaultPlayerName");
    if (age) profile.startAge = *age;
    return saved_.list.emplace_back(std::move(profile));
}

std::optional<CharacterProfile> Character::Remove(int position) {
    if (saved_.list.size() == 1 || !profileAt(position)) return std::nullopt;
    CharacterProfile removed = std::move(*profileAt(position));
    saved_.list.erase(saved_.list.begin() + position - 1);
    // Keeps the same person current when someone before them goes: with 3 current, removing 2
    // gives 2. Removing 3 itself also gives 2, the one before; removing 1 while it is current
    // stays at 1, now the next person.
    if (position <= saved_.currentId) saved_.currentId = std::max(saved_.currentId - 1, 1);
    return removed;
}

void Character::UpdateName(int position, std::string name) {
    if (CharacterProfile* profile = profileAt(position)) profile->name = std::move(name);
}

void Character::UpdateAge(int position, double age) {
    CharacterProfile* profile = profileAt(position);
    if (!profile) return;
    // Age and time change together, since `CalculateCurrentAge` adds the years since `startTime`;
    // with the old time, past years would be added to the new age.
    profile->startAge = age;
    profile->startTime = now();
}

void Character::UpdateImage(int position, std::optional<std::string> imageFile) {
    if (CharacterProfile* profile = profileAt(position)) profile->imageURL = std::move(imageFile);
}

double Character::CalculateCurrentAge(int position) const {
    const CharacterProfile& profile = saved_.list.at(position - 1);
    // A start age of 4.5 and two anniversaries since then give 6.5.
    return profile.startAge + wholeYearsBetween(profile.startTime, now());
}

void Character::SetCurrent(int position) {
    if (!profileAt(position)) return;
    // Must precede the change of `currentId`, which selects both the session's file and the
    // profile that receives the time.
    SaveSession();
    saved_.currentId = position;
    openSession();
}

// Choosing the current profile again saves the running session and opens one for today, which
// moves to a new file when the day has changed.
void Character::StartSession() { SetCurrent(saved_.currentId); }

void Character::SaveSession() {
    if (!session_) return;
    countPlayTime();
    saveFileContent(app_.engine().storage(), encode(*session_), sessionFile(saved_.currentId, session_->date));
}

void Character::PauseSession() {
    if (!session_) return;
    // Counted before the flag is set, because `countPlayTime` adds nothing while paused.
    countPlayTime();
    paused_ = true;
}

void Character::ResumeSession() {
    // Moves the mark past the pause, so that the gap is not counted as play.
    if (session_) session_->startTime = now();
    paused_ = false;
}

// Needs an open session. If 60 seconds have passed since `startTime`, both totals grow by 60 and
// the mark moves to now, so a second call straight after adds nothing more.
void Character::countPlayTime() {
    const std::int64_t elapsed =
        paused_ ? 0 : std::max<std::int64_t>(now() - session_->startTime, 0);  // the clock can be put back
    session_->sessionLength += elapsed;
    session_->startTime = now();
    GetCurrent().totalTime += elapsed;
}

std::optional<Placement> Character::RemoveToy(const std::string& name) { return take(GetToys(), name); }

std::optional<Placement> Character::RemovePlayer(const std::string& name) { return take(GetPlayers(), name); }

void Character::SetWinItem(int slot, WinItem item) {
    // With 3 items, slot 2 replaces the second, while slot 4 or 9 goes to `AddWinItem`; slots
    // below 1 are ignored.
    if (slot > std::ssize(saved_.winItems)) return AddWinItem(std::move(item));
    if (slot >= 1) saved_.winItems[slot - 1] = std::move(item);
}

void Character::removeWinItem(const WinItem& item) {
    // Only the first equal item is removed; duplicates after it stay.
    const auto first = std::ranges::find(saved_.winItems, item);
    if (first != saved_.winItems.end()) saved_.winItems.erase(first);
}

bool Character::isItemWon(const WinItem& item) const { return inInList(item, saved_.winItems); }

CharacterProfile* Character::profileAt(int position) {
    return position >= 1 && position <= std::ssize(saved_.list) ? &saved_.list[position - 1] : nullptr;
}

std::int64_t Character::now() const { return app_.engine().clock().unixTime(); }

void Character::openSession() {
    const std::tm today = app_.engine().clock().localTime();
    const std::string date = fmt::format("{:04}{:02}{:02}", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    // A file from earlier on the same day is taken up again, so that day's sessions continue one
    // record.
    const Json earlier = readSavedFile(app_.engine().storage(), sessionFile(saved_.currentId, date)).content;
    session_ = decoded(earlier, SessionRecord{.playerId = saved_.currentId});
    session_->date = date;  // it names the file, so it is never taken from one
    // Time since the earlier session was saved is not play time.
    session_->startTime = now();
}

}  // namespace plimble
