/*
 * Checks the spot-the-difference activity on two planes: the rules for background and picture
 * layout are called directly, while the rest is played by taps in a running app. The played tests
 * share a fixture that fetches the pack, opens a level by a number that counts on through the
 * zones, and judges the result by the scene's finds, ring opacity, stars, sounds and overlay.
 * Level content comes from files in the documents folder, so a test that needs other differences
 * or a broken pack rewrites them before it opens the level.
 */
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "activities/board/spotdiff/ActivitySpotDiff.h"
#include "activities/board/spotdiff/SpotDiffLevel.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "harness/players/PicturePlayer.h"
#include "harness/players/SpotDiffPlayer.h"

namespace plimble {
namespace {

using testing::Contains;

TEST(SpotDiffRules, BackgroundsComeRoundEveryFiveLevels) {
    // The cases fit a round of five that starts at level 1, with the place (level - 1) % 5: level
    // 6 gives 0 like level 1, and level 20 gives 4 like level 5.
    const std::vector<std::pair<int, std::string>> cases{
        {1, "bg_piano"}, {2, "bg_guitar"}, {5, "bg_xylophone"}, {6, "bg_piano"}, {20, "bg_xylophone"}};
    for (const auto& [level, background] : cases) EXPECT_EQ(spotDiffBackground(level), background) << level;
}

TEST(SpotDiffRules, ThePicturesMeetInTheMiddleUnlessTheScreenIsWiderThanItsSafeArea) {
    ScreenMetrics screen{.screenW = 1024, .screenFullW = 1024, .maxContentFullY = 742, .center = {512, 371}};
    SpotDiffLayout layout = SpotDiffLayout::of(screen);
    EXPECT_EQ(layout.top, 142);
    EXPECT_EQ(layout.left, 0);
    EXPECT_EQ(layout.right, 512);

    screen.screenFullW = 1224;  // a notch takes 200 units of the width
    layout = SpotDiffLayout::of(screen);
    // The 200 spare units are shared out: the left picture moves 50 outwards from 0, the right one
    // moves 50 the other way, and the remaining 100 lie open between them.
    EXPECT_EQ(layout.left, -50);
    EXPECT_EQ(layout.right - (layout.left + SpotDiffLayout::kPictureWidth), 100);
}

class SpotDiffGame : public AppTest {
protected:
    // The download runs on after the request, so the status is read once it has stopped. A fatal
    // failure here keeps the test body from running against a pack that isn't there.
    void SetUp() override {
        app().packManager().getRemotePack(consts::SpotDiffPackName);
        ASSERT_TRUE(waitUntil([&] { return !app().packManager().isDownloading(consts::SpotDiffPackName); }));
        ASSERT_EQ(app().packManager().findEntry(consts::SpotDiffPackName)->status, PackStatus::Available);
    }

    /// A level as the child reaches it: `number` counts on through the zones, twenty to each.
    ActivitySpotDiff& open(int number) {
        app().state().activitiesPlayedInSession = 0;  // no prize is due, so the level end stays
        driver().play(consts::SpotDiffPackName, number);
        // Scene names start again in each zone: number 20 gives 19 % 20 + 1 = 20, number 21 gives
        // 1, and number 80 gives 20.
        const int id = (number - 1) % kZoneLevels + 1;
        // The same level again is a scene of another name.
        const std::string scene = fmt::format("activitySpotDiffLevel{}", id);
        // An EXPECT, because the ASSERT macros need a function that returns void and this one
        // returns the scene.
        EXPECT_TRUE(waitUntil([&] { return sceneName() == scene || sceneName() == scene + "_"; }, 5s))
            << "is in " << sceneName();
        return players::spotDiffScene(*this);
    }

    /// Gives the first level of the first zone these differences.
    void setDots(const std::string& dots) { documents.write(kFirstDots, R"({"dots": )" + dots + "}"); }

