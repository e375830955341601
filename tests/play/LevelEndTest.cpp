/*
 * Plays a level to its end and checks what follows: the picture's growth, the celebration, the
 * bubbles that can be popped, the way on to the next level, and prizes. The fixture puts a one-tap
 * activity behind the standard puzzle names, and finishLevel starts a level, taps its picture and
 * keeps that node in the fixture for later checks. The level number picks the branch, as an odd
 * level hands its picture to endLevel and an even one hands over null. Nearly all checks depend on
 * elapsed time, so the waits in a test add up to one timeline from the tap.
 */
#include <cmath>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/render/Renderer.h"
#include "harness/AppTest.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/LevelSelectUtil.h"
#include "play/standalone/ActivityScene.h"
#include "support/Hearing.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::EndsWith;

/// A level that is over as soon as it is tapped. Its picture, which is none in an even level, lies off centre.
class OneTap : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

private:
    bool build() override {
        const auto picture = app().assetLoader().NewImageRect(view(), "playground", {720, 640});
        // With a top-left anchor at (280, 90) and a size of 720 by 640, the picture's middle is at
        // (640, 410). Growing to fill the screen therefore has to move it as well as scale it.
        picture.at(280, 90).with({.anchor = anchor::kTopLeft, .id = "picture"})->whenTapped([this, picture] {
            picture->onTap(nullptr);
            endLevel(app().character().GetLevelIndex() % 2 == 1 ? picture : nullptr);
        });
        return true;
    }
};

class LevelEndTest : public AppTest {
protected:
    // Whichever of these names StartGame picks for a level, the scene it opens is a OneTap, so a
    // single tap can finish it.
    void SetUp() override {
        for (const char* name : consts::standardPuzzleActivities) app().navigation().addActivity<OneTap>(name);
        app().packManager().SetCurrentPackName(consts::DefaultPackName);
    }

    void finishLevel(int level, int playedBefore = 0) {
        // The level about to start counts as one more, so a playedBefore of 2 makes it the third
        // of the session. This has to be set before StartGame.
        app().state().activitiesPlayedInSession = playedBefore;
        app().character().SetLevel(level);
        // A failed ASSERT in a helper leaves only the helper. The calling test runs on, with
        // picture still set to the node of an earlier level or to none.
        ASSERT_TRUE(app().navigation().StartGame(consts::selectActivityScreenName));
        picture = find({.id = "picture"});
        tap(picture);
    }

    /// Makes a pack of the catalogue current as if it had been downloaded with these keys.
    void usePack(const std::string& name, const std::string& keys) {
        // The keys are pasted in after a comma, so they must be at least one complete JSON member.
        // An empty string would leave a trailing comma and spoil the file.
        documents.write("packs/" + name + "/levels.json",
                        R"({"scene_type": "standalone", "pack_type": "Puzzle", "pack_subtype": "flex", )" + keys + "}");
        // The entry is dereferenced unchecked, so the name has to be one that the catalogue knows.
        app().packManager().findEntry(name)->status = PackStatus::Available;
        ASSERT_TRUE(app().packManager().SetCurrentPackName(name));
    }

    /// As a child would who could reach them all.
    void popBubblesDownToThree() {
        wait(4500ms);
        // Searches the tree afresh on each call and leaves out nodes that no longer listen or that
        // were popped earlier in the same test.
        const auto left = [this] {
            std::vector<Ref<>> bubbles;
            for (const char* kind : {"bubblesColor", "balloons", "heart"}) {
                for (const Ref<>& found : findAll({.asset = kind})) {
                    if (found->listens() && !std::ranges::count(popped_, found)) bubbles.push_back(found);
                }
            }
            return bubbles;
        };
        // With ten bubbles the loop below pops seven, which leaves the three that the tests count
        // on.
        ASSERT_GE(left().size(), 10);
        while (left().size() > 3) {
            // Noting the bubble before the tap takes it out of the next left(), so the loop gets
            // nearer its end even if the node goes on listening for a while.
            popped_.push_back(left().back());
            // Bubbles drift and overlap. Bringing this one to the front and up to the middle of
            // the top edge lets the tap reach it and not a neighbour.
            popped_.back()->toFront();
            tap(popped_.back().at(app().state().center.x, 20));
        }
        wait(50ms);
    }

