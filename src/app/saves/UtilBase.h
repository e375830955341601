#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "app/json/Json.h"
#include "engine/storage/File.h"

namespace plimble {

class Storage;

/// Absent for a file that is missing or is not JSON.
Json readFileContent(const Storage& storage, const File& file);
/// What a file that the app will write again holds.
struct SavedFile {
    Json content;             ///< Absent for a file that is missing, cannot be read, or holds no JSON object.
    bool unreadable = false;  ///< It is there and could not be read: it must not be written over.
};
/// One that was read and holds no JSON object is first moved aside, to "<name>.broken", where someone can still rescue
/// it. One that cannot be read, for want of permission say, is left as it is.
SavedFile readSavedFile(const Storage& storage, const File& file);
/// Replaces the file whole or not at all. Its folder must exist.
bool saveFileContent(const Storage& storage, const Json& value, const File& file);

struct Listing {
    bool recursive = false;  ///< The names in a sub-folder, without their path, follow its own place.
    bool withFolders = false;
};

/// Sorted by name; empty for what is no folder.
std::vector<std::string> getDirFiles(const Storage& storage, const File& folder, Listing listing = {});
/// In bytes: of a file, or of everything below a folder.
std::int64_t getDirSize(const Storage& storage, const File& file);

/// How many values that are neither lists nor objects there are in `value`, at any depth.
int numItemsInTable(const Json& value);

/// The day of the year, from 1.
int getDayIndex(const std::tm& date);
/// A number from 1 to `period` that moves on by one each day.
int getDayIndex(const std::tm& date, int period);

bool inInList(const auto& value, const auto& list) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Aids for a developer, which write into the documents folder.
bool saveFontNames(const Storage& storage, const std::vector<std::string>& fontNames);
bool saveResourceListing(const Storage& storage, const std::string& folder, const std::string& fileName);

}  // namespace plimble