    /// Dots on a grid of five to a row, well apart.
    static std::string gridOfDots(int count) {
        std::string dots = "[";
        // Dot 7, for example, stands at x = 56 + 100 * 2 = 256 and y = 80 + 130 * 1 = 210. The
        // comma goes before each dot but the first, which keeps the JSON valid for a count of zero
        // too.
        for (int dot = 0; dot < count; ++dot)
            dots +=
                fmt::format(R"({}{{"x": {}, "y": {}}})", dot ? ", " : "", 56 + 100 * (dot % 5), 80 + 130 * (dot / 5));
        return dots + "]";
    }

    /// The picture's top left corner, clear of every difference of the first level.
    Vec2 offTheDifferences() {
        const SpotDiffLayout layout = SpotDiffLayout::of(app().state());
        return {layout.left + 40, layout.top + 40};
    }

    // The asset names are those of level 1, so this check means something only after open(1).
    bool showsOnlyTheWayBack() {
        return find({.id = "back"}) && !find({.asset = "levels/im1_1.jpg"}) && !find({.asset = "starEmpty"}) &&
               !find({.asset = "bg_piano"});
    }

    // Four zones of this size make 80 the last number that open() is given here.
    static constexpr int kZoneLevels = 20;
    /// A sound is not started again while it plays.
    static constexpr Millis kSoundOver = 1s;
    static constexpr const char* kFirstDots = "packs/SpotDiff/pack1/level1.json";
};

TEST_F(SpotDiffGame, EachDifferenceCountsOnceOnEitherPictureAndEverythingElseIsAMiss) {
    ActivitySpotDiff& scene = open(1);
    ASSERT_EQ(scene.differences().size(), 3U);
    EXPECT_TRUE(find({.asset = "bg_piano"}));
    EXPECT_TRUE(find({.asset = "levels/im1_1.jpg"}));
    EXPECT_TRUE(find({.asset = "levels/im1_2.jpg"}));
    const auto& first = scene.differences()[0];
    const auto& second = scene.differences()[1];
    // Drops what the opening of the level played, since the misses below are matched against an
    // exact list of sounds.
    takeSounds();

    // One miss lies on the left picture, the other above both: with the centre at y = 371, 260 up
    // is y = 111, and the pictures begin at 142.
    for (const Vec2 miss : {offTheDifferences(), app().state().center - Vec2{0, 260}}) {
        tap(miss);
        // Without this pause the second miss would fall within the first one's sound and leave
        // nothing to take.
        wait(kSoundOver);
        EXPECT_EQ(scene.foundCount(), 0);
        EXPECT_THAT(takeSounds(), testing::ElementsAre("count"));
    }

    players::tapRing(*this, first.left);
    // The ring fades in, so its opacity is exactly 1 only after the tween; the extra 200 ms leave
    // room for the last frame.
    wait(kDefaultTweenTime + 200ms);
    EXPECT_EQ(scene.foundCount(), 1);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"coinsfx", "nm1"}));
    // The ring shows on the picture that was tapped and stays hidden on its twin, though the find
    // counts for both.
    EXPECT_EQ(first.left->alpha(), 1);
    EXPECT_EQ(first.right->alpha(), 0);
    const auto fullStars = findAll({.asset = "starFull"});
    ASSERT_EQ(fullStars.size(), 1U) << "only a found difference's star shows";

    // Found on one picture, it is found on both: the other ring only misses now.
    for (const Ref<Image>& again : {first.right, first.left}) {
        players::tapRing(*this, again);
        wait(kSoundOver);
        EXPECT_EQ(scene.foundCount(), 1);
        EXPECT_THAT(takeSounds(), testing::ElementsAre("count"));
    }
    EXPECT_EQ(first.right->alpha(), 0);

    // The same once more from the right-hand picture, to show that neither side is favoured.
    players::tapRing(*this, second.right);
    wait(kDefaultTweenTime + 200ms);
    EXPECT_EQ(scene.foundCount(), 2);
    EXPECT_EQ(second.right->alpha(), 1);
    EXPECT_EQ(second.left->alpha(), 0);
    EXPECT_THAT(takeSounds(), Contains("nm2"));
    EXPECT_EQ(findAll({.asset = "starFull"}).size(), 2U);
    // Two of three are found, so nothing may end the level yet.
    EXPECT_TRUE(overlayName().empty());
}

