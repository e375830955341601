/*
 * Runs the app's sound module on the real mixer and checks what would be heard, both as an ordered
 * list of file names and as a measured level. The fixture writes its tones into temporary folders
 * before the app starts, then listens to the audio module's played signal, which fills the heard
 * list. A test asks for sounds, lets the engine step through a stretch of time and compares the
 * list, so its times are chosen against the 200 ms tone. A second fixture runs on the built
 * content instead and checks that ids and names lead to real files.
 */
#include <filesystem>
#include <span>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/motion/Clock.h"
#include "engine/motion/Scheduler.h"
#include "media/Music.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr Millis kLength = 200ms;
constexpr double kLevel = .25;
// Tolerance for measured levels. A spoken line plays at .25 * .8 = .2, so an overlap of two (.4)
// or a gap (0) falls far outside it.
constexpr double kHair = .003;

/// The app's modules on the real mixer, with every sound a short steady tone.
class SoundManager : public testing::Test {
protected:
    SoundManager() {
        audio.played.connect(app, [this](const File& file, int, double volume) {
            // The stem drops folder and extension, so res/sound/numbers/nm1.mp3 is recorded as
            // nm1, whichever id asked for it.
            heard.push_back(std::filesystem::path(file.path).stem());
            lastVolume = volume;
        });
        app.state().voiceOver = true;
        music.init();
    }

    // Runs while app is still being constructed, so it may use only members declared before app,
    // which are the three folders.
    EngineOptions prepare() const {
        resources.write("res/languages/en.json", R"({"salutations": ["a", "b", "c"], "encouragements": ["d", "e"]})");
        provide({"pop", "select2", "colors/red", "sentences/FindThe", "sentences/plus", "numbers/nm1", "numbers/nm2",
                 "feedback/fpos1", "feedback/fpos2", "feedback/fpos3", "feedback/fneg1", "feedback/fneg2",
                 "music/BouncyCastle", "music/KiteChaser"});
        return {.headless = true,
                .resources = resources.path(),
                .documents = documents.path(),
                .temporary = temporary.path(),
                .device = DeviceKind::IPad,
                .locale = "en-US",
                .mixSound = true,
                .seed = 1};
    }

    void provide(const std::vector<std::string>& names) const {
        const std::string tone = steadySound(kLength, kLevel);
        for (const std::string& name : names) resources.write("res/sound/" + name + ".mp3", tone);
    }

    // Returns after the first step that reaches the end time, so it may overrun by part of a step.
    void wait(Millis time) {
        const Millis end = engine.clock().now() + time;
        while (!hasReached(engine.clock().now(), end)) engine.step();
    }

    // Leaves the list empty, so that the next check sees only what was played since.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // Declared ahead of app because prepare() fills them for its constructor; they are also
    // destroyed after it.
    TempFolder resources, documents, temporary;
    App app{std::make_unique<Engine>(prepare()), {}};
    Engine& engine = app.engine();
    Audio& audio = engine.audio();
    Music& music = app.music();
    std::vector<std::string> heard;
    double lastVolume = 0;
};

TEST_F(SoundManager, AnIdThatIsPlayingIsNotRestarted) {
    EXPECT_EQ(music.playEventSound("pop"), 9);
    EXPECT_EQ(music.playEventSound("pop"), kNoChannel);
    wait(kLength);
    EXPECT_EQ(music.playEventSound("buttonSelect"), 9);
    // The select2 tone still holds channel 9, so pop moves up to 10.
    EXPECT_EQ(music.playEventSound("pop"), 10);
    EXPECT_THAT(heard, ElementsAre("pop", "select2", "pop"));
}

TEST_F(SoundManager, ASilentOrUnknownSoundGivesItsChannelAndNeverCompletes) {
    EXPECT_EQ(music.playEventSound(app, "pop", {.volume = 0}, [] { FAIL(); }), 9);
    // Channel 9 comes back again because the silent pop did not occupy it.
    EXPECT_EQ(music.playEventSound(app, "nonsense", {}, [] { FAIL(); }), 9);
    EXPECT_FALSE(music.playEventSoundOnce(app, "mauve", "colors", {}, [] { FAIL(); }).sound);
    // Five times the length of the tone, so a completion that came late would still hit FAIL().
    wait(1s);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(engine.missing(), ElementsAre("can't find sound: nonsense", "res/sound/colors/mauve.mp3"));
}

TEST_F(SoundManager, ItemSoundsTakeTheirFourChannelsAndSpillOnlyOnANewDevice) {
    documents.write("packs/farm/sound/cow.mp3", steadySound(kLength));
    std::vector<int> channels;
    // The same id sounds five times at once here: four on channels 5 to 8, then a spill to 9,
    // where ordinary event sounds start.
    for (int i = 0; i < 5; ++i) channels.push_back(music.playItemEventSound("cow", "packs/farm/sound/"));
    EXPECT_THAT(channels, ElementsAre(5, 6, 7, 8, 9));
    app.consts().isOldDevice = true;
    EXPECT_EQ(music.playEventSound("cow", {.startChannel = Music::treasureStartChannel}), kNoChannel);
    EXPECT_EQ(heard.size(), 5);
}

