/*
 * Makes a uniquely named folder under the system's temporary one and reads and writes files in it
 * by relative path.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plimble {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "plimble-test-XXXXXX") {
    // mkdtemp fills in the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view relative, std::string_view bytes) const {
    const fs::path file = *this / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the file is complete when its path
    // is returned.
    std::ofstream{file, std::ios::binary} << bytes;
    return file;
}

std::string TempFolder::read(std::string_view relative) const {
    std::ostringstream bytes;
    bytes << std::ifstream{*this / relative, std::ios::binary}.rdbuf();
    return bytes.str();
}

bool TempFolder::has(std::string_view relative) const { return fs::exists(*this / relative); }

}  // namespace plimble
