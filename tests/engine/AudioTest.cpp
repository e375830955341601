/*
 * Plays short steady tones through the engine's audio and checks when they end, what is heard and
 * what is written to disk. A test starts sounds, lets engine time pass with wait, then reads what
 * the end callbacks logged or asks an Ear, opened beforehand, for levels at times counted from its
 * creation. The channel tests run with the mixer and without, and must log the same times. The
 * recording tests feed a sound file in as the microphone and play the result back.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Recorder.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/audio/WavWriter.h"
#include "engine/motion/Clock.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr double kLevel = .25;
// Tolerance for measured levels, a little over one percent of kLevel.
constexpr double kHair = .003;

class AudioTest : public EngineTest {
protected:
    explicit AudioTest(bool mixSound = true) : EngineTest({}, mixSound) {
        // The times expected in the tests below build on this length of 200ms.
        resources.write("tone.wav", steadySound(200ms));
    }

    Audio& audio = engine.audio();
    const File tone = File::resource("tone.wav");
};

/// Sounds keep the same time with the mixer and without.
class Channels : public AudioTest, public testing::WithParamInterface<bool> {
protected:
    Channels() : AudioTest(GetParam()) {}

    // Returns the channel. When the sound ends, its channel, the manner of its end and the engine
    // time in whole milliseconds are logged. The callback belongs to owner, so cancelling the
    // owner silences it.
    int play(const PlayOptions& options) {
        return audio.play(owner, audio.load(tone), options, [this](SoundEnd end) {
            ends.push_back(std::to_string(end.channel) + (end.completed ? " completed at " : " stopped at ") +
                           std::to_string(std::lround(engine.clock().now().count())));
        });
    }

    std::vector<std::string> ends;
};
INSTANTIATE_TEST_SUITE_P(Mixed, Channels, testing::Bool());

TEST_P(Channels, CompletionComesOnTheClockAndSaysHowTheSoundEnded) {
    // Channels are given out from 1 in the order of the calls, so the fading loop below gets 6.
    // The loops field counts repeats after the first run: two of them make three runs of 200ms,
    // ending at 600.
    play({});
    play({.loops = 2});
    play({.loops = kForever, .timeLimit = 900ms});
    // Paused before any time has passed and resumed at 500ms, it still has its full 200ms to play
    // and ends at 700.
    const int paused = play({});
    const int stopped = play({.loops = kForever});
    audio.fadeOut(play({.loops = kForever}), 300ms);
    audio.pause(paused);
    wait(500ms);
    EXPECT_TRUE(audio.isActive(paused));
    EXPECT_FALSE(audio.isPlaying(paused));
    EXPECT_TRUE(audio.resume(paused));
    // The end is reported in the next frame: stopped at 500, logged at 517.
    audio.stop(stopped);
    wait(1s);
    EXPECT_THAT(ends, ElementsAre("1 completed at 200", "6 stopped at 300", "5 stopped at 517", "2 completed at 600",
                                  "4 completed at 700", "3 completed at 900"));
}

TEST_P(Channels, NothingCompletesThatWasNotPlayedOrWhoseOwnerHasGone) {
    resources.write("broken.mp3", "this is no sound");
    resources.write("empty.wav", steadySound(0ms));
    for (const char* name : {"broken.mp3", "empty.wav", "absent.mp3"}) {
        EXPECT_EQ(audio.play(owner, audio.load(File::resource(name)), {}, [](SoundEnd) { FAIL(); }), kNoChannel);
    }
    // This leaves the last channel for sounds that name none. A reserved channel can still be had
    // by its number.
    audio.reserveChannels(Audio::kChannelCount - 1);
    EXPECT_EQ(play({}), Audio::kChannelCount);
    EXPECT_EQ(play({.channel = 1}), 1);
    // Cancelling the owner drops the callbacks but lets the sounds ring on, so ends stays empty
    // although both play out.
    owner.cancelAll();
    EXPECT_TRUE(audio.isPlaying(1));
    // Channel 1 is still busy, -1 and 99 are no channels, and without a number there is no free
    // channel left to give.
    for (const int channel : {kNoChannel, 1, -1, 99}) EXPECT_EQ(play({.channel = channel}), kNoChannel);
    wait(1s);
    EXPECT_THAT(ends, ElementsAre());
}

using Mixing = AudioTest;

/// Without a sound device.
class Unheard : public AudioTest {
protected:
    Unheard() : AudioTest(false) {}
};

TEST_F(Unheard, ASoundIsSteadyUntilItMayEndButNotWhileItFades) {
    // A picture still waiting to be drawn would make the steady time zero, so it is taken first.
    engine.takeNeedsDrawing();
    std::vector<Millis> ends;
    const auto play = [&](const PlayOptions& options) {
        return audio.play(owner, audio.load(tone), options, [&](SoundEnd) { ends.push_back(engine.clock().now()); });
    };
    play({});
    EXPECT_NEAR(engine.steadyFor().count(), 200, 1);
    wait(150ms);
    // The margin is one frame.
    EXPECT_NEAR(engine.steadyFor().count(), 50, 17);
    wait(100ms);
    EXPECT_EQ(ends.size(), 1U);
    EXPECT_EQ(engine.steadyFor(), Millis::max());

    const int fading = play({.loops = kForever, .fadeIn = 100ms});
    // A fade changes the volume all the time, so no frame may be skipped. Once it is over, an
    // endless loop has no end to wake up for.
    EXPECT_EQ(engine.steadyFor(), Millis{});
    wait(200ms);
    EXPECT_EQ(engine.steadyFor(), Millis::max());
    audio.fadeOut(fading, 100ms);
    EXPECT_EQ(engine.steadyFor(), Millis{});
}

TEST_F(Mixing, TheLoopbackMixIsWantedEveryFrame) {
    engine.takeNeedsDrawing();
    EXPECT_EQ(engine.steadyFor(), Millis{});
}

TEST_F(Mixing, LoopsStartAtOnceAndHaveNoGapsWhetherLoadedOrStreamed) {
    for (const Sound& sound : {audio.load(tone), audio.loadStream(tone)}) {
        for (const int loops : {9, kForever}) {
            // A new Ear in each round starts its times from zero again.
            const Ear ear(engine);
            // Nine repeats make ten runs of 200ms, the same two seconds as the limit of the
            // endless loop, so one set of times fits both.
            audio.play(sound, {.loops = loops, .timeLimit = loops == kForever ? 2s : 1h});
            wait(2100ms);
            EXPECT_NEAR(ear.quietest(3ms, 1995ms), kLevel, kHair);
            EXPECT_NEAR(ear.loudest(2010ms, 2090ms), 0, kHair);
        }
    }
}

TEST_F(Mixing, VolumeFadesAndPausesAreHeard) {
    const Ear ear(engine);
    audio.setVolume(1, .5);
    audio.play(audio.load(tone), {.loops = kForever, .fadeIn = 1s});
    wait(1200ms);
    audio.pause(1);
    wait(300ms);
    audio.resume(1);
    audio.fadeOut(1, 1s);
    wait(1100ms);
    // Volume and fade multiply: halfway through the fade-in the level is .25 * .5 * .5, a quarter
    // of kLevel. The pause lasts from 1200 to 1500ms, so the fade-out is halfway at 2000 and over
    // at 2500.
    EXPECT_NEAR(ear.levelAt(510ms), kLevel / 4, kHair);
    EXPECT_NEAR(ear.levelAt(1100ms), kLevel / 2, kHair);
    EXPECT_NEAR(ear.levelAt(1400ms), 0, kHair);
    EXPECT_NEAR(ear.levelAt(2010ms), kLevel / 4, kHair);
    EXPECT_NEAR(ear.levelAt(2550ms), 0, kHair);
    // A fade leaves the volume that was set for the channel as it was.
    EXPECT_EQ(audio.volume(1), .5);
}

TEST_F(Mixing, NotesStartAtOnceTogetherAndAgainAndStopWithoutAClick) {
    // As on a keyboard played with both hands: a chord of eight, one of them struck again while it rings, and all of
    // them cut short.
    resources.write("note.wav", steadySound(1s, kLevel / 8));
    const Sound note = audio.load(File::resource("note.wav"));
    const Ear ear(engine);
    // Eight notes of an eighth each add up to kLevel, so a single late one shows as a dip.
    for (int key = 1; key <= 8; ++key) audio.play(note, {.channel = key});
    wait(100ms);
    // The stop has to free the channel at once, since play refuses a busy one.
    audio.stop(3);
    audio.play(note, {.channel = 3});
    wait(100ms);
    audio.stopAll();
    wait(100ms);
    EXPECT_NEAR(ear.quietest(0ms, 100ms), kLevel, kHair);
    EXPECT_NEAR(ear.quietest(110ms, 200ms), kLevel, kHair);
    EXPECT_NEAR(ear.loudest(205ms, 300ms), 0, kHair);
    // A fade of a millisecond and more, and a note struck again sounds on without a dip.
    EXPECT_LT(ear.steepest(195ms, 205ms), kLevel / 40);
    // While the old note gives way to the new, the sum may be off by one note at most.
    EXPECT_NEAR(ear.quietest(95ms, 110ms), kLevel, kLevel / 8 + kHair);
}

TEST_F(Mixing, TheMixIsSavedAtItsExactLength) {
    {
        WavWriter writer(temporary / "heard.wav");
        audio.mixed.connect(owner, [&](auto samples) { writer.append(samples); });
        audio.play(audio.load(tone));
        wait(500ms);
    }
    const Sound heard = audio.load(File::temporary("heard.wav"));
    // The tone is over after 200ms, but the mix goes on in silence and is saved for the whole
    // wait.
    EXPECT_EQ(heard->duration, 500ms);
    EXPECT_GT(heard->samples.at(1000), 0);
}

using Recording = AudioTest;

TEST_F(Recording, TheMicrophoneBecomesAFileThatPlaysBack) {
    ASSERT_TRUE(audio.setMicrophoneInput(resources / "tone.wav"));
    for (const auto& [name, magic] : {std::pair{"voice.aif", "FORM"}, {"voice.wav", "RIFF"}}) {
        {
            Recorder recorder(engine, File::document(name));
            ASSERT_TRUE(recorder.start());
            wait(300ms);
            // The file appears under its name when the recorder is done, not while it runs.
            EXPECT_FALSE(documents.has(name));
        }
        EXPECT_THAT(documents.read(name), testing::StartsWith(magic));

        const Ear ear(engine);
        SoundPlayer player(engine);
        bool finished = false;
        ASSERT_TRUE(player.play(File::document(name), [&] { finished = true; }));
        wait(100ms);
        player.pause();
        wait(500ms);
        player.resume();
        wait(150ms);
        EXPECT_FALSE(finished);
        wait(50ms);
        EXPECT_TRUE(finished);
        // The pause shifts the recording by 500ms: 650 hears its position 150, inside the tone,
        // and 750 its position 250, where the 200ms microphone sound was already over. The 300ms
        // recording therefore ends at 800.
        EXPECT_NEAR(ear.levelAt(650ms), kLevel, kHair);
        EXPECT_NEAR(ear.levelAt(750ms), 0, kHair);
    }
}

TEST_F(Recording, AFailureIsNotCalledARecordingAndKeepsTheEarlierOne) {
    documents.write("voice.aif", "earlier");
    Recorder recorder(engine, File::document("voice.aif"));
    // There is no microphone input yet.
    EXPECT_FALSE(recorder.start());
    EXPECT_FALSE(recorder.stop());

    audio.setMicrophoneInput(resources / "tone.wav");
    EXPECT_TRUE(recorder.start());
    // Stopped before a frame has run, it has recorded nothing, and the earlier file must survive
    // that.
    EXPECT_FALSE(recorder.stop());
    EXPECT_EQ(documents.read("voice.aif"), "earlier");

    Recorder homeless(engine, File::document("no/folder.aif"));
    homeless.start();
    wait(100ms);
    EXPECT_FALSE(homeless.stop());
}

}  // namespace
}  // namespace plimble
