/*
 * Checks the app's constant tables and the small calculations beside them: frame rates, ranks,
 * menu colors, activities, server addresses, day indexes and file listings. Most tests call these
 * directly and need no running app. The Files fixture is the exception: it calls start() first,
 * because a listing goes through the engine's storage.
 */
#include "CoreTest.h"
#include "app/consts/Activities.h"
#include "app/consts/Consts.h"
#include "app/saves/UtilBase.h"

namespace plimble {
namespace {

using testing::ElementsAre;

TEST(Consts, OnlyTheEarliestIPhonesAndIPodsRunAtHalfRate) {
    // The model number must be read whole: "iPhone10,1" begins like "iPhone1" but runs at 60, and
    // so does a name without any number.
    const std::pair<const char*, int> rates[] = {{"iPhone1,2", 30},  {"iPod2,1", 30}, {"iPhone2,1", 60},
                                                 {"iPhone10,1", 60}, {"iPod3,1", 60}, {"iPad1,1", 60},
                                                 {"iPhone", 60}};
    for (const auto& [model, rate] : rates) EXPECT_EQ(Consts::frameRateOf("iPhone OS", model), rate) << model;
    EXPECT_EQ(Consts::frameRateOf("Android", "iPhone1,2"), 60);
}

TEST(Consts, RanksAndMenuColorsRunOn) {
    using namespace consts;
    // The gaps between ranks widen: 150, then 210, then 282 points.
    EXPECT_THAT((std::array{getNextRankXP(1), getNextRankXP(2), getNextRankXP(3), getNextRankXP(4)}),
                ElementsAre(100, 250, 460, 742));
    // Index 7 gives the last color and 8 the first again, so an index past the end wraps instead
    // of reading outside the list.
    EXPECT_EQ(getMenuColor(8), bgColors.front());
    EXPECT_EQ(getMenuColor(7), bgColors.back());
}

TEST(Consts, EveryActivityHasOneSceneryAndLevelsThatExist) {
    for (const ActivityType type : consts::activityType) {
        for (const ActivityEntry& entry : consts::activitiesOf(type)) {
            // Comparing addresses also catches two entries with one id, since the lookup could
            // return only one of them.
            EXPECT_EQ(consts::getActivityData(entry.id), &entry);
            // This is an exclusive or: an entry with both a background and a zone, or with
            // neither, makes the two sides equal and fails.
            EXPECT_NE(entry.bg != nullptr, entry.zoneId != 0) << entry.id;
            // Levels count from 1, so the size of the table is itself a valid level.
            EXPECT_THAT(entry.diffLevels, testing::Each(testing::AllOf(
                                              testing::Ge(1), testing::Le(std::ssize(consts::availableLevels)))));
        }
    }
    EXPECT_EQ(consts::getActivityData("flow"), nullptr);
}

TEST(Deployment, AServerOverridesAllAndTheMirrorOnlyFillsGaps) {
    Deployment deployment{.remotePackServers = {"https://a/data/", "https://b/data/"}};
    deployment.defaultServersTo("file:///mirror/data/");
    EXPECT_EQ(deployment.remoteBasePath, "file:///mirror/data/");
    EXPECT_THAT(deployment.remotePackServers, testing::SizeIs(2));
    EXPECT_EQ(deployment.eventsURL, "");

    // The events address keeps the scheme, host and port of the server but not its path, so
    // "/x/data/" is gone from it.
    deployment.useServer("http://host:81/x/data/");
    EXPECT_THAT(deployment.remotePackServers, ElementsAre("http://host:81/x/data/"));
    EXPECT_EQ(deployment.remoteDailyServers, deployment.remotePackServers);
    EXPECT_EQ(deployment.eventsURL, "http://host:81/prod/events");
    EXPECT_THAT(Deployment::ofThisBuild().bundleID, testing::EndsWith(consts::shortGameName));
}

TEST(UtilBase, TheDayIndexKnowsLeapYearsAndWraps) {
    // The last column is the ordinal modulo 365, plus 1: day 60 gives 61, day 365 gives 1 and day
    // 366 gives 2. The year 2100 is divisible by 4 but is no leap year, so its 1 March is day 60.
    const struct {
        int year, month, day, ordinal, of365;
    } dates[] = {{2023, 1, 1, 1, 2},   {2024, 2, 29, 60, 61},  {2024, 3, 1, 61, 62},  {2023, 3, 1, 60, 61},
                 {2100, 3, 1, 60, 61}, {2023, 12, 31, 365, 1}, {2024, 12, 31, 366, 2}};
    for (const auto& [year, month, day, ordinal, of365] : dates) {
        // std::tm counts months from 0 and years from 1900. Its tm_yday stays 0 here, so the index
        // has to come from the date itself.
        const std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
        EXPECT_EQ(getDayIndex(date), ordinal);
        EXPECT_EQ(getDayIndex(date, 365), of365);
    }
}

using Files = CoreTest;

TEST_F(Files, AreListedAndCounted) {
    start();
    documents.write("f/a.txt", "");
    documents.write("f/b/c.txt", "");
    const auto list = [&](Listing listing) { return getDirFiles(engine().storage(), File::document("f"), listing); };
    EXPECT_THAT(list({}), ElementsAre("a.txt"));
    EXPECT_THAT(list({.recursive = true, .withFolders = true}), ElementsAre("a.txt", "b", "c.txt"));
    EXPECT_EQ(numItemsInTable(Json::parse(R"({"a": {"x": true, "y": [false]}, "b": 5, "c": {}})")), 3);
}

}  // namespace
}  // namespace plimble
