/*
 * Ends a board once, setting the busy flag before the host celebrates, so that canReset() already
 * refuses during the celebration.
 */
#include "play/host/BoardActivity.h"

#include "media/Music.h"
#include "play/host/ActivityHost.h"

namespace plimble {

void BoardActivity::endBoard(AvatarEffectParams effect) {
    if (host.currEffect().get() && host.currEffect()->finishing()) return;
    isBusy = true;
    app.music().playEventSound("cheer");
    host.showCompleteEffect(std::move(effect));
}

}  // namespace plimble
