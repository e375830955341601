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
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
        if (index < 0) throw std::runtime_error("cannot add " + entry.name);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        if (entry.isLink) zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
    }
    zip_close(zip);
    return folder.read("archive.zip");
}

}  // namespace plimble
