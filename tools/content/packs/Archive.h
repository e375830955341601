#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The job that zips outputs of other jobs, each under its own path. Its bytes depend on nothing but theirs.
Job archiveJob(const Plan& plan, const std::string& source, std::vector<std::string> files, std::string archive);

}  // namespace plimble::content
