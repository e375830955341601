/*
 * Decides from the play count, the user's last answer and the state of the app whether to show the
 * rating pop-up.
 */
#include "toolkit/menus/ReviewCheck.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/saves/User.h"
#include "toolkit/Links.h"

namespace plimble::utilsUI {

void checkReview(App& app) {
    AppState& state = app.state();
    const int interval = app.consts().askReviewAfterPlayNum;
    // The test for a positive interval comes first, as a remainder by zero is undefined. With 10,
    // plays 10 and 20 are due, and so is a count of 0.
    const bool due = interval > 0 && app.user().playCount % interval == 0;
    const bool settled = state.alreadyAskedForReviewThisSession || state.askReviewResponse == ReviewResponse::Agree;
    if (!due || settled || state.externalActionActive || !app.consts().allowExternalConnections) return;

    // Set whatever the answer will be, so a refusal also ends the asking for this run.
    state.alreadyAskedForReviewThisSession = true;
    utils::showRateUSPopUp(app);
}

}  // namespace plimble::utilsUI
