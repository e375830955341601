#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The job that zips outputs of other jobs, each under its own path. Its bytes depend on nothing but theirs.
Job archiveJob(const Plan& plan, const std::string& source, std::vector<std::string> files, std::string archive);

/// Plans the mirror's archive of a pack, of what the jobs planned so far make in its `folder`, and with `twins` also
/// its
/// "@2x" archive. That one holds the plain images too, as the app turns to them when its window is small.
void planPackArchives(Plan& plan, const std::string& source, const std::string& folder, const std::string& name,
                      bool twins);

}  // namespace plimble::content
