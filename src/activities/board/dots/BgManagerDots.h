#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/board/dots/DotsRecord.h"
#include "app/consts/Enums.h"
#include "engine/storage/File.h"

namespace plimble {

class App;
class Json;
class Storage;
struct MazeLevelRef;

/// One level of a dot-to-dot pack's list, as its level page shows it.
struct DotsLevelItem {
    std::string id;  ///< "<name>.png", or a thumbnail's name less "thumb"
    File thumbnail;
    bool isPreDefined = true;
    std::optional<DotsRecord> mazeData;  ///< Only for an entry that names its level file.
};

/// Where the levels of a dot-to-dot pack lie. Entries of the pack data and ids of levels come with a download, so a
/// name that would lead out of its folder names nothing.
namespace bgManagerDots {

/// "small", "medium" or "large".
std::string sizeFolder(SizeOption size);

/// "maze/<size folder>/<name>.json" in the pack's folder, or for a level that is not the pack's, in `baseFolder`;
/// <name> is the id less its extension.
std::optional<File> levelFile(const std::string& levelId, bool isPreDefined, SizeOption size, const File& packFolder,
                              const File& baseFolder);

/// Nothing when the file is missing, unreadable or holds no level.
std::optional<DotsRecord> loadMaze(const Storage& storage, const std::optional<File>& file);

/// The levels of one size of the pack data's `maze` lists, fewest dots first when the first names its file. Entries
/// that name a thumbnail and not a file follow those that do, in their order.
std::vector<DotsLevelItem> levelItems(const Storage& storage, const Json& packData, SizeOption size,
                                      const File& packFolder);

/// Those of the current pack.
std::vector<DotsLevelItem> getThumbnails(App& app, SizeOption size);
/// A level of the current pack, or of the user's, that a level page listed.
std::optional<DotsRecord> loadMaze(App& app, const MazeLevelRef& level);
/// The list that a level page hands the game, one entry for each of `items` in order.
std::vector<MazeLevelRef> levelRefs(const std::vector<DotsLevelItem>& items, SizeOption size);

}  // namespace bgManagerDots

}  // namespace plimble
