/*
 * Tests the parents' area: the gate in front of it, the hub and its pages, the credits and the
 * feedback screen. The tests drive the screen by touch and then take the recorded links and mails,
 * which empties the record, so a later take sees just what came since. Several change the app
 * state and enter the scene again to see the effect.
 */
#include "ParentsTest.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/ScrollView.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Link = DriverEvent::LinkOpened;
using Mail = DriverEvent::MailComposed;

using ParentsHubTest = ParentsTest;

TEST_F(ParentsHubTest, OnlyTheCodeThatTheGateSpellsOutOpensIt) {
    sitThroughIntro();
    tapOn({.id = "parents"});
    wait(600ms);
    const std::vector<int> code = readGate();
    ASSERT_THAT(code, SizeIs(3));
    for (std::size_t digit = 0; digit < code.size(); ++digit) {
        std::vector<int> wrong = code;
        // Keys run from 1 to 10, and this turns a digit into the next: 3 into 4, 10 into 1. The
        // code tried thus differs in exactly one place.
        wrong[digit] = wrong[digit] % 10 + 1;
        pressKeys(wrong);
        EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    }
    // The right code still opens the gate after three wrong ones, so a wrong entry must not
    // linger.
    pressKeys(code);
    EXPECT_EQ(sceneName(), consts::parentsScreenName);

    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
}

TEST_F(ParentsHubTest, TheHoldGateOpensItWhenSelected) {
    sitThroughIntro();
    app().state().parentalGate = ParentalGate::timer;
    const Vec2 button = find({.id = "parents"})->bounds().center();
    // A drag from the button to itself is a hold: one second is too short, even with the wait
    // after it, and two seconds are enough.
    driver().drag(button, button, 1s);
    wait(2s);
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    driver().drag(button, button, 2s);
    EXPECT_EQ(sceneName(), consts::parentsScreenName);
}

TEST_F(ParentsHubTest, ItsPagesLeadBackToIt) {
    gotoScene(consts::parentsScreenName);
    const std::pair<const char*, const char*> pages[]{
        {"zap", consts::packsPageName}, {"settings", consts::gameSettingsName}, {"about", consts::aboutName}};
    for (const auto& [button, scene] : pages) {
        tapOn({.id = button});
        EXPECT_EQ(sceneName(), scene);
        tapOn({.id = "back"});
        ASSERT_EQ(sceneName(), consts::parentsScreenName);
    }
}

TEST_F(ParentsHubTest, RatesAndWritesToSupport) {
    gotoScene(consts::parentsScreenName);
    tapOn({.id = "rateus"});
    wait(200ms);
    EXPECT_THAT(take<Link>(), SizeIs(1));
    EXPECT_EQ(app().state().askReviewResponse, ReviewResponse::Agree);

    tapOn({.id = "mail"});
    tapOn({.id = "mail"});
    const auto mails = take<Mail>();
    ASSERT_THAT(mails, SizeIs(2));
    EXPECT_THAT(mails[0].attachments, IsEmpty());
    EXPECT_EQ(app().state().askReviewResponse, ReviewResponse::Delay);
}

TEST_F(ParentsHubTest, HiddenButtonsLeaveNoGap) {
    gotoScene(consts::parentsScreenName);
    // The top button's height serves as the mark: whichever button comes first in each state must
    // stand exactly there.
    const double top = find({.id = "zap"})->y();

    EXPECT_EQ(find({.id = "rateus"})->y() - top, 100);

    app().state().showPacks = false;
    gotoScene(consts::parentsScreenName);
    EXPECT_FALSE(find({.id = "zap"}));
    EXPECT_EQ(find({.id = "rateus"})->y(), top);

    app().state().showPacks = true;
    app().consts().allowExternalConnections = false;
    gotoScene(consts::parentsScreenName);
    EXPECT_EQ(find({.id = "settings"})->y(), top);
}

using CreditsTest = ParentsTest;

