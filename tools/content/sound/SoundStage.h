#pragma once

namespace plimble::content {

class Plan;

/// Plans res/sound/ from the scripts, scores and recipes of content/sound/.
void planSound(Plan& plan);

}  // namespace plimble::content
