#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "activities/music/room/ActivityMusicTime.h"
#include "app/consts/SceneNames.h"
#include "boot/Boot.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/MusicRoomPlayer.h"
#include "media/Music.h"
#include "support/Pitch.h"
#include "support/TempFolder.h"

namespace plimble {
namespace {

using players::RoomTouch;

constexpr double kRate = Audio::kMixRate;

std::size_t framesIn(Millis time) { return static_cast<std::size_t>(std::lround(time / 1s * kRate)); }
double millisOf(double frames) { return frames / kRate * 1000; }

double rmsOf(std::span<const float> levels) {
    if (levels.empty()) return 0;
    const double sum = std::inner_product(levels.begin(), levels.end(), levels.begin(), 0.0);
    return std::sqrt(sum / static_cast<double>(levels.size()));
}

/// What the app was heard to play, from the file that it wrote: the mean of the two speakers, and the loudest of
/// either.
struct Recording {
    std::vector<float> both;
    double peak = 0;

    explicit Recording(const std::string& path) {
        const auto file = SoundFile::open(path);
        if (!file) return;
        const std::vector<std::int16_t> samples = file->readAll();
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            const double left = samples[i] / 32768.0, right = samples[i + 1] / 32768.0;
            peak = std::max({peak, std::abs(left), std::abs(right)});
            both.push_back(static_cast<float>((left + right) / 2));
        }
    }

    std::span<const float> between(std::size_t from, std::size_t to) const {
        to = std::min(to, both.size());
        return std::span(both).subspan(std::min(from, to), to - std::min(from, to));
    }
    double loudest(std::size_t from, std::size_t to) const {
        double loudest = 0;
        for (const float level : between(from, to)) loudest = std::max<double>(loudest, std::abs(level));
        return loudest;
    }
    double rms(std::size_t from, std::size_t to) const { return rmsOf(between(from, to)); }
    /// The largest change over two samples, which a click makes large.
    double steepest(std::size_t from, std::size_t to) const {
        double steepest = 0;
        for (std::size_t i = std::max<std::size_t>(from, 2); i < std::min(to, both.size()); ++i)
            steepest = std::max<double>(steepest, std::abs(both[i] - both[i - 2]));
        return steepest;
    }
    /// The first sample from `from` at which the sound has risen to a tenth of its peak in the window, and clearly
    /// above what rang on before it.
    std::size_t onset(std::size_t from, Millis window) const {
        const double before = loudest(from - framesIn(20ms), from);
        const double threshold = std::max(loudest(from, from + framesIn(window)) / 10, 2 * before);
        for (std::size_t i = from; i < both.size(); ++i) {
            if (std::abs(both[i]) >= threshold) return i;
        }
        return both.size();
    }
};

/// A sound as the mixer plays it, near enough: the mean of its channels, at the mixer's rate, by straight lines
/// between samples.
std::vector<float> atMixRate(const SoundData& sound) {
    const auto step = static_cast<std::size_t>(sound.channelCount);
    const std::size_t frames = sound.samples.size() / step;
    const double ratio = sound.sampleRate / kRate;
    const auto frame = [&](std::size_t index) {
        double sum = 0;
        for (std::size_t channel = 0; channel < step; ++channel) sum += sound.samples[index * step + channel];
        return sum / static_cast<double>(step) / 32768.0;
    };
    std::vector<float> mixed(static_cast<std::size_t>(std::lround(static_cast<double>(frames) / ratio)));
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        const double at = static_cast<double>(i) * ratio;
        const auto before = static_cast<std::size_t>(at);
        const double share = at - static_cast<double>(before);
        const double a = frame(before), b = frame(std::min(before + 1, frames - 1));
        mixed[i] = static_cast<float>(a + (b - a) * share);
    }
    return mixed;
}

/// Where a sound that is known sample by sample starts in the recording, near `from`: where it matches best.
std::size_t startOf(const Recording& recording, std::size_t from, std::span<const float> sound) {
    const std::size_t length = std::min(sound.size(), framesIn(100ms));
    const double own = std::inner_product(sound.begin(), sound.begin() + length, sound.begin(), 0.0);
    double best = -1;
    std::size_t start = from;
    for (std::size_t at = from - framesIn(5ms); at < from + framesIn(60ms); ++at) {
        const auto heard = recording.between(at, at + length);
        if (heard.size() < length) break;
        const double product = std::inner_product(heard.begin(), heard.end(), sound.begin(), 0.0);
        const double loudness = std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0);
        const double match = product / std::sqrt(own * loudness + 1e-12);
        if (match > best) best = match, start = at;
    }
    return start;
}

