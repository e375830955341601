/*
 * Builds archives with libzip as files in a temporary folder and returns their bytes, after which
 * the folder goes. Entries are only queued until zip_close writes the archive, so it must come
 * before the read.
 */
#include "support/ZipArchive.h"

#include <stdexcept>

#include <sys/stat.h>
#include <zip.h>

#include "support/TempFolder.h"

namespace plimble {

std::string zipArchive(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    zip_t* zip = zip_open((folder / "archive.zip").c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The final 0 leaves the buffer with its owner. libzip reads it as late as zip_close, so
        // the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
        if (index < 0) throw std::runtime_error("cannot add " + entry.name);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        // The upper 16 bits hold the Unix mode, whose file type marks the entry as a link.
        if (entry.isLink) zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
    }
    zip_close(zip);
    return folder.read("archive.zip");
}

std::string zipOfZeros(const std::string& prefix, int count, std::size_t size) {
    const TempFolder folder;
    const std::string zeros(size, '\0');
    zip_t* zip = zip_open((folder / "archive.zip").c_str(), ZIP_CREATE, nullptr);
    for (int i = 0; i < count; ++i) {
        // One buffer serves all the entries, so memory does not grow with their count.
        zip_source_t* source = zip_source_buffer(zip, zeros.data(), zeros.size(), 0);
        const std::string name = prefix + std::to_string(i);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
        if (index < 0) throw std::runtime_error("cannot add " + name);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 1);
    }
    zip_close(zip);
    return folder.read("archive.zip");
}

}  // namespace plimble
