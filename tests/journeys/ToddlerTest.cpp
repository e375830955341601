#include <algorithm>
#include <string>
#include <utility>

#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "engine/storage/Storage.h"
#include "harness/AppTest.h"
#include "play/standalone/ActivityDescriptor.h"
#include "tour/Stops.h"
#include "tour/Toddler.h"

namespace plimble {
namespace {

constexpr int kShares = 8;
constexpr int kEvents = 120;

/// In shares, so that they run side by side. `plimble-tour toddler` is the long run.
class AToddler : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(AToddler, BreaksNothingAndGetsHomeFromEverywhere) {
    options.documents.clear();
    const auto stops = everyStop(driver());
    for (std::size_t i = GetParam(); i < stops.size(); i += kShares) {
        options.seed = i;
        launch();
        stops[i].visit(driver());
        EXPECT_EQ(Toddler(driver(), i).play(kEvents), std::nullopt) << "starting in " << stops[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Share, AToddler, testing::Range(0, kShares));

// Long visits that once ended far from home: in the painting canvas, whose back button lies in a top bar that its
// settings button slides in, after the window had changed and with the photo picker open over it.
TEST_F(AppTest, AToddlerGetsHomeFromThePaintingCanvasAndThePhotoPicker) {
    options.documents.clear();
    const auto stops = everyStop(driver());
    const std::pair<const char*, int> visits[] = {{consts::MyCreationsScreenName, 18},
                                                  {consts::StoryPageEditSceneName, 301}};
    for (const auto& [name, seed] : visits) {
        const auto stop = std::ranges::find(stops, std::string{name}, &Stop::name);
        ASSERT_NE(stop, stops.end()) << name;
        options.seed = seed;
        launch();
        stop->visit(driver());
        EXPECT_EQ(Toddler(driver(), seed).play(250), std::nullopt) << "starting in " << name << ", seed " << seed;
    }
}

class Tour : public AppTest {
protected:
    const Stop& stop(std::string_view name) {
        for (const Stop& each : stops) {
            if (each.name == name) return each;
        }
        throw std::invalid_argument("no stop " + std::string{name});
    }
    Tally visit(const Stop& at, int seed, int events = 250) {
        options.seed = seed;
        launch();
        at.visit(driver());
        Toddler toddler(driver(), seed);
        EXPECT_EQ(toddler.play(events), std::nullopt) << "seed " << seed << " in " << at.name;
        return toddler.tally();
    }

    std::vector<Stop> stops = everyStop(driver());
};

// A stop that falls back to the main screen, or to a page before the one it names, would leave that scene untried.
TEST_F(Tour, EveryStopShowsWhatItNames) {
    for (const Stop& each : stops) {
        launch();
        each.visit(driver());
        wait(1s);
        EXPECT_TRUE(sceneName().starts_with(each.opens) || overlayName() == each.opens)
            << each.name << " shows " << sceneName() << " and " << overlayName() << ", not " << each.opens;
    }
    for (const ActivityDescriptor& activity : app().module<StandaloneActivities>().all())
        EXPECT_FALSE(activity.showcase.empty()) << activity.sceneName << " is no stop";
    for (const char* name : {"parentsPage", "profilePage", "activities.activityPaintGame", "maze.drawBoard",
                             "activityMusicTimeLevel", "storyPageLevel", "Stacks"}) {
        EXPECT_TRUE(std::ranges::any_of(stops, [&](const Stop& each) {
            return each.opens.starts_with(name) || each.name == name;
        })) << name;
    }
}

// The profiles take a typed name and a photo, and the canvas a painting and a recorded voice.
TEST_F(Tour, TheToddlerTypesPicksPhotosPaintsAndRecords) {
    Tally profiles;
    for (int seed = 1; seed <= 2; ++seed) {
        const Tally tally = visit(stop("profilePage"), seed);
        profiles.typed += tally.typed;
        profiles.keyboard += tally.keyboard;
        profiles.photos += tally.photos;
    }
    EXPECT_GT(profiles.typed, 0);
    EXPECT_GT(profiles.keyboard, 0) << "the on-screen keyboard never came up";
    EXPECT_GT(profiles.photos, 0);

    const File voices = File::document("voice");
    int strokes = 0;
    for (int seed = 1; seed <= 12 && engine().storage().list(voices).empty(); ++seed)
        strokes += visit(stop("activities.activityPaintGame"), seed).strokes;
    EXPECT_GT(strokes, 0);
    EXPECT_FALSE(engine().storage().list(voices).empty()) << "nothing was recorded";
}

/// Visits of the long run that once went wrong, at the seed and the window size that showed it.
struct Found {
    const char* stop;
    int seed;
    Size window;
};
constexpr Found kFound[] = {
    // A pack deleted on one tab of the parents' browser, another tab chosen, and the screen turned.
    {"feedbackPage", 100314, {1024, 742}},
    // The maze maker's wall board, turned from wide to narrow, with its way back left off the screen.
    {"maze.drawBoard", 200348, {1920, 1080}},
    // A link to the painting pack in the middle of a level, and the canvas turned from wide to narrow.
    {"SubtractNumbers", 300477, {2520, 1080}},
    // The sums' idle hint while the left-hand fruit was still being hung.
    {"activityTraceABC", 301641, {2520, 1080}},
    // The page editor turned, with its toolbar and its "done" left off the screen.
    {"storyPageEditPage", 102107, {1024, 742}},
    {"storyPageEditPage", 201765, {1920, 1080}},
    {"storyPageEditPage", 301801, {2520, 1080}},
    // The creations' hub, whose spinner outlived an opening that never came.
    {"myCreations", 202073, {1920, 1080}},
    // The painting's copies for the photo library, each with its alert, piled up by quick presses.
    {"maze.addPhotoPage", 215531, {1920, 1080}},
};

TEST_F(Tour, RepeatsTheVisitsThatOnceWentWrong) {
    // Each on a documents folder of its own, as in the long run.
    options.documents.clear();
    for (const Found& found : kFound) {
        options.size = found.window;
        visit(stop(found.stop), found.seed);
    }
}

}  // namespace
}  // namespace plimble
