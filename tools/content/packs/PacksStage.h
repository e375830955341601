#pragma once

namespace plimble::content {

class Plan;

/// Plans the picture packs of content/packs/: the built-in one under res/packs/, each of the others under packs/ and as
/// archives in the mirror, and the mirror's pictures of the day.
void planPacks(Plan& plan);

}  // namespace plimble::content
