/*
 * Writes bytes to a draft beside the target and renames it into place on `commit`. `outcome_`
 * keeps a failure, after which `append`, `flush` and `commit` do no more to the file; the
 * destructor closes and deletes whatever draft is left.
 */
#include "engine/storage/PendingFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace plimble {
namespace {

constexpr std::string_view kDraftPrefix = ".unfinished-";
constexpr mode_t kReadWrite = 0666;

/// Makes a rename last. The file is whole whether or not this succeeds.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

PendingFile::PendingFile(std::string target) : target_(std::move(target)) {
    if (target_.empty()) {
        outcome_ = Outcome::failure("Not a writable place");
        return;
    }
    const std::string prefix = std::filesystem::path(target_).replace_filename(kDraftPrefix);
    std::string draft;
    int attempt = 0;
    // O_EXCL makes the open fail when the name exists, so two writers in one folder get different
    // drafts: ".unfinished-0", then ".unfinished-1".
    do {
        draft = prefix + std::to_string(attempt++);
        descriptor_ = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadWrite);
    } while (descriptor_ < 0 && errno == EEXIST);
    // `draft_` stays empty after a failure, so the destructor deletes nothing.
    if (check(descriptor_ >= 0)) draft_ = draft;
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!draft_.empty()) unlink(draft_.c_str());
}

bool PendingFile::append(std::string_view bytes) {
    while (outcome_ && !bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (check(written >= 0)) bytes.remove_prefix(written);
    }
    return bool(outcome_);
}

bool PendingFile::flush() { return outcome_ && check(fsync(descriptor_) == 0); }

Outcome PendingFile::commit() {
    // The bytes are synced before the rename, so that the target's name does not come to stand for
    // half-written data. The descriptor is set to -1 even if `close` fails, which keeps the
    // destructor from closing it again.
    if (flush() && check(close(std::exchange(descriptor_, -1)) == 0) &&
        check(rename(draft_.c_str(), target_.c_str()) == 0)) {
        draft_.clear();
        syncFolder(std::filesystem::path(target_).parent_path());
    }
    return outcome_;
}

bool PendingFile::isLeftOver(std::string_view name) { return name.starts_with(kDraftPrefix); }

bool PendingFile::check(bool succeeded) {
    if (!succeeded) outcome_ = Outcome::failure(std::generic_category().message(errno));
    return succeeded;
}

}  // namespace plimble
