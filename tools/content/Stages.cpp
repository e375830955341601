#include "content/Stages.h"

#include "content/art/ArtStage.h"
#include "content/sound/SoundStage.h"

namespace plimble::content {

void planAllStages(Plan& plan) {
    // A stage that takes another's outputs as inputs comes after it.
    planSound(plan);
    planArt(plan);
}

}  // namespace plimble::content
