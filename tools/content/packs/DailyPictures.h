#pragma once

#include "content/packs/Pack.h"

namespace plimble::content {

/// Plans mirror/data/daily/: for each of 365 days a picture of one of the packs, which are planned already.
/// Throws an Error if they have too few pictures to give no picture twice.
void planDailyPictures(Plan& plan, const std::vector<Pack>& packs);

}  // namespace plimble::content