TEST_F(SoundManager, ADelayedFadeStopsItsOwnSoundAndNoLaterOne) {
    resources.write("res/sound/long.mp3", steadySound(3s));
    const int faded = music.playEventSoundOnce("long", "", {.fadeAfter = 100ms}).channel;
    music.playEventSoundWithDelayAndFade("pop", 0ms, 400ms, 100ms);
    wait(300ms);
    // Pop lasts 200 ms, so after 300 ms its channel is free for this sound, while the 400 ms given
    // for pop's fade are not yet up.
    const int successor = music.playEventSoundOnce("long", "").channel;
    // The check below means something only if the new sound took over pop's channel; otherwise a
    // stray fade would have nothing to hit.
    ASSERT_EQ(successor, faded + 1);
    wait(1s);
    EXPECT_FALSE(audio.isActive(faded));
    EXPECT_TRUE(audio.isPlaying(successor));
}

TEST_F(SoundManager, PraiseAndEncouragementTakeTurns) {
    // An explicit index plays that sound without using up a turn: after fpos1 and fpos2, asking
    // for 1 gives fpos1, and the next free turn is still fpos3 before wrapping to fpos1.
    for (const std::optional<int> index : {std::optional<int>{}, {}, {1}, {}, {}}) {
        music.playSuccessEventSound(index);
        wait(kLength);
    }
    EXPECT_THAT(takeHeard(), ElementsAre("fpos1", "fpos2", "fpos1", "fpos3", "fpos1"));
    for (int i = 0; i < 3; ++i) {
        music.playFailureEventSound();
        wait(kLength);
    }
    EXPECT_THAT(takeHeard(), ElementsAre("fneg1", "fneg2", "fneg1"));
    EXPECT_EQ(lastVolume, .8);

    // The turn carries on from the praise above, past the failures between, so fpos2 follows
    // fpos1. With this delay the sound plays at half the usual volume.
    music.playSuccessEventSound({}, 100ms);
    wait(100ms);
    EXPECT_THAT(heard, ElementsAre("fpos2"));
    EXPECT_EQ(lastVolume, .4);
}

TEST_F(SoundManager, AChainIsHeardWithNeitherOverlapNorGap) {
    const Ear ear(engine);
    bool done = false;
    music.speak(app, {"num1", "plus", "num1", SpokenLine::file("colors", "red")}, [&] { done = true; });
    // Four lines of 200 ms end at 800 ms, so the callback must still be out at 750 ms and have
    // come 50 ms later.
    wait(750ms);
    EXPECT_FALSE(done);
    wait(50ms);
    EXPECT_TRUE(done);
    EXPECT_THAT(heard, ElementsAre("nm1", "plus", "nm1", "red"));
    // A gap between lines would pull the quietest level down and an overlap would push the loudest
    // up, so both must equal the level of one line.
    EXPECT_NEAR(ear.quietest(0ms, 799ms), kLevel * .8, kHair);
    EXPECT_NEAR(ear.loudest(0ms, 799ms), kLevel * .8, kHair);
}

TEST_F(SoundManager, ANewChainTakesOverWithoutRestartingALineOrTalkingOverOne) {
    const Ear ear(engine);
    int chainsEnded = 0;
    const auto speak = [&](std::vector<SpokenLine> lines) { music.speak(app, lines, [&] { ++chainsEnded; }); };
    speak({"FindThe", "num1"});
    wait(100ms);
    // FindThe is still playing at 100 ms and counts as this chain's first line, so it is not heard
    // twice and nm2 follows at 200 ms.
    speak({"FindThe", "num2", "plus"});
    wait(200ms);
    // At 300 ms nm2 is playing and is heard out until 400 ms; then FindThe starts afresh and plus
    // is never reached.
    speak({"FindThe", "num1"});
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("FindThe", "nm2", "FindThe", "nm1"));
    EXPECT_NEAR(ear.loudest(0ms, 1s), kLevel * .8, kHair);
    // The two chains that were replaced call back as well as the one that finished.
    EXPECT_EQ(chainsEnded, 3);
}

TEST_F(SoundManager, PraiseWaitsForAChainAndIsHeardOutButAStaleRemarkIsDropped) {
    const Ear ear(engine);
    music.speak(app, {"num1", "plus"});
    // Queued behind the chain: nm1 and plus fill 0 to 400 ms and fpos1 runs from 400 to 600.
    music.playSuccessEventSound();
    wait(500ms);
    // Asked for at 500 ms, in the middle of the praise, so FindThe starts only at 600.
    music.speak(app, {"FindThe", "num1"});
    wait(200ms);
    // At 700 ms FindThe is playing, so this remark has to wait, and the new chain on the next line
    // discards it. The five lines heard then fill exactly one second.
    music.playFailureEventSound();
    music.speak(app, {"FindThe", "num2"});
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("nm1", "plus", "fpos1", "FindThe", "nm2"));
    EXPECT_NEAR(ear.quietest(0ms, 999ms), kLevel * .8, kHair);
    EXPECT_NEAR(ear.loudest(0ms, 999ms), kLevel * .8, kHair);
}

