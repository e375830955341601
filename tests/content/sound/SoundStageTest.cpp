/*
 * Runs small sources through planning and building, and calls the speech, arrangement and encoding
 * steps directly. The error tests build in a scratch project and look at the message; the others
 * check note times, clip lengths or bytes. The speech tests need the festival voice on the PATH,
 * which one test takes away for a moment.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "content/core/Build.h"
#include "content/core/ScratchFolder.h"
#include "content/sound/Arrangement.h"
#include "content/sound/Effect.h"
#include "content/sound/Mp3.h"
#include "content/sound/SoundStage.h"
#include "content/sound/Speech.h"

namespace plimble::content {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kTune = "tempo 60\nsection a\nchords C G\nmelody c5 - . e5\nstyle s\nbass tuba 1 . 5 5\n";

/// Builds one source of content/sound/ and gives what went wrong, having checked that it left no file behind.
std::string errorOf(const std::string& file, const std::string& text) {
    // Each call has its own output and cache, so nothing made for one case can serve another.
    const ScratchFolder project;
    const fs::path& root = project.path();
    writeFile(root / "content/sound" / file, text);
    Plan plan({.sources = root / "content", .code = root / "code", .output = root / "out", .cache = root / "cache"});
    // Errors arrive in two ways: planSound throws what it finds while planning, and build collects
    // what goes wrong in the jobs. The first one is returned, or an empty string if all went well.
    try {
        planSound(plan);
    } catch (const Error& error) {
        return error.what();
    }
    const BuildResult result = build(plan, {});
    EXPECT_THAT(filesUnder(root / "out/res"), testing::IsEmpty());
    return result.errors.empty() ? "" : result.errors.front();
}

TEST(SoundStage, NamesABrokenSourceAndTheReason) {
    // An error that starts with a colon and a number names the line; one with a colon and a space
    // speaks of the whole file. The loop's length comes from four beats at tempo 90: 4 * 60 / 90 =
    // 2.6667 s.
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"speech/a.txt", "# Note\n\nvolume 3", ":3: unknown keyword \"volume\""},
        {"speech/a.txt", "rate fast", ":1: \"fast\" is not a number"},
        {"speech/a.txt", "one: [Find the one.", ":1: unmatched bracket"},
        {"speech/a.txt", "one: /ey1 qq/", ":1: unknown phoneme \"qq\""},
        {"speech/a.txt", "one: \") (exit) (\"", ":1: the voice reads only plain ASCII"},
        {"speech/a.txt", "one:", ":1: nothing to say"},
        {"speech/a.txt", "one: Yes\none: No", ": res/sound/one.mp3 is named twice"},
        {"music/a.txt", kTune + "melody c5 h5", ":7: \"h5\" is not a note"},
        {"music/a.txt", kTune + "chords Cdim", ":7: \"Cdim\" is not a chord"},
        {"music/a.txt", kTune + "melody c5 c5 c5 c5 c5", ":7: 5 steps do not fit"},
        {"music/a.txt", kTune + "melody . - c5 c5", ":7: nothing to hold"},
        {"music/a.txt", kTune + "melody c5\nplay a s flute", ":8: section \"a\" has 2 bars of melody and 1 of chords"},
        {"music/a.txt", kTune + "play b s flute", ":7: unknown section \"b\""},
        {"music/a.txt", kTune + "play a s kazoo", ": unknown instrument \"kazoo\""},
        {"loops/a.txt", "tempo 90\nsection a\nchords C\nmelody c5 e5 g5 e5\nstyle s\nbass tuba 1\nplay a s flute",
         ": a loop of 2.6667 s is no whole number of samples"},
        {"effects/a.txt", "effect a -20\ntone pitch=300>", ":2: \"\" is not a number"},
        {"effects/a.txt", "effect a -20\ntone colour=3", ":2: unknown setting \"colour\""},
        {"effects/a.txt", "effect a -20\ntone\neffect b -20", ": effect \"b\": nothing can be heard"},
    };
    for (const auto& [file, text, error] : cases) {
        EXPECT_THAT(errorOf(file, text), HasSubstr("content/sound/" + file + error));
    }
}

TEST(SoundStage, SaysThatTheVoiceIsNotInstalled) {
    // Copied into a string, since the pointer from getenv may not outlive the setenv below.
    const std::string path = std::getenv("PATH");
    setenv("PATH", "/nowhere", 1);
    const std::string error = errorOf("speech/a.txt", "one: One.");
    // The environment belongs to the whole process, so the path is put back at once for the tests
    // that need the voice.
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(error, HasSubstr("content/sound/speech/a.txt: festival failed"));
}

TEST(Speech, KeepsTheBracketedWordsAndSoundsTheSameInAnyBatch) {
    // The first three brackets split the sentence into its parts and the fourth line has none, so
    // the three lengths should add up to the fourth. The last line repeats the first at another
    // place in the batch, and must give the same bytes.
    const auto files = speakToMp3({"It's 21, [red] triangle.", "[It's 21,] red triangle.", "It's 21, red [triangle.]",
                                   "It's 21, red triangle.", "/ey1/", "It's 21, [red] triangle."});
    const auto duration = [&](int index) { return decodeSound(files[index]).duration(); };
    EXPECT_LT(duration(0), 0.5);
    EXPECT_NEAR(duration(0) + duration(1) + duration(2), duration(3), 0.3);
    EXPECT_TRUE(files.front() == files.back());
}

TEST(Arrangement, TimesTheTuneAndFitsTheBassToTheChords) {
    // At tempo 60 a beat lasts a second and each melody step is one beat: c5 starts at 0 and is
    // held through 1, step 2 is silent, and e5 starts at 3. The bar ends at 4, where the closing
    // notes fall.
    const Arrangement arrangement = arrange(parseScore({"tune", kTune + "play a s flute"}));
    std::vector<int> keys;
    std::vector<Seconds> starts;
    for (const Musician& player : arrangement.players) {
        for (const Note& note : player.notes) {
            keys.push_back(note.key);
            starts.push_back(note.start);
        }
    }
    // The flute, then the tuba, which meets the G with its root; both close with one more note.
    EXPECT_THAT(keys, ElementsAre(72, 76, 76, 36, 43, 50, 43));
    EXPECT_THAT(starts, ElementsAre(0, 3, 4, 0, 2, 3, 4));
}

TEST(Arrangement, SwingDelaysOnlyTheOffBeats) {
    const std::string score = "tempo 60\nbeats 2\nswing 0.7\nsection a\nchords C\nmelody c5 d5 e5 f5\nstyle s\n";
    const auto notes = arrange(parseScore({"tune", score + "play a s flute"})).players.at(0).notes;
    // Four notes in two beats put d5 half way through the first beat, at 0.5 s; swing moves it to
    // 0.7 s, while e5 stays on the second beat at 1 s.
    EXPECT_THAT(notes.at(1).start, DoubleNear(0.7, 1e-9));
    EXPECT_THAT(notes.at(2).start, DoubleNear(1, 1e-9));
}

TEST(SoundStage, MakesTheSameBytesEachTime) {
    // Parses and renders everything afresh on each call, noise included, so the two results share
    // no work.
    const auto make = [] {
        const auto recipes = parseRecipes({"effects", "effect a -20\nnoise\nnotes harp c4 length=0.3"});
        return encodeMp3(record(parseScore({"tune", kTune + "play a s flute"}))) +
               encodeMp3(makeEffects(recipes).at(0));
    };
    // Compared inside EXPECT_TRUE so that a failure does not print the raw MP3 bytes.
    EXPECT_TRUE(make() == make());
}

}  // namespace
}  // namespace plimble::content
