#pragma once

#include <string>
#include <vector>

namespace plimble {

struct ZipEntry {
    std::string name;  ///< Taken as it is, however hostile; a folder's ends in "/".
    std::string bytes;
    bool isLink = false;  ///< A symbolic link to `bytes`.
};

/// The bytes of a zip archive. Nothing is compressed, so a test can find an entry's bytes and damage them.
std::string zipArchive(const std::vector<ZipEntry>& entries);
/// A small archive that unpacks into `count` files of `size` zero bytes each, named `prefix` and a number.
std::string zipOfZeros(const std::string& prefix, int count, std::size_t size);

}  // namespace plimble
