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

}  // namespace
}  // namespace plimble
