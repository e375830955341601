/*
 * Drives the voice recorder by taps on its buttons, with a sound file in place of the microphone,
 * and checks the file it leaves, the colours of its icons, the onRecorded count and the game
 * music. The fixture puts the control on a blank scene and starts the music; a test then sets the
 * input, records and reads the result back. Where no input is set, recording must not begin.
 */
#include <algorithm>

#include "app/consts/Colors.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Storage.h"
#include "harness/AppTest.h"
#include "media/Music.h"
#include "support/FailingDisk.h"
#include "toolkit/VoiceRecorderControl.h"

namespace plimble {
namespace {

class VoiceRecorderTest : public AppTest {
protected:
    VoiceRecorderTest() { app().music().playGameBackground(); }

    // A failed ASSERT in a helper returns only from the helper, so the test itself would still run
    // on.
    void speakIntoMicrophone() {
        const File voice = File::resource("res/sound/acts/Colors.mp3");
        ASSERT_TRUE(engine().audio().setMicrophoneInput(engine().storage().absolutePath(voice)));
    }

    void recordFor(Millis time) {
        tapOn({.id = "record"});
        wait(time);
        tapOn({.id = "stop"});
    }

    // Opens the file anew on each call; the result is null when there is no recording.
    std::unique_ptr<SoundFile> recording() { return SoundFile::open(engine().storage().absolutePath(file)); }
    bool isRed(std::string_view icon) { return find({.asset = icon})->color() == consts::colors[0]; }
    bool musicPlays() { return engine().audio().isPlaying(static_cast<int>(MusicMode::Game)); }

    // This has to stay above control, since members are initialised in order of declaration and
    // the control's options read it.
    const File file = File::document("stories/s1/sound/v1.aif");
    int recorded = 0;
    Ref<VoiceRecorderControl> control =
        blankScene()
            .view()
            ->add<VoiceRecorderControl>(VoiceRecorderOptions{.file = file, .onRecorded = [this] { ++recorded; }})
            .at(512, 371);
};

TEST_F(VoiceRecorderTest, AVoiceBecomesAFileThatPlaysPausesAndResumes) {
    speakIntoMicrophone();
    tapOn({.id = "record"});
    wait(1s);
    EXPECT_TRUE(isRed("record"));
    EXPECT_TRUE(find({.text = "Recording"}));
    EXPECT_FALSE(musicPlays());

    tapOn({.id = "record"});
    EXPECT_EQ(recorded, 1);
    EXPECT_FALSE(find({.text = "Recording"}));
    EXPECT_TRUE(musicPlays());
    ASSERT_TRUE(recording());
    EXPECT_NEAR(recording()->duration().count(), 1000, 60);
    EXPECT_GT(std::ranges::max(recording()->readAll()), 3000);

    // About 1000 ms were recorded. Stopping at 600 ms leaves 400, and the icon still red after 2 s
    // shows that playback is held, not running on. Another 600 ms then outlasts the rest; a
    // restart from the beginning would still be playing. The sound is therefore counted once.
    tapOn({.id = "play"});
    wait(600ms);
    tapOn({.id = "stop"});
    wait(2s);
    EXPECT_TRUE(isRed("play"));
    tapOn({.id = "play"});
    wait(600ms);
    EXPECT_FALSE(isRed("play"));
    EXPECT_THAT(takeSounds(), testing::Contains("v1").Times(1));
}

TEST_F(VoiceRecorderTest, WithoutAMicrophoneNothingClaimsToRecord) {
    tapOn({.id = "record"});
    wait(1s);
    EXPECT_FALSE(isRed("record"));
    EXPECT_FALSE(find({.text = "Recording"}));
    EXPECT_TRUE(musicPlays());

    tapOn({.id = "stop"});
    tapOn({.id = "play"});
    EXPECT_FALSE(isRed("play"));
    EXPECT_EQ(recorded, 0);
    EXPECT_FALSE(recording());
}

TEST_F(VoiceRecorderTest, AFailedRecordingIsNotReportedAndKeepsTheEarlierOne) {
    speakIntoMicrophone();
    recordFor(500ms);
    const auto earlier = engine().storage().read(file);
    {
        const FailingDisk full{1};
        speakIntoMicrophone();
        recordFor(1s);
    }
    // The one report is from the first recording; the failed one must add none.
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(engine().storage().read(file), earlier);
    EXPECT_TRUE(musicPlays());
}

class VoiceRecorderGoesTest : public VoiceRecorderTest, public testing::WithParamInterface<bool> {};

TEST_P(VoiceRecorderGoesTest, TheRecordingIsFinishedAndTheMusicComesBack) {
    speakIntoMicrophone();
    tapOn({.id = "record"});
    wait(500ms);
    if (const bool withItsScene = GetParam(); withItsScene) {
        blankScene();
    } else {
        control->remove();
    }
    // Nothing waits before these checks, so the recording must be finished during the removal
    // itself.
    EXPECT_EQ(recorded, 1);
    EXPECT_TRUE(recording());
    EXPECT_TRUE(musicPlays());
}

INSTANTIATE_TEST_SUITE_P(AloneOrWithItsScene, VoiceRecorderGoesTest, testing::Bool());

}  // namespace
}  // namespace plimble
