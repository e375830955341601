/*
 * Turns the names in a pack's data into level items, file paths and loaded records. An entry may
 * name a level file or a thumbnail; both end in an id whose last four characters levelFile()
 * replaces to find the JSON. A level page's items are reduced to refs that carry their size, and
 * loadMaze() later follows a ref back to its file. Names are checked before they become paths, and
 * what cannot be read gives no value.
 */
#include "activities/board/dots/BgManagerDots.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

constexpr std::string_view kLevelExtension = ".json";
constexpr std::string_view kThumbMark = "thumb";
constexpr std::size_t kExtensionLength = 4;  // of ".png" and ".jpg"

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// The level named by one entry of a list: ".json" entries in their folder, thumbnails in the pack's "maze" folder.
std::optional<DotsLevelItem> itemOf(const Storage& storage, const std::string& entry, SizeOption size,
                                    const File& packFolder) {
    // Checked before any path is built from the entry, as both branches below join it to a folder.
    if (!isPlainName(entry)) return std::nullopt;
    if (endsWith(entry, kLevelExtension)) {
        const std::string name = entry.substr(0, entry.size() - kLevelExtension.size());
        // For "apple.json" the id is "apple.png" and the thumbnail "player/applethumb.png". The
        // ".png" need not match a real image: it gives levelFile() four characters to cut off.
        DotsLevelItem item{.id = name + ".png", .thumbnail = packFolder / "player" / (name + "thumb.png")};
        // The item is listed even if its file does not load; its mazeData is then empty.
        item.mazeData =
            bgManagerDots::loadMaze(storage, bgManagerDots::levelFile(item.id, true, size, packFolder, packFolder));
        return item;
    }
    for (const std::string_view extension : {".jpg", ".png"}) {
        const std::string end = std::string{kThumbMark} + std::string{extension};
        // A thumbnail without a name before "thumb" names no level.
        if (entry.size() > end.size() && endsWith(entry, end)) {
            const std::string name = entry.substr(0, entry.size() - end.size());
            // "applethumb.jpg" gives the id "apple.jpg" and keeps the whole entry as its
            // thumbnail. The level file is not read here, so mazeData stays empty.
            return DotsLevelItem{.id = name + std::string{extension}, .thumbnail = packFolder / "maze" / entry};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string bgManagerDots::sizeFolder(SizeOption size) {
    static constexpr std::array<const char*, 3> kFolders{"small", "medium", "large"};
    // Clamped to 1 to 3 before indexing, so a stored size of 0 gives "small" and one of 7 gives
    // "large".
    return kFolders.at(static_cast<std::size_t>(std::clamp(static_cast<int>(size), 1, 3) - 1));
}

std::optional<File> bgManagerDots::levelFile(const std::string& levelId, bool isPreDefined, SizeOption size,
                                             const File& packFolder, const File& baseFolder) {
    // An id of four characters or fewer, such as ".png", would leave no name once its extension is
    // cut.
    if (levelId.size() <= kExtensionLength || !isPlainName(levelId)) return std::nullopt;
    const std::string name = levelId.substr(0, levelId.size() - kExtensionLength);
    return (isPreDefined ? packFolder : baseFolder) / "maze" / sizeFolder(size) / (name + std::string{kLevelExtension});
}

std::optional<DotsRecord> bgManagerDots::loadMaze(const Storage& storage, const std::optional<File>& file) {
    if (!file) return std::nullopt;
    const std::optional<std::string> text = storage.read(*file);
    if (!text) return std::nullopt;
    const Json json = Json::parse(*text);
    DotsRecord record;
    // Valid JSON that is not an object, such as a bare list, is no level either.
    if (!json.isObject() || !decode(json, record)) return std::nullopt;
    return record;
}

std::vector<DotsLevelItem> bgManagerDots::levelItems(const Storage& storage, const Json& packData, SizeOption size,
                                                     const File& packFolder) {
    std::vector<DotsLevelItem> items;
    // The lists lie in the order of the sizes, so size 2 reads the list at index 1.
    for (const Json& entry : packData["maze"].at(static_cast<std::size_t>(size) - 1).items()) {
        std::string name;
        // An entry that is no string is passed over, and the rest of the list still loads.
        if (!decode(entry, name)) continue;
        if (auto item = itemOf(storage, name, size, packFolder)) items.push_back(std::move(*item));
    }
    // A list whose first item has no record keeps the pack's order.
    if (!items.empty() && items.front().mazeData) {
        std::ranges::stable_sort(items, {}, [](const DotsLevelItem& item) {
            // Counts of 12, none and 8 come out as 8, 12, none, as an absent record takes the
            // largest key. The stable sort keeps equal counts in the pack's order.
            return item.mazeData ? item.mazeData->maze.size() : std::numeric_limits<std::size_t>::max();
        });
    }
    return items;
}

std::vector<DotsLevelItem> bgManagerDots::getThumbnails(App& app, SizeOption size) {
    const PackManager& packs = app.packManager();
    return levelItems(app.engine().storage(), packs.readPackFile(), size, packs.currentPackFolder());
}

std::optional<DotsRecord> bgManagerDots::loadMaze(App& app, const MazeLevelRef& level) {
    const PackManager& packs = app.packManager();
    // The ref's own size wins, so a later change of dotsNumSize does not send a listed level to
    // another size's folder.
    const SizeOption size = level.size.value_or(app.state().dotsNumSize);
    const File base{packs.GetCurrentPackBaseDirectory()};
    return loadMaze(app.engine().storage(),
                    levelFile(level.id, level.isPreDefined, size, packs.currentPackFolder(), base));
}

std::vector<MazeLevelRef> bgManagerDots::levelRefs(const std::vector<DotsLevelItem>& items, SizeOption size) {
    std::vector<MazeLevelRef> refs;
    for (const DotsLevelItem& item : items)
        refs.push_back({.id = item.id, .isPreDefined = item.isPreDefined, .size = size});
    return refs;
}

}  // namespace plimble
