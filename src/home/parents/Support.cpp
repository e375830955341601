/*
 * Logs that a parent is going to the store or to a mail, and then opens it.
 */
#include "home/parents/Support.h"

#include "app/Analytics.h"
#include "app/App.h"
#include "app/AppState.h"
#include "toolkit/Links.h"

namespace plimble {

void rateTheApp(App& app) {
    app.analytics().logEvent(Events::feedbackOpenRateUsURL);
    utils::openRateUsURL(app);
}

void writeToSupport(App& app) {
    // Set as soon as the mail is asked for, whether or not one is sent.
    app.state().askReviewResponse = ReviewResponse::Delay;
    app.analytics().logEvent(Events::feedbackOpenMail);
    utils::openMail(app);
}

}  // namespace plimble
