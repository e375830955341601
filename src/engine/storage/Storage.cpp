/*
 * Turns a `File` into an absolute path and does the reading and writing there. Calls on a `File`
 * go through `absolutePath`, or through `writablePath` when they write; an empty string from these
 * marks a refused place and makes the operation after it fail. Contents are written through
 * `PendingFile`, and file errors come back as an `Outcome`, an empty optional, zero or an empty
 * list. `bases_` is filled in the constructor and not changed afterwards.
 */
#include "engine/storage/Storage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/EngineOptions.h"
#include "engine/storage/PendingFile.h"
#include "engine/storage/UserFolders.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;

Outcome outcomeOf(const std::error_code& error) { return error ? Outcome::failure(error.message()) : Outcome{}; }

std::string absoluteOr(const std::string& given, const std::string& fallback) {
    std::error_code ignored;
    return fs::absolute(given.empty() ? fallback : given, ignored);
}

/// Like a range-for, but it ends where that would throw.
template <class Iterator, class Visit>
void forEachEntry(const std::string& folder, const Visit& visit) {
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator{}; entry.increment(error)) visit(entry->path());
}

std::uint64_t sizeOfFile(const fs::path& path) {
    std::error_code error;
    // A folder gives an error here and so counts as 0.
    const std::uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::optional<std::string> readWhole(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that has become shorter since it was measured counts as unreadable; an empty one
    // gives an empty string, not a null.
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void removeLeftOvers(const std::string& folder) {
    forEachEntry<fs::recursive_directory_iterator>(folder, [](const fs::path& path) {
        std::error_code ignored;
        if (PendingFile::isLeftOver(path.filename().native())) fs::remove(path, ignored);
    });
}

}  // namespace

Storage::Storage(const EngineOptions& options) {
    const std::string temporary = absoluteOr(options.temporary, defaultTemporaryFolder());
    // The order is that of `BaseFolder`, whose values index this array. A headless run keeps its
    // pictures under the temporary folder unless the options name another place.
    bases_ = {absoluteOr(options.resources, "."), absoluteOr(options.documents, defaultDocumentsFolder()), temporary,
              absoluteOr(options.pictures, options.headless ? temporary + "/Pictures" : defaultPicturesFolder())};
    makeFolder(File::document());
    makeFolder(File::temporary());
    removeLeftOvers(absolutePath(File::document()));
}

std::string Storage::absolutePath(const File& file) const {
    if (!staysInside(file.path)) return {};
    const std::string& base = bases_[static_cast<std::size_t>(file.base)];
    return file.path.empty() ? base : base + '/' + file.path;
}

std::string Storage::writablePath(const File& file) const {
    return file.base == BaseFolder::Resources ? std::string{} : absolutePath(file);
}

bool Storage::isFile(const File& file) const {
    std::error_code ignored;
    return fs::is_regular_file(absolutePath(file), ignored);
}

bool Storage::isFolder(const File& file) const {
    std::error_code ignored;
    return fs::is_directory(absolutePath(file), ignored);
}

std::uint64_t Storage::size(const File& file) const {
    const std::string path = absolutePath(file);
    // For a file the walk below finds nothing, and for a folder this first size is 0, so one sum
    // serves both.
    std::uint64_t total = sizeOfFile(path);
    forEachEntry<fs::recursive_directory_iterator>(path, [&](const fs::path& entry) { total += sizeOfFile(entry); });
    return total;
}

std::optional<std::string> Storage::read(const File& file) const { return readWhole(absolutePath(file)); }

std::vector<std::string> Storage::list(const File& folder) const {
    std::vector<std::string> names;
    forEachEntry<fs::directory_iterator>(absolutePath(folder), [&](const fs::path& entry) {
        // This also hides the drafts of `PendingFile`, whose names begin with a dot.
        if (std::string name = entry.filename(); !name.starts_with('.')) names.push_back(std::move(name));
    });
    std::ranges::sort(names);
    return names;
}

Outcome Storage::write(const File& file, std::string_view bytes) const {
    const auto pending = beginWrite(file);
    // The result can be ignored, because `commit` reports an earlier failure.
    pending->append(bytes);
    return pending->commit();
}

std::unique_ptr<PendingFile> Storage::beginWrite(const File& file) const {
    return std::make_unique<PendingFile>(writablePath(file));
}

Outcome Storage::copy(const File& from, const File& to) const { return import(absolutePath(from), to); }

Outcome Storage::import(const std::string& absolutePath, const File& to) const {
    const auto bytes = readWhole(absolutePath);
    return bytes ? write(to, *bytes) : Outcome::failure("Cannot read " + absolutePath);
}

Outcome Storage::move(const File& from, const File& to) const {
    std::error_code error;
    fs::rename(writablePath(from), writablePath(to), error);
    // A rename cannot cross file systems. In that case the file is copied, and the source is
    // removed only after the copy has been committed.
    if (error != std::errc::cross_device_link) return outcomeOf(error);
    const Outcome copied = copy(from, to);
    return copied ? remove(from) : copied;
}

Outcome Storage::makeFolder(const File& folder) const {
    std::error_code error;
    fs::create_directories(writablePath(folder), error);
    return outcomeOf(error);
}

Outcome Storage::remove(const File& file) const {
    // Refuses paths made of nothing but dots and slashes, such as "" and "./", which name the base
    // folder itself.
    if (file.path.find_first_not_of("./") == std::string::npos) return Outcome::failure("Not a removable place");
    std::error_code error;
    // `remove_all` counts what it removed and sees no error in a missing path, so a count of 0 is
    // turned into one.
    if (fs::remove_all(writablePath(file), error) == 0 && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return outcomeOf(error);
}

}  // namespace plimble