TEST_F(SoundManager, AChainWaitsForALineThatIsPlayingElsewhere) {
    music.speak(app, {"plus", "num1", "num2"});
    wait(100ms);
    // This nm1 runs from 100 to 300 ms. The chain is ready for its own nm1 at 200 ms but holds it
    // back until 300, so nm1 is listed twice without overlapping.
    music.playEventSound("num1");
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("plus", "nm1", "nm1", "nm2"));
}

TEST_F(SoundManager, AChainEndsWithItsOwnerAndStillCallsBackWhenSilenced) {
    {
        Owner question(engine);
        // FindThe is heard although its owner goes before the engine takes a step; nm1 and the
        // callback go with the owner.
        music.speak(question, {"FindThe", "num1"}, [] { FAIL(); });
    }
    wait(1s);
    int calls = 0;
    app.state().voiceOver = false;
    // With voice-over off, and below with the voice volume at 0, nothing plays but the callback
    // still comes, within half the length of a line.
    music.speak(app, {"FindThe"}, [&] { ++calls; });
    app.state().voiceOver = true;
    app.state().VoiceVolume = 0;
    music.speak(app, {"FindThe"}, [&] { ++calls; });
    wait(100ms);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(heard, ElementsAre("FindThe"));
}

TEST_F(SoundManager, ThePlaylistAdvancesAndWraps) {
    std::vector<std::string> tracks = {
        "BouncyCastle", "KiteChaser",         "BouncyCastle2",      "Platform",      "Puzzled",
        "ThemeMaiko",   "WalkingOnTheSeaBed", "BouncyBouncy",       "SimpleTitle",   "FrostWaltz",
        "SkyeCuillin",  "AchaidhCheide",      "thatched_villagers", "AlphabetSounds"};
    for (const std::string& track : tracks) provide({"music/" + track});
    const Ear ear(engine);
    music.playMenuBackground();
    // Game music takes over from menu music without starting the track again, or BouncyCastle
    // would be listed twice at the front.
    music.playGameBackground();
    // Fourteen tracks end at 2800 ms, so half a tone later the playlist is inside its first track
    // again.
    wait(kLength * 14.5);
    tracks.push_back("BouncyCastle");
    EXPECT_EQ(heard, tracks);
    // 95 ms into a 500 ms fade towards volume .2 the level is .25 * .2 * 95 / 500 = .0095.
    EXPECT_NEAR(ear.levelAt(kLength * 14 + 95ms), kLevel * .2 * 95 / 500, kHair);  // fading in
}

TEST_F(SoundManager, MusicComesBackInItsModeUnlessItIsOffOrAnotherAppPlays) {
    app.state().MusicVolume = 0;
    // Silent at volume 0, yet the request is remembered: it is what resumeMusic() brings back as
    // BouncyCastle once no other app is playing.
    music.playGameBackground();
    app.state().MusicVolume = .2;
    engine.device().setOtherAudioPlaying(true);
    music.checkExtBGMusic();
    music.resumeMusic();
    EXPECT_THAT(heard, ElementsAre());

    engine.device().setOtherAudioPlaying(false);
    music.checkExtBGMusic();
    music.resumeMusic();
    music.stopGameBackground();
    wait(1s);
    // From here on just one more track is heard, so the resumes around playRoomBackground() do not
    // start music twice.
    music.resumeMusic();
    music.playRoomBackground();
    music.resumeMusic();
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("BouncyCastle", "KiteChaser"));
}

class ShippedSounds : public EngineTest {
protected:
    ShippedSounds() : EngineTest(builtContent()) {}
};

TEST_F(ShippedSounds, EveryIdHasAFileThatLoads) {
    SoundTable table(engine, 10, 5);
    // The sum is 233; adding or removing an id changes it, so the figures here must follow the
    // table.
    EXPECT_EQ(table.assets().size(), 115 + 21 + 10 + 5 + 26 + 8 + 16 + 32);
    for (const auto& [id, path] : table.assets()) {
        // Paths under musictime/ are accepted by their prefix alone and are not loaded.
        EXPECT_TRUE(path.starts_with("musictime/") || table.load(id)) << path;
    }
}

/// Balloon pop and the colour and shape questions say a name by playing the file of that name.
TEST_F(ShippedSounds, EveryColourAndShapeIsSpokenUnderItsName) {
    const std::pair<std::string, std::span<const char* const>> folders[] = {{"colors", consts::colorNames},
                                                                            {"shapes", consts::shapeNames}};
    for (const auto& [folder, names] : folders) {
        for (const std::string name : names)
            EXPECT_TRUE(std::filesystem::exists(builtContent() + "/res/sound/" + folder + "/" + name + ".mp3")) << name;
    }
}

}  // namespace
}  // namespace plimble
