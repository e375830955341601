/*
 * Runs the app headless on temporary folders and a local server, with a set date, locale and seed.
 * The constructor only prepares the options, so a test can still change them or write files before
 * it calls start(). Until then app_ is null and the accessors must not be used.
 */
#include "CoreTest.h"

#include "app/documents/BgManager.h"
#include "app/saves/DBManager.h"
#include "engine/motion/Clock.h"

namespace plimble {

std::time_t CoreTest::noonOfTheIdes() {
    // With tm_isdst at -1, mktime itself works out whether daylight saving time applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 15, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    return std::mktime(&noon);
}

CoreTest::CoreTest() {
    options.headless = true;
    options.resources = resources.path();
    options.documents = documents.path();
    options.temporary = temporary.path();
    options.locale = "en-US";
    options.seed = 1;
    options.launchTime = noonOfTheIdes();
    resources.write("res/languages/en.json", R"({"fileVersion": 1, "defaultPlayerName": "Player"})");
}

void CoreTest::TearDown() {
    if (app_) {
        EXPECT_THAT(engine().errors(), testing::IsEmpty());
    }
}

void CoreTest::start() {
    // Errors vanish with the old app, so they are checked before it goes.
    TearDown();
    // Without this reset the new app would be built while the old one still lived on the same
    // folders.
    app_.reset();
    app_ = std::make_unique<App>(std::make_unique<Engine>(options), LaunchOptions{.server = server.url("/data/")});
    app_->dbManager().loadGame();
    app_->packManager().init();
    app_->bgManager().init();
}

void CoreTest::saveAndRestart() {
    character().SaveSession();
    app().dbManager().saveGame();
    start();
}

void CoreTest::wait(Millis time) {
    const Millis end = engine().clock().now() + time;
    while (engine().clock().now() < end) engine().step();
}

void CoreTest::install(const std::string& pack, std::string_view data) {
    documents.write("packs/" + pack + "/levels.json", data);
    // at() throws for a pack that the state does not list.
    state().packs.at(pack).status = PackStatus::Available;
    ASSERT_TRUE(packs().SetCurrentPackName(pack));
}

}  // namespace plimble
