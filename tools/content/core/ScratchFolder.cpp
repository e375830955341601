/*
 * Lets mkdtemp fill in a unique folder name, and removes the folder on destruction.
 */
#include "content/core/ScratchFolder.h"

#include <cstdlib>

#include "content/core/Error.h"

namespace plimble::content {

ScratchFolder::ScratchFolder(const fs::path& parent) {
    fs::create_directories(parent);
    std::string name = parent / "scratch-XXXXXX";
    if (!mkdtemp(name.data())) throw Error(parent.string(), "cannot be written");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // The folder may be gone already, as after the rename in Cache::make, and a destructor must
    // not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace plimble::content
