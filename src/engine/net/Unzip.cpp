#include "engine/net/Unzip.h"

#include <array>
#include <memory>

#include <sys/stat.h>
#include <zip.h>

#include "engine/storage/PendingFile.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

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

    /// Without a `file` it only checks that the bytes are sound.
    bool readInto(PendingFile* file) const {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(zip_, index_, 0), zip_fclose);
        if (!source) return false;
        std::array<char, 65536> buffer;
        zip_int64_t count = 0;
        while ((count = zip_fread(source.get(), buffer.data(), buffer.size())) > 0) {
            if (file) file->append({buffer.data(), static_cast<std::size_t>(count)});
        }
        return count == 0;
    }

private:
    zip_t* zip_;
    zip_uint64_t index_;
    std::string name_;
};

Outcome inspect(const Entry& entry, const std::string& folder) {
    if (!entry.belongsIn(folder) || !entry.isPlain()) return Outcome::failure("Not allowed: " + entry.name());
    return entry.readInto(nullptr) ? Outcome::success() : Outcome::failure("Damaged: " + entry.name());
}

Outcome extract(const Entry& entry, const Storage& storage, BaseFolder base) {
    const File target{base, entry.name()};
    const Outcome folderMade = storage.makeFolder(entry.isFolder() ? target : target.parent());
    if (!folderMade || entry.isFolder()) return folderMade;
    const auto file = storage.beginWrite(target);
    return entry.readInto(file.get()) ? file->commit() : Outcome::failure("Damaged: " + entry.name());
}

template <class Visit>
Outcome forEachEntry(zip_t* zip, const std::stop_token& stop, const Visit& visit) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (stop.stop_requested()) return Outcome::failure("Cancelled");
        if (Outcome outcome = visit(Entry(zip, index)); !outcome) return outcome;
    }
    return Outcome::success();
}

}  // namespace

Outcome unzip(const Storage& storage, const File& archive, const File& confinedTo, const std::stop_token& stop) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(storage.absolutePath(archive).c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) return Outcome::failure("Not a zip archive: " + archive.name());

    const std::string folder = (confinedTo / "").path;
    const Outcome sound = forEachEntry(zip.get(), stop, [&](const Entry& entry) { return inspect(entry, folder); });
    if (!sound) return sound;
    return forEachEntry(zip.get(), stop, [&](const Entry& entry) { return extract(entry, storage, confinedTo.base); });
}

}  // namespace plimble
