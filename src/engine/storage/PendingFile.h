#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Outcome.h"

namespace plimble {

/// A file being written under a hidden name beside its target, which it replaces whole on `commit` or never. After a
/// failure it does nothing more, so it is enough to look at the outcome of `commit`. Made by `Storage::beginWrite`.
class PendingFile {
public:
    explicit PendingFile(std::string target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool append(std::string_view bytes);
    /// Waits for the disk, so that a later `commit` is quick.
    bool flush();
    Outcome commit();

    /// Whether a file of this name is one that a killed run left unfinished.
    static bool isLeftOver(std::string_view name);

private:
    bool check(bool succeeded);

    std::string target_;
    std::string draft_;
    int descriptor_ = -1;
    Outcome outcome_;
};

}  // namespace plimble
