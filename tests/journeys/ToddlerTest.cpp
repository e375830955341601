#include <algorithm>
#include <string>
#include <utility>

#include "app/consts/SceneNames.h"
#include "harness/AppTest.h"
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

}  // namespace
}  // namespace plimble