    /// The share of the screen's pixels that the picture's filter changes.
    double shareDistorted() {
        // The filter is copied because it is taken off for the second screenshot and put back
        // afterwards. No time passes between the two shots, so movement can't be mistaken for
        // distortion. The picture must have a filter when this is called.
        const Filter filter = *picture->filter();
        const Bitmap with = engine().renderer().screenshot();
        picture->setFilter({});
        const Bitmap without = engine().renderer().screenshot();
        picture->setFilter(filter);

        double changed = 0;
        for (std::size_t index = 0; index < with.pixels().size(); ++index) {
            // Only red is compared, and the comparison adds 0 or 1: a difference of 8 doesn't
            // count, one of 9 does. A result of 0.02 means two pixels in a hundred.
            changed += std::abs(with.pixels()[index].r - without.pixels()[index].r) > 8;
        }
        return changed / static_cast<double>(with.pixels().size());
    }

    Ref<> picture;

private:
    // Lives as long as the test, so bubbles popped in an earlier round stay excluded.
    std::vector<Ref<>> popped_;
};

// The timeline runs from the tap: at 1.1 s the picture covers the screen in silence, at 2.3 s
// there are cheers and particles but no button yet, and the button has up to 6 s more to come.
TEST_F(LevelEndTest, ThePictureFillsTheScreenACharacterPassesAndGoLeadsOn) {
    finishLevel(3);
    EXPECT_TRUE(app().character().IsCompletedItem(3, consts::DefaultPackName));
    wait(1100ms);
    EXPECT_FALSE(app().state().runMode);
    EXPECT_TRUE(picture->bounds().grown(0.01).contains(app().state().visible()));
    EXPECT_THAT(takeSounds(), testing::Not(Contains("cheer")));

    wait(1200ms);
    EXPECT_THAT(takeSounds(), Contains("cheer"));
    EXPECT_GT(app().particleEffect().particleCount(), 0);
    EXPECT_FALSE(find({.id = "go"}));

    ASSERT_TRUE(waitFor({.id = "go"}, 6s));
    wait(500ms);
    EXPECT_TRUE(app().state().visible().contains(find({.id = "go"})->bounds()));
    tapOn({.id = "go"});
    wait(100ms);
    EXPECT_THAT(sceneName(), EndsWith("Level4"));
    EXPECT_EQ(overlayName(), "");
}

TEST_F(LevelEndTest, PoppingTheBubblesDistortsThePictureInThreeWaysInTurn) {
    using enum Filter::Kind;
    // Four rounds for three kinds: the last expects Pixelate again and so proves that the order
    // wraps round.
    for (const Filter::Kind kind : {Pixelate, Wobble, Swirl, Pixelate}) {
        SCOPED_TRACE(static_cast<int>(kind));
        finishLevel(1);
        popBubblesDownToThree();
        wait(2500ms);
        ASSERT_TRUE(picture->filter());
        EXPECT_EQ(picture->filter()->kind, kind);
        EXPECT_GT(shareDistorted(), 0.02);
        // Nobody taps a button here. The filter is still on 2.5 s after the popping, and by 3.7 s
        // Level2 has opened by itself.
        wait(1200ms);
        EXPECT_THAT(sceneName(), EndsWith("Level2"));
    }
}

TEST_F(LevelEndTest, BackDuringTheDistortionStartsNoFurtherLevel) {
    finishLevel(1);
    popBubblesDownToThree();
    ASSERT_TRUE(waitFor({.id = "go"}, 3s));
    ASSERT_TRUE(picture->filter());
    tapOn({.id = "back"});
    // Five seconds outlast the 3.7 s within which an undisturbed distortion opens the next level,
    // so a leftover timer would show up as a changed scene or level.
    wait(5s);
    EXPECT_EQ(sceneName(), consts::selectActivityScreenName);
    EXPECT_EQ(app().character().GetLevelIndex(), 1);
}

TEST_F(LevelEndTest, WithoutAPictureItCelebratesAtOnceAndTheBubblesLeadNowhere) {
    finishLevel(2);
    EXPECT_THAT(takeSounds(), Contains("cheer"));
    popBubblesDownToThree();
    wait(5s);
    // After 5 s a level with a picture would have moved on; here the overlay is still open.
    EXPECT_EQ(overlayName(), consts::levelEndScreenName);
    EXPECT_EQ(app().state().currFilterIndex, 1);
}

TEST_F(LevelEndTest, EveryFourthLevelWinsAPrizeByWheelAndCardInTurn) {
    using enum LevelEndActivity;
    std::vector<std::pair<int, LevelEndActivity>> prizes;
    for (int played = 1; played <= 11; ++played) {
        finishLevel(2, played - 1);
        // The scene is checked right after the tap with no wait, which works because level 2 has
        // no picture to grow first. Rounds that win nothing are skipped.
        if (sceneName() != consts::MyStickersScreenName) continue;
        const SceneParams& params = app().navigation().currentScene()->params();
        prizes.emplace_back(played, params.fromActivityId.value());
        EXPECT_EQ(params.fromScene, consts::selectActivityScreenName);
    }
    // The first prize comes with the third level and then one with every fourth: 3, 7, 11.
    EXPECT_THAT(prizes, testing::ElementsAre(std::pair{3, wheel}, std::pair{7, scratch}, std::pair{11, wheel}));
}

