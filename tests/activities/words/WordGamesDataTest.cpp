/*
 * Checks the helpers the word games share: clip lookup, shuffling, a stopwatch, picture fitting,
 * the shake and the tile that speaks and can be dragged. The first three run without an app, the
 * stopwatch on a clock ticked by hand; the others run on a blank scene. Tile tests read a sound
 * log that is emptied when a tile is made and again on reading, so a count covers what played
 * since then.
 */
#include <string>
#include <vector>

#include "activities/words/lib/Stopwatch.h"
#include "activities/words/lib/StringFuncs.h"
#include "activities/words/lib/WordGamesData.h"
#include "activities/words/lib/WordTile.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

TEST(WordGamesData, ClipsAreFoundByKeyAndAnUnknownKeyHasNone) {
    EXPECT_EQ(wordGamesData::letterSound("b"), "letters/b.mp3");
    EXPECT_EQ(wordGamesData::letterSound("b_sound"), "sounds/b.mp3");
    EXPECT_EQ(wordGamesData::letterSound("st"), "sounds/st.mp3");
    // Near misses, such as a capital, a doubled letter before the suffix or the suffix alone, must
    // give no value rather than a path to a clip.
    for (const char* none : {"", "qu", "B", "bb_sound", "_sound", "zz"}) {
        EXPECT_EQ(wordGamesData::letterSound(none), std::nullopt) << none;
    }
    EXPECT_EQ(wordGamesData::effect("stars"), "coinsfx.mp3");
    EXPECT_EQ(wordGamesData::effect("correct"), "stars.mp3");
    EXPECT_EQ(wordGamesData::effect("nothing"), std::nullopt);
}

TEST(WordGamesData, SplitKeepsEveryLetterAndShuffleKeepsEveryEntry) {
    EXPECT_THAT(stringFuncs::split("book"), ElementsAre("b", "o", "o", "k"));
    EXPECT_TRUE(stringFuncs::split("").empty());
    Random random(7, true);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> one{9};
    // A shuffle may by chance return the order it was given, so one round proves nothing; over
    // twenty rounds the order must differ at least once.
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        wordGamesData::shuffle(random, list);
        moved = moved || list != std::vector<int>{1, 2, 3, 4, 5, 6};
        EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    }
    EXPECT_TRUE(moved);
    wordGamesData::shuffle(random, one);
    EXPECT_THAT(one, ElementsAre(9));
}

TEST(Stopwatch, CountsUpAndDownAndLeavesPausesOut) {
    // This clock moves when tick() is called. At 10 frames a second a tick is 100 ms, so run(2s)
    // makes 20 ticks.
    Clock clock{std::nullopt};
    clock.setFramesPerSecond(10);
    const auto run = [&](std::chrono::seconds time) {
        for (int tick = 0; tick < time.count() * 10; ++tick) clock.tick();
    };
    // Negative time shows as zero. Minutes do not wrap into hours: 6000 / 60 = 100, printed with
    // three digits.
    for (const auto& [seconds, text] : std::vector<std::pair<long, std::string>>{{-3, "00:00"},
                                                                                 {0, "00:00"},
                                                                                 {1, "00:01"},
                                                                                 {59, "00:59"},
                                                                                 {60, "01:00"},
                                                                                 {61, "01:01"},
                                                                                 {599, "09:59"},
                                                                                 {6000, "100:00"}}) {
        EXPECT_EQ(Stopwatch::format(seconds), text);
    }
    Stopwatch plain(clock);
    EXPECT_EQ(plain.toRemainingString(), "99:99");
    EXPECT_FALSE(plain.isElapsed());

    Stopwatch countdown(clock, 10);
    // The countdown runs for 2 s, is paused from 2 s to 5 s with a second pause() at 3 s, then
    // runs on. If the second call restarted the pause, only 2 s would be left out and 10 - 3 = 7
    // would remain instead of 8.
    run(2s);
    countdown.pause();
    plain.pause();
    run(1s);
    countdown.pause();  // the first pause start holds
    run(2s);
    countdown.resume();
    plain.resume();
    plain.resume();  // changes nothing once running
    EXPECT_EQ(countdown.getRemainingSeconds(), 8);
    // The countdown's elapsed time includes the pause, 2 + 1 + 2 = 5, while its remaining time
    // leaves it out. The watch without a limit leaves the pause out here and gives 2.
    EXPECT_EQ(countdown.getElapsedSeconds(), 5);
    EXPECT_EQ(plain.getElapsedSeconds(), 2);
    plain.addTime(3);
    EXPECT_EQ(plain.getElapsedSeconds(), 5);
    run(8s);
    EXPECT_TRUE(countdown.isElapsed());
    EXPECT_EQ(countdown.toRemainingString(), "00:00");
}

