#include "engine/net/Unzip.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include "engine/storage/Storage.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;

// Far above the largest pack, of some two hundred entries and tens of megabytes, and far below what would fill a disk
// or take minutes to unpack.
constexpr zip_int64_t kMostEntries = 10'000;
constexpr std::uint64_t kMostBytes = std::uint64_t{512} << 20;
/// Left free on the disk after unpacking, for the app's own files.
constexpr std::uint64_t kSpareBytes = std::uint64_t{32} << 20;

/// Takes what an entry holds, a piece at a time, and tells whether to go on.
using Sink = std::function<bool(std::string_view)>;

class Entry {
public:
    Entry(zip_t* zip, zip_uint64_t index) : zip_(zip), index_(index) {
        if (const char* name = zip_get_name(zip, index, 0)) name_ = name;
    }

    const std::string& name() const { return name_; }
    bool isFolder() const { return name_.ends_with('/'); }

    /// No link, device or pipe.
    bool isPlain() const {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip_, index_, 0, &system, &attributes) != 0) return false;
        const mode_t mode = attributes >> 16;
        return system != ZIP_OPSYS_UNIX || (mode & S_IFMT) == 0 || S_ISREG(mode) || S_ISDIR(mode);
    }

    /// Archives also list the folders on the way to their files.
    bool belongsIn(const std::string& folder) const {
        return staysInside(name_) && (name_.starts_with(folder) || (isFolder() && folder.starts_with(name_)));
    }

    /// Whether every byte could be read and the sink took it.
    bool readInto(const Sink& sink) const {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(zip_, index_, 0), zip_fclose);
        if (!source) return false;
        std::array<char, 65536> buffer;
        zip_int64_t count = 0;
        while ((count = zip_fread(source.get(), buffer.data(), buffer.size())) > 0) {
            if (!sink({buffer.data(), static_cast<std::size_t>(count)})) return false;
        }
        return count == 0;
    }

private:
    zip_t* zip_;
    zip_uint64_t index_;
    std::string name_;
};

template <class Visit>
Outcome forEachEntry(zip_t* zip, const std::stop_token& stop, const Visit& visit) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (stop.stop_requested()) return Outcome::failure("Cancelled");
        if (Outcome outcome = visit(Entry(zip, index)); !outcome) return outcome;
    }
    return Outcome::success();
}

/// Reads every entry through, as the header's sizes may lie, and counts what unpacking would write.
Outcome inspect(zip_t* zip, const std::string& folder, const std::stop_token& stop, std::uint64_t& total) {
    if (zip_get_num_entries(zip, 0) > kMostEntries) return Outcome::failure("Not a pack: too many entries");
    return forEachEntry(zip, stop, [&](const Entry& entry) {
        if (!entry.belongsIn(folder) || !entry.isPlain()) return Outcome::failure("Not allowed: " + entry.name());
        bool tooLarge = false;
        const bool read = entry.readInto([&](std::string_view bytes) {
            total += bytes.size();
            tooLarge = total > kMostBytes;
            return !tooLarge;
        });
        if (tooLarge) return Outcome::failure("Not a pack: too large");
        return read ? Outcome::success() : Outcome::failure("Damaged: " + entry.name());
    });
}

Outcome roomFor(const fs::path& folder, std::uint64_t bytes) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return Outcome::success();  // nothing to go by: writing will tell
    const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    return free >= bytes + kSpareBytes ? Outcome::success() : Outcome::failure("Not enough room on the device");
}

/// One sync for all the files of an archive, where each file's own would take a hundred times as long.
void syncDisk(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    syncfs(descriptor);
    close(descriptor);
}

Outcome failed(const std::error_code& error) { return Outcome::failure(error.message()); }

/// Writes an entry under `staging`, by its name inside the pack's folder.
Outcome extract(const Entry& entry, const std::string& folder, const fs::path& staging) {
    if (entry.name().size() <= folder.size()) return Outcome::success();  // the pack's folder or one above it
    const fs::path target = staging / entry.name().substr(folder.size());
    std::error_code error;
    fs::create_directories(entry.isFolder() ? target : target.parent_path(), error);
    if (error || entry.isFolder()) return error ? failed(error) : Outcome::success();
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    const bool written = entry.readInto([&file](std::string_view bytes) {
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.good();
    });
    file.close();
    return written && file ? Outcome::success() : Outcome::failure("Could not write: " + entry.name());
}

/// Whatever stands in the way of a folder on the way to `path` is not part of the pack as it now is.
void clearWayTo(const fs::path& root, const fs::path& relative, std::error_code& error) {
    fs::path path = root;
    for (const fs::path& part : relative.parent_path()) {
        path /= part;
        if (fs::exists(fs::symlink_status(path)) && !fs::is_directory(fs::symlink_status(path)))
            fs::remove(path, error);
    }
}

/// Moves what was unpacked over the pack's folder, file by file, so that an earlier version's files that the new one
/// does not have stay, and a file where the new one has a folder, or the reverse, makes way.
Outcome moveIntoPlace(const fs::path& staging, const fs::path& target) {
    std::error_code error;
    fs::create_directories(target, error);
    for (auto each = fs::recursive_directory_iterator(staging, error); !error && each != fs::end(each);
         each.increment(error)) {
        const fs::path relative = fs::relative(each->path(), staging, error);
        const fs::path place = target / relative;
        clearWayTo(target, relative, error);
        const fs::file_status there = fs::symlink_status(place);
        if (each->is_directory()) {
            if (fs::exists(there) && !fs::is_directory(there)) fs::remove(place, error);
            fs::create_directories(place, error);
            continue;
        }
        fs::create_directories(place.parent_path(), error);
        if (fs::is_directory(there)) fs::remove_all(place, error);
        if (!error) fs::rename(each->path(), place, error);
    }
    return error ? failed(error) : Outcome::success();
}

}  // namespace

Outcome unzip(const Storage& storage, const File& archive, const File& confinedTo, const std::stop_token& stop) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(storage.absolutePath(archive).c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) return Outcome::failure("Not a zip archive: " + archive.name());

    const std::string folder = (confinedTo / "").path;
    std::uint64_t total = 0;
    if (Outcome sound = inspect(zip.get(), folder, stop, total); !sound) return sound;

    const fs::path target = confinedTo.base == BaseFolder::Resources ? "" : storage.absolutePath(confinedTo);
    if (target.empty()) return Outcome::failure("Not a writable place");
    // A sibling of the pack's folder, on the same disk, so that moving out of it is a rename.
    const fs::path staging = target.parent_path() / ("." + target.filename().string() + ".unpacking");
    std::error_code error;
    fs::remove_all(staging, error);  // what a killed run left
    fs::create_directories(staging, error);
    if (error) return failed(error);

    Outcome outcome = roomFor(staging, total);
    if (outcome) {
        outcome = forEachEntry(zip.get(), stop, [&](const Entry& entry) { return extract(entry, folder, staging); });
    }
    if (outcome) {
        syncDisk(staging);
        outcome = moveIntoPlace(staging, target);
        syncDisk(target);
    }
    fs::remove_all(staging, error);
    return outcome;
}

}  // namespace plimble