TEST_F(CreditsTest, RollPastEveryWorkAndItsLicence) {
    gotoScene(consts::aboutName);
    const Ref<ScrollView> list = find({.id = "credits"}).as<ScrollView>();
    std::string seen;
    // Takes twelve looks a second apart, each adding the lines wholly inside the list; a line seen
    // twice is simply added twice.
    for (int second = 0; second <= 11; ++second, wait(1s)) {
        for (const Ref<>& line : list->content()->children()) {
            if (list->bounds().contains(line->bounds())) seen += line.as<Text>()->text() + "\n";
        }
    }
    for (const char* work : {"Noto Emoji (Apache-2.0)", "Rubik (OFL-1.1)", "Noto Sans (OFL-1.1)",
                             "OpenDyslexic (CC-BY-3.0", "ARCTIC slt, HTS (BSD)", "Fluid R3 GM, GS (MIT)"}) {
        EXPECT_THAT(seen, HasSubstr(work));
    }
    // By now the roll must also have reached its lower end.
    EXPECT_EQ(list->offset(), list->maxOffset());
}

TEST_F(CreditsTest, ADoubleTapOnTheCopyrightMailsTheSavedFilesOnce) {
    gotoScene(consts::aboutName);
    const Ref<> line = find({.text = app().i10l().getString("copyright")});
    // The pause after each group of taps keeps a single tap from pairing up with the next group.
    const auto tapTimes = [&](int times) {
        while (times-- > 0) tap(line);
        wait(1s);
        return take<Mail>();
    };
    EXPECT_THAT(tapTimes(1), IsEmpty());
    const auto mails = tapTimes(2);
    ASSERT_THAT(mails, SizeIs(1));
    EXPECT_THAT(mails[0].attachments, ElementsAre(HasSubstr("plimbleDB.json"), HasSubstr("character.json")));
    EXPECT_THAT(tapTimes(2), IsEmpty());
}

class FeedbackTest : public ParentsTest {
protected:
    // Stars count from 1. The empty stars stay in the tree once a rating is given, so a lower one
    // can be chosen afterwards.
    void giveStars(int stars) { tap(findAll({.asset = "starEmpty"}).at(stars - 1)); }
    auto fullStars() {
        // A full star may be in the tree while hidden, so only those with some alpha count.
        return std::ranges::count_if(findAll({.asset = "starFull"}),
                                     [](const Ref<>& star) { return star->alpha() > 0; });
    }
    void showAsOverlay() {
        app().navigation().showOverlay(consts::FeedbackScreenName, {.modal = true});
        driver().step();
    }
};

TEST_F(FeedbackTest, FourStarsOfferTheStoreAndThreeAMail) {
    gotoScene(consts::FeedbackScreenName);
    EXPECT_TRUE(find({.text = "How do you like Plimble?"}));
    giveStars(4);
    EXPECT_TRUE(shows("feedbackPageYesTitle"));
    giveStars(3);
    EXPECT_EQ(fullStars(), 3);
    EXPECT_TRUE(shows("feedbackPageNoTitle"));
    EXPECT_FALSE(shows("feedbackPageYesTitle") || shows("feedbackPageRateButton"));
    tapOn({.id = "mail"});
    EXPECT_THAT(take<Mail>(), SizeIs(1));
    EXPECT_EQ(sceneName(), consts::parentsScreenName);

    gotoScene(consts::FeedbackScreenName);
    giveStars(5);
    tapOn({.id = "feedbackPageRateButton"});
    wait(200ms);
    EXPECT_THAT(take<Link>(), SizeIs(1));
    EXPECT_EQ(sceneName(), consts::parentsScreenName);
}

TEST_F(FeedbackTest, AsAnOverlayItMayBeGatedAndLeavesTheSceneAsItWas) {
    gotoScene(consts::aboutName);
    const Ref<> list = find({.id = "credits"});
    showAsOverlay();
    tapOn({.id = "erase"});
    wait(500ms);
    EXPECT_FALSE(find({.asset = "starEmpty"}));

    // With this off, the rate button leads to the gate first: no link is opened until the code has
    // been entered.
    app().state().openReviewWithoutTimer = false;
    showAsOverlay();
    giveStars(5);
    tapOn({.id = "feedbackPageRateButton"});
    wait(600ms);
    EXPECT_THAT(take<Link>(), IsEmpty());
    pressKeys(readGate());
    EXPECT_THAT(take<Link>(), SizeIs(1));
    EXPECT_EQ(overlayName(), "");
    // The reference taken before the overlay still holds, so the scene beneath was not rebuilt.
    EXPECT_TRUE(list);
}

}  // namespace
}  // namespace plimble
