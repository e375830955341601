/*
 * Follows the ways out of the app: store pages, the rating question, the support mail and the
 * legal pages. Tests set platform flags, version or gate, trigger a helper, answer its alert by
 * choice number, and then compare what takeLinks() or the mail signal recorded. Several of them
 * check that nothing was opened at all.
 */
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/Enums.h"
#include "engine/device/Device.h"
#include "engine/widgets/Alerts.h"
#include "harness/AppTest.h"
#include "toolkit/Links.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Links : public AppTest {
protected:
    // Lets 100ms pass first, since a link may open a little after the tap or answer that caused
    // it, and then picks the opened links out of the driver's events.
    std::vector<std::string> takeLinks() {
        wait(100ms);
        std::vector<std::string> links;
        for (const DriverEvent& event : driver().takeEvents()) {
            if (const auto* link = std::get_if<DriverEvent::LinkOpened>(&event.what)) links.push_back(link->url);
        }
        return links;
    }
};

TEST_F(Links, LeadToTheDevicesOwnStore) {
    // The & and = in this id would start a new parameter if they were not escaped as %26 and %3D.
    const StoreListing listing{.ios = "123", .android = "org.game&x=1"};
    // A ready address wins over a store id.
    EXPECT_EQ(utils::getStoreURL(app(), {.url = "https://ready.example", .ios = "1"}), "https://ready.example");
    EXPECT_THAT(utils::getStoreURL(app(), listing), EndsWith("/store/apps/"
                                                             "details?id=org.game%26x%3D1&referrer=utm_source%3Dapp%"
                                                             "26utm_campaign%3DAppMoreGames%26utm_content%3Dplimble"));
    app().consts().isAmazon = true;
    EXPECT_THAT(utils::getStoreURL(app(), listing), EndsWith("/gp/mas/dl/android?p=org.game%26x%3D1"));
    // isAmazon is still set here, so this also shows that the Apple flag takes precedence.
    app().consts().isApple = true;
    EXPECT_THAT(utils::getStoreURL(app(), listing),
                EndsWith("/app/apple-store/id123?at=4qZt7K&pt=8620457&ct=AppMoreGames&mt=8"));
    utils::openRateUsURL(app());
    EXPECT_THAT(takeLinks(), ElementsAre(EndsWith("&ct=AppRateUs&mt=8&action=write-review")));
}

TEST_F(Links, OnlyAgreeingToRateOpensTheStore) {
    // Without a gate the agreeing answer leads straight to the store.
    app().state().parentalGate = ParentalGate::none;
    utils::showRateUSPopUp(app());
    // Choice 2 puts the rating off and opens nothing; choice 1 agrees, opens the store and notes
    // the current build.
    ASSERT_TRUE(engine().alerts().answer(2));
    EXPECT_EQ(app().state().askReviewResponse, ReviewResponse::Delay);
    EXPECT_THAT(takeLinks(), ElementsAre());

    utils::showRateUSPopUp(app());
    ASSERT_TRUE(engine().alerts().answer(1));
    EXPECT_THAT(takeLinks(), ElementsAre(HasSubstr(app().consts().bundleID)));
    EXPECT_EQ(app().state().reviewVersion, consts::buildNum);
    EXPECT_FALSE(app().state().externalActionActive);
}

// Whoever taps "Rate now" still meets the gate, the hold gate's grown-up included, and a child who cancels it stays.
TEST_F(Links, RatingGoesThroughTheParentalGate) {
    blankScene();
    for (const ParentalGate gate : {ParentalGate::numberLock, ParentalGate::timer}) {
        app().state().parentalGate = gate;
        utils::showRateUSPopUp(app());
        ASSERT_TRUE(engine().alerts().answer(1));
        wait(600ms);
        // The lock appears for the timer gate too, as an alert offers no button to hold.
        EXPECT_TRUE(find({.id = "parentalGate"}));
        EXPECT_THAT(takeLinks(), ElementsAre());
        tapOn({.id = "cancel"});
        wait(600ms);
        EXPECT_THAT(takeLinks(), ElementsAre());
    }
}

TEST_F(Links, LaterAppleSystemsAskForTheRatingThemselves) {
    // Set before the test first uses app(), so the app comes up as this device.
    options.device = DeviceKind::IPhone;
    // Parts are compared as whole numbers, so 10.10 is later than 10.3, although it would be
    // smaller as a decimal. A version without a second part, such as 11, must work as well.
    const std::pair<const char*, bool> cases[]{
        {"9.3.5", true}, {"10.2", true}, {"10.3", false}, {"10.10", false}, {"11", false}};
    for (const auto& [version, alerts] : cases) {
        app().consts().platformversion = version;
        utils::showRateUSPopUp(app());
        // answer() returns whether an alert was there to be answered; from 10.3 on there is none.
        // Answering also clears it away before the next version.
        EXPECT_EQ(engine().alerts().answer(3), alerts) << version;
    }
}

TEST_F(Links, TheSupportMailIsInEnglishWithTheDevicesFacts) {
    options.locale = "de-DE";
    std::vector<Mail> mails;
    engine().device().mailComposed.connect(app(), [&](const Mail& mail) { mails.push_back(mail); });
    utils::openMail(app());
    // The second call must compose nothing, so one mail in total is expected.
    app().consts().allowExternalConnections = false;
    utils::openMail(app());

    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].subject, "Feedback on Plimble");
    // The subject stays English under a German locale, and the locale is written with an
    // underscore.
    EXPECT_THAT(mails[0].body, HasSubstr("<div>Build: 101</div><div>Locale: de_DE</div>"));
}

TEST_F(Links, TheTermsClauseOpensBothPages) {
    utils::createTermsClause(app(), blankScene().view(), "orlavoTerms").at(app().state().center);
    tapOn({.id = "privacyPolicy"});
    wait(100ms);
    tapOn({.id = "termsOfUse"});
    EXPECT_THAT(takeLinks(), ElementsAre(app().consts().privacyPolicyURL, app().consts().termsURL));
}

}  // namespace
}  // namespace plimble
