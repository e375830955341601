#pragma once

#include <string>
#include <string_view>

namespace plimble {

/// A new empty folder, removed with all that it holds when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string{relative}; }

    /// Makes the folders on the way, and returns the file's whole path.
    std::string write(std::string_view relative, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view relative) const;
    bool has(std::string_view relative) const;

private:
    std::string path_;
};

}  // namespace plimble
