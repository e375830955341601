#pragma once

#include "content/core/Files.h"

namespace plimble::content {

/// A new folder that goes away with all that is left in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace plimble::content