class WordGamesHelpers : public AppTest {};

TEST_F(WordGamesHelpers, PicturesFitTheirBoxAndAShakeComesBackToWhereItBegan) {
    TrackedScene& scene = blankScene();
    for (const auto& [size, fitted] :
         std::vector<std::pair<Size, Size>>{{{300, 150}, {150, 75}}, {{100, 200}, {70, 140}}}) {
        const auto box = scene.view()->add<Rect>(size);
        // The smaller ratio of box to picture decides: 150 / 300 = 0.5 gives 150 by 75, and 140 /
        // 200 = 0.7 gives 70 by 140. The shape is kept and both sides fit.
        wordGamesData::setAreaProportional(*box, 150, 140);
        EXPECT_NEAR(box->contentWidth(), fitted.width, 1e-9);
        EXPECT_NEAR(box->contentHeight(), fitted.height, 1e-9);
    }
    // The first swing of a tilted card passes upright to the other side, from 10 to about -6. The
    // angle at the end is compared closely, since an error there would add up over repeated
    // shakes.
    for (const auto& [rest, first] : std::vector<std::pair<double, double>>{{0, -4}, {10, -6}, {-10, 6}}) {
        const auto card = scene.view()->add<Rect>(Size{50, 50});
        card->setRotation(rest);
        wordGamesData::shakeIt(card, WordTile::kShake);
        wait(100ms);
        EXPECT_NEAR(card->rotation(), first, 1.5) << rest;
        wait(1000ms);
        EXPECT_DOUBLE_EQ(card->rotation(), rest);
    }
}

TEST_F(WordGamesHelpers, AClipThatCannotPlayStillLetsTheChainGoOn) {
    TrackedScene& scene = blankScene();
    int done = 0;
    // The callback carries the chain on, so it must run exactly once even though no clip ends to
    // trigger it.
    wordGamesData::playThen(app(), scene, "tryagain", wordGamesData::kSoundFolder, 0, [&] { ++done; });
    wait(wordGamesData::kSilentClip + 50ms);
    EXPECT_EQ(done, 1);
}

class WordTiles : public AppTest {
protected:
    // The home in origX and origY is set along with the position, because a new drag counts its
    // travel from home. The log is emptied last, so sounds from the setup are not counted.
    Ref<WordTile> makeTile(bool withClip) {
        TrackedScene& scene = blankScene();
        auto tile = scene.view()->add<WordTile>(
            app(), WordTileOptions{.name = "cat.png",
                                   .ifile = "res/words/oddballpic.png",
                                   .iw = 200,
                                   .ih = 200,
                                   .afile = withClip ? std::optional<std::string>{"cat.mp3"} : std::nullopt,
                                   .touch = true});
        tile->origX = app().state().center.x;
        tile->origY = app().state().center.y;
        tile->setPosition({tile->origX, tile->origY});
        takeSounds();
        return tile;
    }
    // Reading empties the log, other words included, so a second call counts afresh.
    long spoken(std::string_view word) { return std::ranges::count(takeSounds(), std::string{word}); }
};

