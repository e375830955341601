#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The results of jobs, one folder for each key. An entry appears whole, by a rename, or not at all, so builds may
/// share the cache while they run and a failed or killed job leaves nothing that counts as fresh.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    bool holds(const Job& job) const;

    /// Runs the job, whose inputs lie under `outputFolder`, and keeps what it made.
    void make(const Job& job, const fs::path& outputFolder) const;

    /// Puts the job's kept results under `outputFolder`, unless they are there already.
    void install(const Job& job, const fs::path& outputFolder) const;

private:
    fs::path entryOf(const Job& job) const { return folder_ / job.key.hex(); }

    fs::path folder_;
};

}  // namespace plimble::content
