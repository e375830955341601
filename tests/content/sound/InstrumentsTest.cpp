/*
 * Measures the built music room clips: how soon a note or drum starts, how near a key is to its
 * pitch, and whether a loop can follow itself unnoticed. Notes and drums are mixed down to one
 * channel, so a sample's index gives its time. Loops keep both channels, whose samples take turns,
 * so their arithmetic goes in steps of two.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "../Built.h"
#include "content/sound/Mp3.h"
#include "support/Pitch.h"

namespace plimble::content {
namespace {

Sound musicRoomSound(const std::string& name) {
    return mono(decodeSound(readFile(built("res/sound/musictime/" + name + ".mp3"))));
}

/// When the note has first risen to a tenth of its peak.
Seconds onsetOf(const Sound& sound) {
    // The threshold follows the note's own peak, so a soft note is not judged later than a loud
    // one.
    const float threshold = peak(sound) / 10;
    const auto first = std::ranges::find_if(sound.samples, [&](float sample) { return std::abs(sample) >= threshold; });
    return static_cast<double>(first - sound.samples.begin()) / kSampleRate;
}

TEST(MusicRoomSound, EveryKeySoundsAtOnceAtItsPitchWithoutClipping) {
    // Semitones above the lowest key, by the major scale: piano3 should sound key 60 + 4 = 64.
    constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
    const std::pair<const char*, int> instruments[] = {{"piano", 60}, {"xyl", 72}, {"guitar", 60}, {"sax", 60}};
    double worst = 0;
    for (const auto& [instrument, lowest] : instruments) {
        for (int k = 1; k <= 8; ++k) {
            const std::string name = instrument + std::to_string(k);
            SCOPED_TRACE(name);
            const Sound note = musicRoomSound(name);
            EXPECT_LT(onsetOf(note), 0.005);
            EXPECT_LT(peak(note), 0.95);
            // The slice leaves out the first 0.05 s, where the attack would blur the pitch. A
            // semitone is 100 cents, so the limit of 10 is a tenth of one.
            const double off = centsFrom(pitchOf(slice(note, 0.05, 0.35).samples, kSampleRate), lowest + kScale[k - 1]);
            EXPECT_LT(std::abs(off), 10);
            worst = std::max(worst, std::abs(off));
        }
    }
    RecordProperty("worst_cents", fmt::format("{:.1f}", worst));
}

TEST(MusicRoomSound, EveryDrumStrikesAtOnce) {
    for (const char* colour : {"hihat1", "pink", "yellow", "hihat2", "red", "green", "purple", "blue"}) {
        const Sound drum = musicRoomSound(std::string("drum_") + colour);
        EXPECT_LT(onsetOf(drum), 0.005) << colour;
        EXPECT_LT(drum.duration(), 1.2) << colour;
    }
}

/// The root mean square of a stretch of samples.
double rms(std::span<const float> samples) {
    // The start value must be 0.0: with a plain 0 the sum would be kept as an int and lose its
    // fractions. The stretch must not be empty, or the division gives no number.
    const double sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(MusicRoomSound, EveryLoopRunsOnIntoItsStartWithNoStepOrGap) {
    std::vector<std::string> loops = {"sax_tune1", "sax_tune2", "xyl_drum1", "xyl_drum2"};
    for (int k = 1; k <= 6; ++k) {
        if (k <= 4) loops.push_back(fmt::format("piano_button{}", k));
        loops.push_back(fmt::format("guitar_button{}", k));
        loops.push_back(fmt::format("drum_button{}", k));
    }
    // Four sax and xylophone loops, four of piano, six of guitar and six of drums.
    ASSERT_EQ(loops.size(), 20U);
    const std::size_t window = frameAt(0.02);
    for (const std::string& name : loops) {
        SCOPED_TRACE(name);
        const Sound stereo = decodeSound(readFile(built("res/sound/musictime/" + name + ".mp3")));
        EXPECT_GT(stereo.duration(), 2);
        EXPECT_LT(peak(stereo), 0.95);
        // Heard twice over, the seam lies in the middle and should be no steeper than the music on either side.
        Sound twice = stereo;
        twice.samples.insert(twice.samples.end(), stereo.samples.begin(), stereo.samples.end());
        const std::vector<float>& x = twice.samples;
        const std::size_t seam = stereo.samples.size();
        float steepest = 0;
        for (std::size_t i = 2; i < x.size(); ++i) {
            // Two samples back is the same channel one frame earlier. At seam and seam + 1 that
            // reaches across the join, once for each channel, so these two are kept out of the
            // measure they are judged by.
            if (i != seam && i != seam + 1) steepest = std::max(steepest, std::abs(x[i] - x[i - 2]));
        }
        const float step = std::max(std::abs(x[seam] - x[seam - 2]), std::abs(x[seam + 1] - x[seam - 1]));
        EXPECT_LE(step, steepest / 2) << step << " at the seam, " << steepest << " at most elsewhere";

        const std::span<const float> all(x);
        // The start may be a downbeat, louder than the end; what must not be there is a hush on either side.
        const double before = rms(all.subspan(seam - 2 * window, 2 * window));
        const double after = rms(all.subspan(seam, 2 * window));
        // A twentieth of the level of the whole is about 26 dB below it.
        EXPECT_GT(std::min(before, after), rms(all) / 20) << "a gap at the seam";
        RecordProperty(name, fmt::format("step {:.4f}, steepest {:.4f}", step, steepest));
    }
}

}  // namespace
}  // namespace plimble::content
