#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The job that zips outputs of other jobs, each under its own path. Its bytes depend on nothing but theirs.
Job archiveJob(const Plan& plan, const std::string& source, std::vector<std::string> files, std::string archive);

/// The archives of a pack: every output made so far under its folder, as `archive` + ".zip" and, with `hasTwins`, as
/// `archive` + "@2x.zip". The "@2x" archive holds the plain images too, as the app turns to them when its window is
/// small. A pack of several `parts` is cut into that many archives of about the same number of files, in the order in
/// which they were planned; the second is `archive` + "2.zip", and so on.
void planPackArchives(Plan& plan, const std::string& source, const std::string& folder, const std::string& archive,
                      bool hasTwins, int parts = 1);

}  // namespace plimble::content
