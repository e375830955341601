/*
 * Rebuilds the list of packs from the tables of this build, and makes up the data of packs that
 * are described in code. `rebuildCatalogue` writes the shipped packs first, then the activities,
 * then the downloadable ones; entries under other names stay as they are. Display names are looked
 * up in the current language at that moment, so they go stale when the language changes until the
 * catalogue is rebuilt.
 */
#include "app/packs/Catalogue.h"

#include "app/consts/Activities.h"
#include "app/consts/RemotePacks.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"

namespace plimble {
namespace {

using namespace consts;

constexpr int kUsualVersion = 2;
constexpr const char* kDefaultPackDisplayName = "Zubo Puzzle";

// A row of the table below, also made on the fly for an activity. It holds bare pointers, so their
// texts must outlive its use. A null `nameKey` stands for the fixed default name.
struct BuiltInPack {
    const char* name;
    const char* nameKey;
    const char* group;
    const char* newGroup;
    int levels;
    int version;
    int ord;
};

constexpr BuiltInPack kBuiltInPacks[] = {
    {DefaultPackName, nullptr, PackGroup::Puzzle, PackGroup::Puzzle, puzzleNum, 2, 0},
    {PaintPackName, "activityPaintGameText", PackGroup::Games, PackGroup::Create, 1, 2, 1000},
    {StoryCreatePackName, "activityStoryCreateText", PackGroup::Story, PackGroup::Create, 1, 2, 1001},
    {MazeCreatePackName, "activityMazeCreateText", PackGroup::Create, PackGroup::Create, 1, 2, 1002},
    {MusicTimePackName, "activityMusicTime", PackGroup::Create, PackGroup::Create, 1, 1, 2000},
    {MusicSongsPackName, "activityMusicSongs", PackGroup::none, PackGroup::none, 1, 1, 2001},
    {TraceABCPackName, "activityTraceABC", PackGroup::Language, PackGroup::Language, 52, 3, 3000},
    {SortWordsPackName, "activitySortWords", PackGroup::Language, PackGroup::Language, 1, 1, 3010},
    {FindOddWordPackName, "activityFindOddWord", PackGroup::Language, PackGroup::Language, 1, 1, 3020},
    {SpellWordsPackName, "activitySpellWords", PackGroup::Language, PackGroup::Language, 1, 1, 3030},
    {WriteWordsPackName, "activityWriteWords", PackGroup::Language, PackGroup::Language, 1, 1, 3040},
    {SlingshotPackName, "activitySlingshot", PackGroup::Language, PackGroup::Language, 1, 1, 3100},
};

// For a pack called "Maze" the key is "activityMazeText". Renaming a pack therefore means renaming
// its text too.
std::string nameKeyOf(const std::string& pack) { return "activity" + pack + "Text"; }

PackEntry entryOf(const BuiltInPack& pack, const I10l& i10l) {
    return {.version = pack.version,
            .displayName = pack.nameKey ? i10l.getString(pack.nameKey) : kDefaultPackDisplayName,
            .pack_group = pack.group,
            .pack_group_new = pack.newGroup,
            .levels = pack.levels,
            .status = PackStatus::Available,
            .isPreloadedPack = true,
            .ord = pack.ord};
}

// The status is passed in because it is the one thing kept from the saved entry. A pack in a
// single zip file leaves `zipFiles` absent; three files give 3.
PackEntry entryOf(const RemotePackEntry& pack, PackStatus status, const I10l& i10l) {
    return {.version = pack.version.value_or(kUsualVersion),
            .displayName = i10l.getString(nameKeyOf(pack.name)),
            .pack_group = pack.group,
            .pack_group_new = pack.group,
            .levels = pack.levels,
            .status = status,
            .ord = pack.ord,
            .hasLib2x = pack.hasLib2x,
            .age = pack.age,
            .minBuild = pack.minBuild,
            .zipFiles = pack.zipFiles > 1 ? std::optional{pack.zipFiles} : std::nullopt};
}

PackData dataOf(std::string_view name, const char* type, const char* subtype, const char* sceneType) {
    return {.pack_name = std::string{name},
            .pack_type = type,
            .pack_subtype = subtype,
            .scene_type = sceneType,
            .version = kUsualVersion,
            .isPreloadedPack = true};
}

}  // namespace

std::vector<std::string> rebuildCatalogue(Catalogue& packs, const I10l& i10l) {
    std::vector<std::string> shipped;
    // `emplace_back` returns the stored name, which serves at once as the key, so the returned
    // list and the catalogue cannot differ.
    const auto ship = [&](const BuiltInPack& pack) { packs[shipped.emplace_back(pack.name)] = entryOf(pack, i10l); };
    for (const BuiltInPack& pack : kBuiltInPacks) ship(pack);
    for (const ActivityType type : activityType) {
        for (const ActivityEntry& activity : activitiesOf(type)) {
            // The key is a temporary string that lives until the end of this statement. That is
            // enough, as `ship` turns it into a display name before it returns and `PackEntry` is
            // not given the key.
            ship({activity.id, nameKeyOf(activity.id).c_str(), nameOf(type), nameOf(type), 1, kUsualVersion,
                  activity.ord});
        }
    }
    for (const RemotePackEntry& pack : remotePacks) {
        PackEntry& entry = packs[pack.name];
        // The old status is copied into the call before the assignment overwrites the entry. A
        // pack that was not in the catalogue has just been created by `[]`, and passes on its
        // default status.
        entry = entryOf(pack, entry.status, i10l);
    }
    return shipped;
}

// Tries the packs with a scene of their own first, then the activities. A name found in neither
// gives nothing, and the caller must get the data elsewhere.
std::optional<PackData> builtPackData(std::string_view name) {
    if (name == PaintPackName) return dataOf(name, "Paint", "flex", "standalone");
    if (name == StoryCreatePackName) return dataOf(name, "StoryCreate", "fixed", "standalone");
    // Its levels are the child's own mazes, which the maze game plays.
    if (name == MazeCreatePackName) return dataOf(name, "Maze", "fixed", "standalone");
    for (const char* music : {MusicTimePackName, MusicSongsPackName}) {
        // A music pack's name doubles as its type.
        if (name == music) return dataOf(name, music, "", "standalone");
    }
    for (const ActivityType type : activityType) {
        for (const ActivityEntry& activity : activitiesOf(type)) {
            // Activities of one kind share a pack type; the subtype, which is the activity's id,
            // tells them apart.
            if (name == activity.id) return dataOf(name, nameOf(type), activity.id, "");
        }
    }
    return std::nullopt;
}

}  // namespace plimble
