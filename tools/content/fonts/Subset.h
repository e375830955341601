#pragma once

#include "content/core/Files.h"

namespace plimble::content {

/// The part of a Chinese, Japanese or Korean font collection that one language needs.
struct Subset {
    unsigned face = 0;
    std::string encoding;  ///< a two-byte encoding, which lists the language's characters with the common ones first
    int lastRow = 0;       ///< the highest first byte to keep
};

/// The bytes of a font that holds only the subset. Throws if the font or the encoding is unknown.
std::string cutFont(const fs::path& collection, const Subset& subset);

}  // namespace plimble::content