TEST_F(WordTiles, ATapSpeaksOncePerThreeSecondsAndShakesTheTileAtHome) {
    const Ref<WordTile> tile = makeTile(true);
    const Vec2 home = tile->position();
    tap(home);
    EXPECT_EQ(tile->state, "ended");
    EXPECT_EQ(tile->position(), home);
    wait(150ms);
    EXPECT_NE(tile->rotation(), 0) << "a tap shakes the tile";
    // The tile is still shaking from the first tap. The count below covers both taps, so the
    // second must have been silent.
    tap(home);
    EXPECT_EQ(spoken("cat"), 1) << "heard again within three seconds";
    wait(WordTile::kHeardAgainAfter);
    tap(home);
    EXPECT_EQ(spoken("cat"), 1);
    wait(1000ms);
    EXPECT_EQ(tile->rotation(), 0);

    const Ref<WordTile> silent = makeTile(false);
    tap(silent->position());
    EXPECT_EQ(spoken("cat"), 0);
    EXPECT_FALSE(silent->onTouchPlayAudio);
}

TEST_F(WordTiles, ADragMovesTheTileByTheFingersTravelAndDoesNotShake) {
    const Ref<WordTile> tile = makeTile(true);
    const Vec2 home = tile->position();
    drag(tile, home + Vec2{120, -40});
    EXPECT_EQ(tile->state, "ended");
    EXPECT_NEAR(tile->x(), home.x + 120, 1);
    EXPECT_NEAR(tile->y(), home.y - 40, 1);
    wait(150ms);
    EXPECT_EQ(tile->rotation(), 0);
    // Gliding home, it is taken up again: it jumps to its home plus the new travel.
    tile->tween({.position = home, .time = 1000ms});
    wait(100ms);
    // The finger catches the tile a tenth of the way through its glide. The result must be home.y
    // + 30, not the height where it was caught plus 30.
    driver().drag(tile->position(), tile->position() + Vec2{0, 30}, 100ms);
    EXPECT_NEAR(tile->y(), home.y + 30, 1);
}

TEST_F(WordTiles, TheRecyclingPackSpeaksItsWordsFromItsOwnFolder) {
    for (const char* pack : {consts::SortWastePackName, consts::FindOddWordPackName}) {
        driver().download(pack);
        ASSERT_TRUE(app().packManager().SetCurrentPackName(pack));
        const Ref<WordTile> tile = makeTile(true);
        tile->audioFiles.front().sound = "apple.mp3";
        tap(tile->position());
        std::vector<std::string> files;
        for (const DriverEvent& event : driver().takeEvents()) {
            if (const auto* sound = std::get_if<DriverEvent::SoundPlayed>(&event.what)) files.push_back(sound->file);
        }
        ASSERT_EQ(files.size(), 1u) << pack;
        const bool own = files.front().find("SortWaste/sound/words/apple.mp3") != std::string::npos;
        const bool shared = files.front().find("res/sound/words/Words/apple.mp3") != std::string::npos;
        // Wrapping one side in a std::string compares the text; two char pointers would compare
        // addresses.
        EXPECT_EQ(own, pack == std::string{consts::SortWastePackName}) << files.front();
        EXPECT_EQ(shared, !own) << files.front();
    }
}

TEST_F(WordTiles, ARemovedTileHearsNothingMore) {
    const Ref<WordTile> tile = makeTile(true);
    tap(tile->position());
    tile->remove();
    EXPECT_TRUE(tile->audioFiles.empty());
    // Waiting past the repeat limit rules that out as the reason for the silence. The log has not
    // been read since the first tap, so the one cat counted below belongs to that tap.
    wait(WordTile::kHeardAgainAfter + 100ms);
    tap(app().state().center);
    EXPECT_EQ(spoken("cat"), 1);
}

}  // namespace
}  // namespace plimble
