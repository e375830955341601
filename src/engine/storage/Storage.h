#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/File.h"
#include "engine/storage/Outcome.h"

namespace plimble {

class PendingFile;
struct EngineOptions;

/// The one place that reads and writes files. A file whose path leaves its base folder does not exist and cannot be
/// written. Nothing throws, and any thread may call.
class Storage {
public:
    /// Makes the documents and temporary folders, and clears away what a killed run left half written.
    explicit Storage(const EngineOptions& options);

    /// For libraries that read by name. Empty for a path that leaves its base folder.
    std::string absolutePath(const File& file) const;

    bool exists(const File& file) const { return isFile(file) || isFolder(file); }
    bool isFile(const File& file) const;
    bool isFolder(const File& file) const;
    /// In bytes: of a file, or of everything below a folder; 0 for what does not exist.
    std::uint64_t size(const File& file) const;
    std::optional<std::string> read(const File& file) const;
    /// The names in a folder, sorted, without the hidden ones; empty for what is no folder.
    std::vector<std::string> list(const File& folder) const;

    /// Replaces the file whole or not at all. Its folder must exist.
    Outcome write(const File& file, std::string_view bytes) const;
    /// The same, a piece at a time.
    std::unique_ptr<PendingFile> beginWrite(const File& file) const;
    Outcome copy(const File& from, const File& to) const;
    /// Copies a file from anywhere on the computer.
    Outcome import(const std::string& absolutePath, const File& to) const;
    /// Replaces what is at `to`.
    Outcome move(const File& from, const File& to) const;
    /// With the folders above it. Succeeds when it is already there.
    Outcome makeFolder(const File& folder) const;
    /// A file, or a folder with all that is in it, but never a base folder. Fails for what does not exist.
    Outcome remove(const File& file) const;

private:
    std::string writablePath(const File& file) const;

    std::array<std::string, 4> bases_;
};

}  // namespace plimble
