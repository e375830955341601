#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

struct BuildOptions {
    int threads = 1;
    std::string only;  ///< a glob: build just the jobs with such an output, and their inputs, and remove nothing
};

struct BuildResult {
    int made = 0;                     ///< jobs that ran
    int reused = 0;                   ///< jobs whose result was in the cache
    int removed = 0;                  ///< files that no job makes any more
    std::vector<std::string> errors;  ///< one for each job that failed, starting with its source
};

/// Told of each job that has been made, never by two threads at once.
using Progress = std::function<void(const Job& job, int made, int toMake)>;

/// Brings the output folder in line with the plan. A job that fails loses its old outputs and holds back the jobs
/// that need them; all others are still made.
BuildResult build(const Plan& plan, const BuildOptions& options, const Progress& progress = {});

}  // namespace plimble::content
