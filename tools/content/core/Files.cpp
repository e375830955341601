/*
 * Reads, writes, lists and matches files for the rest of the builder, turning failed opens and
 * writes into an Error that names the file.
 */
#include "content/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fnmatch.h>

#include "content/core/Error.h"

namespace plimble::content {

std::string readFile(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file.string(), "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so that a full disk shows in the check below instead
    // of going unnoticed in the destructor.
    out.close();
    if (!out) throw Error(file.string(), "cannot be written");
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // Directories are walked in no set order; sorting keeps what is derived from the list, such as
    // the key in Plan::code, the same from run to run.
    std::ranges::sort(files);
    return files;
}

bool matchesGlob(const std::string& path, const std::string& glob) {
    return fnmatch(glob.c_str(), path.c_str(), 0) == 0;
}

}  // namespace plimble::content
