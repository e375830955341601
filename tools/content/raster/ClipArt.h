#pragma once

#include <map>
#include <mutex>
#include <string>

#include "content/raster/Drawing.h"

namespace plimble::content {

/// The installed clip art, read when the first piece is asked for. Safe to share between threads.
class ClipArt {
public:
    explicit ClipArt(fs::path iconsFile) : file_(std::move(iconsFile)) {}

    /// One piece, with `idPrefix` before each of its ids so that it can share a picture with others.
    /// Throws if there is none of that name.
    Drawing find(const std::string& name, const std::string& idPrefix) const;

private:
    void load() const;
    std::string similarNames(const std::string& name) const;

    fs::path file_;
    mutable std::mutex loading_;
    mutable std::map<std::string, Drawing> pieces_;
};

/// Replaces every `from` in the text.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace plimble::content
