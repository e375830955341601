/*
 * Runs jobs in a scratch folder, keeps their results under their keys and puts them in the output
 * folder as hard links, or as copies where a link fails. `holds` decides whether an entry is
 * complete, both for the builder and within `make`; `install` needs a complete entry.
 */
#include "content/core/Cache.h"

#include <algorithm>

#include "content/core/ScratchFolder.h"

namespace plimble::content {

namespace {

/// Times alone would not tell two files that were made in one tick of the clock apart, so a copy is read.
bool isInstalled(const fs::path& kept, const fs::path& target) {
    if (!fs::is_regular_file(target)) return false;
    // A hard link to the entry is the same file, so its bytes need no reading.
    if (fs::equivalent(kept, target)) return true;
    return fs::file_size(kept) == fs::file_size(target) && readFile(kept) == readFile(target);
}

void linkOrCopy(const fs::path& kept, const fs::path& target) {
    fs::create_directories(target.parent_path());
    // A link cannot be made over an existing name, and writing into the old file could change the
    // cache entry it is linked to.
    fs::remove(target);
    std::error_code onAnotherDisk;
    fs::create_hard_link(kept, target, onAnotherDisk);
    if (onAnotherDisk) fs::copy_file(kept, target);
}

}  // namespace

bool Cache::holds(const Job& job) const {
    return std::ranges::all_of(job.outputs,
                               [&](const std::string& output) { return fs::exists(entryOf(job) / output); });
}

void Cache::make(const Job& job, const fs::path& outputFolder) const {
    // Lies inside the cache folder so that the rename below need not cross file systems.
    const ScratchFolder scratch(folder_);
    JobFiles files;
    for (const std::string& input : job.inputs) files.inputs.push_back(outputFolder / input);
    for (const std::string& output : job.outputs) {
        files.outputs.push_back(scratch.path() / output);
        fs::create_directories(files.outputs.back().parent_path());
    }

    job.make(files);
    for (const std::string& output : job.outputs) {
        if (!fs::is_regular_file(scratch.path() / output)) throw std::runtime_error(output + " was not written");
    }

    if (holds(job)) return;        // another build was quicker
    fs::remove_all(entryOf(job));  // an entry that has lost a file
    std::error_code error;
    // This fails if another build puts its entry there first. The error only serves the message;
    // what decides is whether a complete entry exists afterwards.
    fs::rename(scratch.path(), entryOf(job), error);
    if (!holds(job)) throw fs::filesystem_error("cannot keep the result", entryOf(job), error);
}

void Cache::install(const Job& job, const fs::path& outputFolder) const {
    for (const std::string& output : job.outputs) {
        const fs::path kept = entryOf(job) / output;
        if (!isInstalled(kept, outputFolder / output)) linkOrCopy(kept, outputFolder / output);
    }
}

}  // namespace plimble::content
