#include "content/Stages.h"

#include "content/art/ArtStage.h"

namespace plimble::content {

void planAllStages(Plan& plan) {
    // A stage that takes another's outputs as inputs comes after it.
    planArt(plan);
}

}  // namespace plimble::content