TEST_F(SpotDiffGame, TheLastFindRunsTheMascotAndTheFireworksAndTheLevelEndsWhenTheRunDoes) {
    ActivitySpotDiff& scene = open(1);
    players::tapRing(*this, scene.differences()[0].left);
    players::tapRing(*this, scene.differences()[1].left);
    // Clears the sounds of the first two finds; their coin sound would otherwise satisfy the check
    // on the last one.
    takeSounds();
    players::tapRing(*this, scene.differences()[2].right);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"coinsfx", "fireworks"}));
    EXPECT_TRUE(find({.id = "zubo"}));
    // The two waits bracket the run: no overlay after two seconds, and the level end within two
    // more.
    wait(2s);
    EXPECT_TRUE(overlayName().empty()) << "the level ends with the run";
    ASSERT_TRUE(waitUntil([&] { return overlayName() == consts::levelEndScreenName; }, 2s));
    EXPECT_TRUE(app().character().IsCompletedItem(1, consts::SpotDiffPackName));
}

TEST_F(SpotDiffGame, NineStarsStandInOneRowAndTenInTwoOfFourAndSix) {
    for (const int count : {9, 10}) {
        SCOPED_TRACE(count);
        // The file has to be in place before open(), which loads the level anew on both passes.
        setDots(gridOfDots(count));
        ASSERT_EQ(open(1).differences().size(), static_cast<std::size_t>(count));
        // Keyed by height, so the rows come out from top to bottom and {4, 6} means that the
        // shorter row is the upper one. Stars of one row must share exactly the same y, or they
        // would count as separate rows.
        std::map<double, std::vector<double>> rows;
        for (const Ref<>& star : findAll({.asset = "starEmpty"})) {
            const Vec2 centre = star->bounds().center();
            rows[centre.y].push_back(centre.x);
        }
        std::vector<std::size_t> sizes;
        for (const auto& [y, xs] : rows) {
            sizes.push_back(xs.size());
            // The middle of the outer two stars must be the screen's centre: four stars around x =
            // 512 stand at 362, 462, 562 and 662, and (362 + 662) / 2 = 512. The spacing check
            // below also proves that they were collected from left to right.
            EXPECT_NEAR((xs.front() + xs.back()) / 2, app().state().center.x, 0.01) << "the row at " << y;
            for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 100, 0.01);
        }
        const std::vector<std::size_t> expected =
            count == 9 ? std::vector<std::size_t>{9} : std::vector<std::size_t>{4, 6};
        EXPECT_EQ(sizes, expected);
        if (rows.size() == 2) {
            EXPECT_NEAR(rows.rbegin()->first - rows.begin()->first, 70, 0.01);
        }
    }
    // And each of the ten can be found.
    players::findEveryDifference(*this);
    EXPECT_EQ(players::spotDiffScene(*this).foundCount(), 10);
}

// An empty list is valid content, unlike a missing or garbled file: the level opens and answers
// taps, but no find can ever complete it.
TEST_F(SpotDiffGame, ALevelWithoutDifferencesNeverEndsAndIsLeftByTheBackButton) {
    setDots("[]");
    open(1);
    EXPECT_FALSE(find({.asset = "starEmpty"}));
    tap(offTheDifferences());
    EXPECT_THAT(takeSounds(), Contains("count"));
    // Longer than the run that follows a last find, so a level end set off by mistake would have
    // appeared by now.
    wait(5s);
    EXPECT_TRUE(overlayName().empty());
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(consts::spotDiffPackSelectScreenName, 5s)) << "is in " << sceneName();
}

