/*
 * Reads and writes JSON files, lists folders, and has small helpers for counting and dates.
 * readSavedFile is for files that will be written again: it tells a missing file from an
 * unreadable one and moves broken content out of the way. saveFileContent does the writing, for
 * the developer's listings too.
 */
#include "app/saves/UtilBase.h"

#include <chrono>

#include "app/json/Fields.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

void moveAside(const Storage& storage, const File& file) {
    File aside{file.base, file.path + ".broken"};
    // Tries "x.json.broken", then "x.json.broken2", "x.json.broken3" and so on until a name is
    // free, so an earlier rescued copy is not replaced.
    for (int copy = 2; storage.exists(aside); ++copy) aside.path = file.path + ".broken" + std::to_string(copy);
    storage.move(file, aside);
}

}  // namespace

Json readFileContent(const Storage& storage, const File& file) { return Json::parse(storage.read(file).value_or("")); }

SavedFile readSavedFile(const Storage& storage, const File& file) {
    const std::optional<std::string> text = storage.read(file);
    // No text from a file that exists means unreadable. No text and no file is the normal first
    // start, and the file may be created.
    if (!text) return {.unreadable = storage.exists(file)};
    Json content = Json::parse(*text);
    if (content.isObject()) return {std::move(content)};
    // An empty file has nothing to rescue, so it stays in place and can simply be written over.
    if (!text->empty()) moveAside(storage, file);
    return {};
}

bool saveFileContent(const Storage& storage, const Json& value, const File& file) {
    return static_cast<bool>(storage.write(file, value.text()));
}

std::vector<std::string> getDirFiles(const Storage& storage, const File& folder, Listing listing) {
    std::vector<std::string> names;
    for (const std::string& name : storage.list(folder)) {
        const bool isFolder = storage.isFolder(folder / name);
        if (!isFolder || listing.withFolders) names.push_back(name);
        if (isFolder && listing.recursive) {
            // The names come without their path, so equal names in different sub-folders appear
            // more than once.
            std::ranges::move(getDirFiles(storage, folder / name, listing), std::back_inserter(names));
        }
    }
    return names;
}

std::int64_t getDirSize(const Storage& storage, const File& file) {
    return static_cast<std::int64_t>(storage.size(file));
}

int numItemsInTable(const Json& value) {
    // {"a": [1, 2], "b": true} gives 3: two from the list and one for the boolean. An empty list
    // or object adds 0.
    if (value.scalar()) return 1;
    int count = 0;
    for (const Json& item : value.items()) count += numItemsInTable(item);
    for (const auto& [key, member] : value.members()) count += numItemsInTable(member);
    return count;
}

int getDayIndex(const std::tm& date) {
    using namespace std::chrono;
    // std::tm counts years from 1900 and months from 0, hence the two corrections. For 1 February
    // 31 days have passed, which gives 32.
    const year thisYear{date.tm_year + 1900};
    const days passed = sys_days{thisYear / (date.tm_mon + 1) / date.tm_mday} - sys_days{thisYear / January / 1};
    return static_cast<int>(passed.count()) + 1;
}

// With a period of 7, day 6 gives 7 and day 7 gives 1. A period below 1 is treated as 1, which
// avoids a division by zero and always gives 1.
int getDayIndex(const std::tm& date, int period) { return getDayIndex(date) % std::max(period, 1) + 1; }

bool saveFontNames(const Storage& storage, const std::vector<std::string>& fontNames) {
    return saveFileContent(storage, encode(fontNames), File::document("fonts.json"));
}

bool saveResourceListing(const Storage& storage, const std::string& folder, const std::string& fileName) {
    return saveFileContent(storage, encode(getDirFiles(storage, File::resource(folder))), File::document(fileName));
}

}  // namespace plimble
