/*
 * Plays the summary page from outside: it opens the scene with stars and questions, steps through
 * frames, and checks the text, the sounds and the way back to the menu. The rate is the share of
 * three stars a question, so 30 stars from 12 questions give 30 / 36, or 83. Time passes by
 * stepped frames, 120 of them for two seconds.
 */
#include <algorithm>

#include "app/consts/SceneNames.h"
#include "engine/text/BitmapText.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class TestSummaryTest : public AppTest {
protected:
    void open(int stars, int questions) {
        gotoScene(consts::testSummaryPage, {.starCount = stars, .qCount = questions});
    }

    /// Each number that shows during the next two seconds.
    std::vector<int> watchTheCount() {
        const auto score = find({.id = "score"}).as<BitmapText>();
        std::vector<int> shown;
        for (int frame = 0; frame < 120; ++frame) {
            const int value = std::stoi(score->text());
            // Runs of the same number fold into one, so the result lists the changes, starting
            // with what shows before the first step.
            if (shown.empty() || shown.back() != value) shown.push_back(value);
            driver().step();
        }
        return shown;
    }

    auto timesHeard(std::string_view sound) { return std::ranges::count(takeSounds(), sound); }
};

TEST_F(TestSummaryTest, ItCountsUpToTheRateAndOnlyThenOffersTheWayOut) {
    open(30, 12);
    const std::vector<int> shown = watchTheCount();
    // Twenty steps of 83 / 20 = 4.15 after the opening 0 make 21 numbers; rounded, 12.45 shows as
    // 12 and 16.6 as 17.
    ASSERT_EQ(shown.size(), 21);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 5), ElementsAre(0, 4, 8, 12, 17));
    EXPECT_EQ(shown.back(), 83);
    EXPECT_FALSE(find({.id = "back"}));

    wait(2s);
    EXPECT_EQ(timesHeard("cheer"), 1);
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
}

TEST_F(TestSummaryTest, TheExtremesEndTooWithAJump) {
    struct Case {
        int stars, questions, rate;
    };
    // No questions must give 0 rather than a division by zero, with or without stars.
    for (const auto [stars, questions, rate] : {Case{36, 12, 100}, {0, 12, 0}, {0, 0, 0}, {5, 0, 0}}) {
        open(stars, questions);
        EXPECT_EQ(watchTheCount().back(), rate);
        ASSERT_TRUE(waitFor({.id = "back"}, 2s));
        EXPECT_EQ(timesHeard("jump"), 1);
    }
}

TEST_F(TestSummaryTest, TheMascotJumpsOnceAtATimeAndLandsWhereItStood) {
    open(30, 12);
    const auto mascot = find({.id = "mascot"});
    const double ground = mascot->y();
    wait(1500ms);
    tapOn({.asset = "zubo"});
    wait(200ms);
    tapOn({.asset = "zubo"});
    wait(3s);  // the jump at the end of the count falls within the first
    EXPECT_EQ(timesHeard("jump"), 1);
    EXPECT_DOUBLE_EQ(mascot->y(), ground);

    tapOn({.asset = "zubo"});
    wait(600ms);
    EXPECT_EQ(timesHeard("cheer"), 1);
}

}  // namespace
}  // namespace plimble