TEST_F(LevelEndTest, ThePictureOfTheDayHasNoWayOn) {
    app().packManager().getDailyGame();
    ASSERT_TRUE(waitUntil([this] { return app().packManager().isDailyPackReady(); }));
    app().packManager().SetCurrentPackName(PackManager::dailyDirName);
    finishLevel(1);
    popBubblesDownToThree();
    wait(6s);
    EXPECT_EQ(overlayName(), consts::levelEndScreenName);
    EXPECT_EQ(findAll({.id = "back"}).size(), 2);
    EXPECT_FALSE(find({.id = "go"}));

    // Two levels before this one make it the third, which wins a prize. Level 1 has a picture, so
    // the prize scene gets up to 2 s to appear, and the empty fromScene means there is no page to
    // return to.
    finishLevel(1, 2);
    ASSERT_TRUE(waitForScene(consts::MyStickersScreenName, 2s));
    EXPECT_EQ(app().navigation().currentScene()->params().fromScene, "");
}

TEST_F(LevelEndTest, ADownloadedPacksCharacterSpeaksFromItsOwnFolder) {
    driver().play("farmpuzzle", 2);
    // finishLevel doesn't choose a pack, so this level belongs to the pack that was just played.
    finishLevel(2);
    ASSERT_TRUE(waitFor({.id = "go"}, 8s));
    EXPECT_THAT(takeSounds(), Contains(testing::StartsWith("character")));
}

// Three ways to have no character: no players at all, a player without an image, and one whose
// sprite doesn't exist. In each case the button has to come within 2.2 s.
TEST_F(LevelEndTest, TheButtonsComeWhenThereIsNoCharacterToShow) {
    expectsMissing = true;
    documents.write("packs/zoopuzzle/sound/roar.wav", steadySound(200ms));
    usePack("zoopuzzle", R"("sounds": ["roar.wav"])");
    finishLevel(2);
    EXPECT_TRUE(waitFor({.id = "go"}, 2200ms));
    EXPECT_THAT(takeSounds(), Contains("roar"));

    usePack("seapuzzle", R"("players": [{"move": "pop"}])");
    finishLevel(2);
    EXPECT_TRUE(waitFor({.id = "go"}, 2200ms));

    usePack("carpuzzle", R"("players": [{"imageName": "no such sprite"}])");
    finishLevel(2);
    EXPECT_TRUE(waitFor({.id = "go"}, 2200ms));
}

TEST_F(LevelEndTest, TheBackKeyLeavesNothingBehindAtAnyMoment) {
    // Backs out to the menu, moves to a blank scene and waits 6 s, so that a forgotten timer has
    // time to fire. Such a timer would change the scene name, add particles or alter the returned
    // counts.
    const auto leave = [this] {
        pressBack();
        EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
        const Scene& blank = blankScene();
        wait(6s);
        EXPECT_EQ(sceneName(), blank.name());
        EXPECT_EQ(app().particleEffect().particleCount(), 0);
        const DriverStats counts = driver().counts();
        return std::array{counts.nodes, counts.timers, counts.tweens, counts.bodies};
    };
    // The baseline takes the same way out from a blank scene, so whatever the menu itself leaves
    // behind is in both sides of the comparison.
    blankScene();
    const auto atRest = leave();

    // A map runs in the order of its keys, so "closing curtains" comes first. No moment may rely
    // on another having run before it.
    const std::map<std::string, Callback> moments{
        {"opening curtains",
         [this] {
             gotoScene(consts::LevelSelectScreenName);
             LevelSelectUtil::onItemSelected(app(), {.id = 1});
         }},
        {"growing picture", [this] { finishLevel(1); }},
        {"fireworks",
         [this] {
             finishLevel(2);
             wait(700ms);
         }},
        {"distortion",
         [this] {
             finishLevel(1);
             popBubblesDownToThree();
             EXPECT_TRUE(picture->filter());
         }},
        {"test summary",
         [this] {
             gotoScene(consts::testSummaryPage, {.starCount = 30, .qCount = 12});
             wait(2700ms);
         }},
        {"closing curtains",
         [this] {
             gotoScene(consts::selectActivityScreenName, {.type = "Learn"});
             wait(600ms);
             tapOn({.id = "Colors"});
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        // Earlier moments can leave another pack current, and finishLevel plays whichever is
        // current.
        app().packManager().SetCurrentPackName(consts::DefaultPackName);
        reach();
        wait(400ms);
        EXPECT_EQ(leave(), atRest);
    }
}

}  // namespace
}  // namespace plimble