/// Where a touch reached the app, in the recording.
struct Touched {
    RoomTouch what;
    std::size_t at = 0;
};

/// The key that each instrument's first key sounds, numbered as in MIDI, and the steps of its scale.
const std::map<std::string, int, std::less<>> kLowestKey{
    {"piano", 60}, {"guitar", 60}, {"saxophone", 60}, {"xylophone", 72}};
constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};

class MusicRoomRecording : public AppTest {
protected:
    TempFolder folder;
};

TEST_F(MusicRoomRecording, EveryNoteIsInTuneAndOnTimeAndEveryLoopRunsOnAndFadesWithoutAClick) {
    options.audio = folder / "room.wav";
    launch();
    // Counted from the first frame, as the file is written.
    std::size_t heard = 0;
    engine().audio().mixed.connect(app(), [&heard](std::span<const float> stereo) { heard += stereo.size() / 2; });
    ASSERT_TRUE(waitUntil([this] { return app().module<Boot>().started(); }));
    driver().play(consts::MusicTimePackName);
    ASSERT_TRUE(waitUntil([this] { return dynamic_cast<ActivityMusicTime*>(engine().scenes().current()); }));
    wait(1s);
    std::vector<Touched> touches;
    std::map<std::string, std::vector<float>> loopSounds;
    const players::RoomPlay play{.hold = 100ms,
                                 .ring = 1100ms,
                                 .loopRun =
                                     [&](const std::string& sound) {
                                         const Sound loop = app().music().getSoundHandleById(sound);
                                         if (!loop) return Millis{1s};
                                         loopSounds[sound] = atMixRate(*loop);
                                         return loop->duration + 600ms;  // past its end, into its start again
                                     },
                                 .beforeTouch =
                                     [&](const RoomTouch& what) {
                                         touches.push_back({what, heard});
                                     }};
    players::playMusicRoom(*this, play);
    // The saxophone's pad plays one of two tunes, drawn as it is built: so again, until the other one comes.
    constexpr std::size_t kLoops = 20;
    for (int tries = 0; tries < 10 && loopSounds.size() < kLoops; ++tries) {
        ASSERT_NO_FATAL_FAILURE(players::chooseInstrument(*this, "saxophone"));
        const auto& room = dynamic_cast<ActivityMusicTime&>(*engine().scenes().current());
        if (!loopSounds.contains(room.layout().pads.at(0).soundName)) players::playLoopPads(*this, play);
    }
    quit();

    const Recording recording(folder / "room.wav");
    ASSERT_FALSE(recording.both.empty());
    double worstCents = 0, worstOnset = 0, worstSeam = 0, worstFade = 0, replacedWorst = 0, quietestSeam = 1e9;
    std::size_t notes = 0, drums = 0, loops = 0;
    std::map<std::string, int, std::less<>> padTouches;
    for (std::size_t t = 0; t < touches.size(); ++t) {
        const auto& [what, at] = touches[t];
        SCOPED_TRACE(fmt::format("{} {} at {:.0f} ms", what.instrument, what.sound, millisOf(static_cast<double>(at))));
        const bool stopsTheLoop = what.kind == RoomTouch::Kind::Pad && ++padTouches[what.sound] == 2;
        if (stopsTheLoop) {
            // The loop that was running fades out alone, and is quiet soon after.
            const double steady = recording.steepest(at - framesIn(1s), at);
            const double fading = recording.steepest(at, at + framesIn(150ms));
            EXPECT_LE(fading, steady) << "a click as the loop stops";
            EXPECT_GT(recording.rms(at + framesIn(40ms), at + framesIn(60ms)),
                      recording.rms(at - framesIn(200ms), at) / 5)
                << "it fades, rather than stops";
            EXPECT_LT(recording.loudest(at + framesIn(130ms), at + framesIn(300ms)), 1e-3) << "it goes on";
            worstFade = std::max(worstFade, fading / steady);
            continue;
        }
        const bool isLoop = what.kind == RoomTouch::Kind::Pad;
        if (isLoop) {
            ASSERT_TRUE(loopSounds.contains(what.sound));
        }
        // A loop may start over the one that it replaces, and is found by its own samples.
        const std::size_t onset = isLoop ? startOf(recording, at, loopSounds[what.sound]) : recording.onset(at, 300ms);
        const double late = millisOf(static_cast<double>(onset) - static_cast<double>(at));
        EXPECT_LT(late, 30) << "late";
        EXPECT_GT(late, -1) << "early";
        worstOnset = std::max(worstOnset, late);

        if (what.kind == RoomTouch::Kind::Key) {
            const auto lowest = kLowestKey.find(what.instrument);
            ASSERT_NE(lowest, kLowestKey.end());
            const double pitch = pitchOf(recording.between(onset + framesIn(50ms), onset + framesIn(350ms)), kRate);
            const double off = centsFrom(pitch, lowest->second + kScale[what.number - 1]);
            EXPECT_LT(std::abs(off), 10) << pitch << " Hz";
            worstCents = std::max(worstCents, std::abs(off));
            ++notes;
        } else if (what.kind == RoomTouch::Kind::Drum) {
            ++drums;
        } else {
            const std::vector<float>& loop = loopSounds[what.sound];
            // Heard twice over, the seam lies where its start is heard again: about where its length says, a little
            // later as the mixer steps through a file of another rate.
            const auto start = recording.between(onset, onset + framesIn(100ms));
            const std::size_t seam = startOf(recording, onset + loop.size() - framesIn(5ms), start);
            EXPECT_LT(std::abs(millisOf(static_cast<double>(seam - onset) - static_cast<double>(loop.size()))), 1);
            const double step = recording.steepest(seam - 1, seam + 2);
            const double steepest = std::max(recording.steepest(onset + framesIn(50ms), seam - framesIn(5ms)),
                                             recording.steepest(seam + framesIn(5ms), seam + framesIn(500ms)));
            EXPECT_LE(step, steepest / 2) << step << " at the seam, " << steepest << " at most elsewhere";
            // Either side of the seam the loop is as loud as its file is there: the mixer leaves no gap.
            const std::span<const float> file(loop);
            const std::size_t edge = framesIn(10ms);
            const double gain = recording.rms(onset + framesIn(1500ms), seam) / rmsOf(file.subspan(framesIn(1500ms)));
            for (const auto& [heard, own] : {std::pair{recording.rms(seam - edge, seam), rmsOf(file.last(edge))},
                                             {recording.rms(seam, seam + edge), rmsOf(file.first(edge))}}) {
                EXPECT_GT(heard, own * gain / 2) << "a hush at the seam";
                quietestSeam = std::min(quietestSeam, heard / (own * gain));
            }
            worstSeam = std::max(worstSeam, step / steepest);
            ++loops;
            // The loop that another pad takes the place of fades out under the new one, with no click.
            if (t + 1 < touches.size() && touches[t + 1].what.kind == RoomTouch::Kind::Pad &&
                touches[t + 1].what.sound != what.sound) {
                // A click would be steeper than the two loops could be together.
                const std::size_t replaced = touches[t + 1].at;
                const double alone = recording.steepest(replaced - framesIn(1s), replaced);
                const double next = recording.steepest(replaced + framesIn(200ms), replaced + framesIn(2s));
                const double switching = recording.steepest(replaced, replaced + framesIn(150ms));
                EXPECT_LE(switching, alone + next) << "a click as the loop is replaced";
                EXPECT_LT(recording.loudest(replaced + framesIn(90ms), replaced + framesIn(110ms)),
                          recording.loudest(replaced + framesIn(200ms), replaced + framesIn(2s)) +
                              recording.loudest(replaced - framesIn(1s), replaced) / 2)
                    << "the replaced loop is still at its full level";
                replacedWorst = std::max(replacedWorst, switching / (alone + next));
            }
        }
    }
    EXPECT_EQ(notes, 30u);
    EXPECT_EQ(drums, 8u);
    EXPECT_EQ(loops, kLoops);
    EXPECT_LT(recording.peak, 1.0 - 1.0 / 32768) << "clipped";
    RecordProperty("worst_cents", fmt::format("{:.2f}", worstCents));
    RecordProperty("worst_onset_ms", fmt::format("{:.2f}", worstOnset));
    RecordProperty("worst_seam_step", fmt::format("{:.3f}", worstSeam));
    RecordProperty("worst_stop_steepness", fmt::format("{:.3f}", worstFade));
    RecordProperty("quietest_seam", fmt::format("{:.3f}", quietestSeam));
    RecordProperty("worst_replacing_steepness", fmt::format("{:.3f}", replacedWorst));
    RecordProperty("peak", fmt::format("{:.3f}", recording.peak));
    fmt::print(
        "worst cents {:.2f}, worst onset {:.2f} ms, worst seam step {:.3f} of the steepest, stop steepness "
        "{:.3f}, replacing steepness {:.3f} of the two loops together, seam level {:.2f} of the file's, peak {:.3f}\n",
        worstCents, worstOnset, worstSeam, worstFade, replacedWorst, quietestSeam, recording.peak);
}

}  // namespace
}  // namespace plimble
