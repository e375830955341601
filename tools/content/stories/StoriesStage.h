#pragma once

namespace plimble::content {

class Plan;

/// Plans the story packs of content/stories/: each pack's pictures, sounds, narration and levels.json under packs/,
/// its archives in the mirror, and a proof of each page under proofs/stories/.
void planStories(Plan& plan);

}  // namespace plimble::content