TEST_F(SpotDiffGame, GoAfterTheLastLevelOfAZoneOpensTheFirstOfTheNextAndAfterTheLastZoneTheFirstOfAll) {
    // Pairs of the level finished and the zone expected next: 20 closes the first zone, and 80
    // closes the fourth and wraps round to the first.
    const std::vector<std::pair<int, int>> cases{{kZoneLevels, 2}, {4 * kZoneLevels, 1}};
    for (const auto& [number, nextZone] : cases) {
        SCOPED_TRACE(number);
        open(number);
        players::finishPicture(*this);
        ASSERT_TRUE(waitFor({.id = "go"}, 5s));
        wait(1500ms);
        tapOn({.id = "go"});
        // This name is the same in all zones, so the zone and the number of differences below have
        // to tell which level 1 has opened.
        EXPECT_TRUE(waitForScene("activitySpotDiffLevel1", 5s)) << "is in " << sceneName();
        EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(nextZone));
        // Files keep counting through the zones while scene names don't: the second zone starts
        // with pack2/level21.json, the first with pack1/level1.json.
        const auto dots = readSpotDiffDots(app().packManager().readPackFile(
            fmt::format("pack{}/level{}.json", nextZone, (nextZone - 1) * kZoneLevels + 1)));
        ASSERT_TRUE(dots);
        EXPECT_EQ(players::spotDiffScene(*this).differences().size(), dots->size());
    }
}

TEST_F(SpotDiffGame, AMissingOrBrokenFileOrANameThatLeavesThePackShowsTheBackButtonAlone) {
    const std::string data = documents.read("packs/SpotDiff/levels.json");
    const std::string dots = documents.read(kFirstDots);
    const std::string left = documents.read("packs/SpotDiff/levels/im1_1.jpg");
    const std::string right = documents.read("packs/SpotDiff/levels/im1_2.jpg");
    const std::string firstEntry = R"({"level":1,"pack":1})";
    // The replacement below starts at the found position, and std::string::replace throws when
    // that is npos.
    ASSERT_NE(data.find(firstEntry), std::string::npos);
    // Works on a copy, so the original index stays whole for the restore before the next case.
    const auto withFirstEntry = [&](const std::string& entry) {
        std::string changed = data;
        return changed.replace(changed.find(firstEntry), firstEntry.size(), entry);
    };
    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> content;  ///< None to take it away.
    };
    const std::vector<Case> cases{
        {"no difference file", kFirstDots, std::nullopt},
        {"a garbled difference file", kFirstDots, R"({"dots": [{"x": 1)"},
        {"no list of dots", kFirstDots, R"({"dots": 3})"},
        {"no left picture", "packs/SpotDiff/levels/im1_1.jpg", std::nullopt},
        {"a garbled right picture", "packs/SpotDiff/levels/im1_2.jpg", "not a picture"},
        {"a part that is a path", "packs/SpotDiff/levels.json", withFirstEntry(R"({"level":1,"pack":"../.."})")},
        {"a level that is a path", "packs/SpotDiff/levels.json", withFirstEntry(R"({"level":"/tmp/x","pack":1})")},
    };
    expectsMissing = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four files are put back first, so that a case fails by its own damage and not by
        // that of the case before.
        documents.write("packs/SpotDiff/levels.json", data);
        documents.write(kFirstDots, dots);
        documents.write("packs/SpotDiff/levels/im1_1.jpg", left);
        documents.write("packs/SpotDiff/levels/im1_2.jpg", right);
        // Both branches are cast to void because the conditional operator needs operands of a
        // common type.
        c.content ? static_cast<void>(documents.write(c.file, *c.content))
                  : static_cast<void>(std::filesystem::remove(documents / c.file));
        open(1);
        EXPECT_TRUE(showsOnlyTheWayBack());
        EXPECT_TRUE(players::spotDiffScene(*this).differences().empty());
    }
}

}  // namespace
}  // namespace plimble
