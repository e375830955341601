/*
 * Runs sets and questions through the activity host and checks what must hold across them: Auto
 * mode leaves nothing behind, spoken lines do not overlap, and a test's summary agrees with its
 * results. The mode is put into the app state before play starts, and the players then answer
 * while the tests read counts, sounds or scene parameters.
 */
#include <cmath>
#include <map>

#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/audio/Audio.h"
#include "engine/scenes/SceneManager.h"
#include "harness/players/Players.h"

namespace plimble {
namespace {

class PlayModes : public AppTest {
protected:
    ActivityHost& host() { return players::hostOf(*this); }

    void begin(PlayState mode) {
        app().state().currentGameType = mode;
        driver().play("Colors");
    }
};

TEST_F(PlayModes, AutoGoesThroughThirtyActivitiesAndKeepsNothingOfThem) {
    // The same quiz is counted before and after the run, so a difference points to something the
    // run left behind.
    const auto countsOfAQuiz = [this] {
        host().takeUp(*consts::getActivityData("SmallBig"), ActivityType::Learn, 1);
        wait(3s);
        const DriverStats counts = driver().counts();
        return std::array{counts.nodes, counts.bodies, counts.timers, counts.tweens};
    };
    begin(PlayState::Auto);
    wait(3s);
    const auto before = countsOfAQuiz();

    std::map<std::string, int> played;
    for (int turn = 0; turn <= 30; ++turn) {
        ++played[host().activityData().id];
        ASSERT_NO_FATAL_FAILURE(players::playSet(*this));
    }
    EXPECT_GE(played.size(), 15u);
    EXPECT_EQ(countsOfAQuiz(), before);
}

TEST_F(PlayModes, QuestionsAnswersAndPraiseAreNeverHeardAtOnce) {
    Audio& audio = engine().audio();
    std::string saying;
    Sound voice;
    int channel = kNoChannel, praises = 0;
    Owner listening{engine()};
    audio.played.connect(listening, [&](const File& file, int on, double volume) {
        if (volume != app().state().VoiceVolume) return;
        // A line may be the first one, may take over the channel of the line before it, or may
        // start on another channel once the earlier channel no longer holds that line.
        EXPECT_TRUE(!voice || on == channel || audio.soundOn(channel) != voice) << file.path << " over " << saying;
        saying = file.path;
        channel = on;
        voice = audio.soundOn(on);
        praises += saying.find("fpos") != saying.npos;
    });
    for (const char* activity : {"MoreLessThan", "AddNumbers", "OrderNumbers", "DominoGame", "PopNumber"}) {
        SCOPED_TRACE(activity);
        driver().play(activity);
        // Praise is counted for each activity alone; without the reset, the first one's praise
        // would satisfy the check for the rest.
        praises = 0;
        ASSERT_NO_FATAL_FAILURE(players::playQuestion(*this));
        wait(2s);
        EXPECT_GT(praises, 0);
    }
}

TEST_F(PlayModes, ATestOfTwelveSetsEndsInItsSummaryWithTheRightRate) {
    begin(PlayState::Test);
    for (int turn = 1; turn <= 12; ++turn) {
        ASSERT_EQ(sceneName(), consts::HostSceneName);
        ASSERT_NO_FATAL_FAILURE(players::playSet(*this, turn % 2));
    }
    ASSERT_EQ(sceneName(), consts::testSummaryPage);

    const SceneParams& totals = dynamic_cast<TrackedScene&>(*engine().scenes().current()).params();
    EXPECT_EQ(totals.qCount, totals.correctCount);
    EXPECT_EQ(totals.starCount, app().character().GetAvailableCoins());
    EXPECT_LT(totals.starCount, 3 * totals.qCount);
    // Three stars a question are the full score: 60 stars for 24 questions give 6000 / 72 = 83.3,
    // which is shown as 83.
    const long rate = std::lround(100.0 * totals.starCount / (3 * totals.qCount));
    wait(3s);
    EXPECT_TRUE(find({.text = std::to_string(rate)}));
}

}  // namespace
}  // namespace plimble
