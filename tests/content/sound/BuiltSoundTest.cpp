/*
 * Decodes the MP3 files of a finished build and measures their level, length, quiet ends and
 * likeness to each other. The clips are found through the sound plan, by listing a folder or by
 * name. Two tests read the sources instead, comparing the feedback script with the English lists
 * and the tunes with one another.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "../Built.h"
#include "content/core/Plan.h"
#include "content/sound/Mp3.h"
#include "content/sound/Score.h"
#include "content/sound/Script.h"
#include "content/sound/SoundStage.h"

namespace plimble::content {
namespace {

Sound builtSound(const std::string& name) { return decodeSound(readFile(built("res/sound/" + name + ".mp3"))); }

std::vector<Sound> builtIn(const std::string& folder) {
    std::vector<Sound> sounds;
    for (const fs::path& file : filesUnder(built("res/sound/" + folder))) sounds.push_back(decodeSound(readFile(file)));
    // With no files, the callers' loops would pass without checking anything.
    EXPECT_FALSE(sounds.empty()) << folder;
    return sounds;
}

TEST(BuiltSound, EveryFileIsHeardWithoutClippingAndIsNoCopyOfAnother) {
    // The plan only names the outputs here; its jobs are not run, and the bytes come from the
    // build already made.
    Plan plan({.sources = kProject / "content", .code = kProject / "tools/content"});
    planSound(plan);
    ASSERT_FALSE(plan.jobs().empty());

    std::map<std::string, std::string> namesByBytes;
    for (const Job& job : plan.jobs()) {
        for (const std::string& output : job.outputs) {
            SCOPED_TRACE(output);
            const std::string bytes = readFile(built(output));
            const Sound sound = decodeSound(bytes);
            EXPECT_GT(loudness(sound), gainOf(-30));
            EXPECT_LT(peak(sound), 0.95);
            // For bytes seen before, try_emplace keeps the first entry, so a copy gets the other
            // file's name back and the failure shows both.
            EXPECT_EQ(namesByBytes.try_emplace(bytes, output).first->second, output);
        }
    }
}

TEST(BuiltSound, EffectsThatComeInQuickSuccessionAreShort) {
    for (const char* name : {"pop", "draw", "draw1", "draw2", "count", "tick", "beep", "bump", "words/sfxCollect",
                             "words/collect", "words/tapsound", "words/pop"}) {
        EXPECT_LT(builtSound(name).duration(), 0.15) << name;
    }
}

TEST(BuiltSound, FragmentsOfQuestionsJoinWithoutAGapOrAJumpInLoudness) {
    constexpr Seconds kLongestGap = 0.1;
    for (const char* folder : {"sentences", "numbers", "colors", "shapes", "abc"}) {
        for (const Sound& fragment : builtIn(folder)) {
            SCOPED_TRACE(fmt::format("{:.3f} s in {}", fragment.duration(), folder));
            EXPECT_GT(fragment.duration(), 0.2);
            EXPECT_LT(fragment.duration() - trimmed(fragment).duration(), kLongestGap);
            // In decibels, so fragments lie between -18.5 and -15.5, an amplitude of about 0.119
            // to 0.168, and two joined ones differ by 3 dB at most.
            EXPECT_NEAR(20 * std::log10(loudness(fragment)), -17, 1.5);
        }
    }
}

TEST(BuiltSound, EachPraiseAndEncouragementSaysItsEntryOfTheEnglishLists) {
    const fs::path file = kProject / "content/sound/speech/feedback.txt";
    std::map<std::string, std::string> said;
    for (const ScriptLine& line : parseScript({file, readFile(file)})) said[line.name] = line.phrase.text;
    const nlohmann::json english = readJson(kProject / "content/languages/en.json");
    for (const auto& [list, prefix] :
         {std::pair("salutations", "feedback/fpos"), {"encouragements", "feedback/fneg"}}) {
        const auto entries = english.at(list).get<std::vector<std::string>>();
        // Clips count from 1, so fpos1 says entries[0]. A name the script lacks reads as an empty
        // string and fails the comparison. The lookups stop at the last entry, so they cannot add
        // the name that the next check wants absent.
        for (std::size_t n = 1; n <= entries.size(); ++n) EXPECT_EQ(said[prefix + std::to_string(n)], entries[n - 1]);
        EXPECT_FALSE(said.contains(prefix + std::to_string(entries.size() + 1))) << list;
    }
}

TEST(BuiltSound, EachOfTheFourteenTracksLastsAMinuteAndEndsQuietly) {
    const std::vector<Sound> tracks = builtIn("music");
    EXPECT_EQ(tracks.size(), 14U);
    for (const Sound& track : tracks) {
        EXPECT_GE(track.duration(), 60);
        EXPECT_LT(peak(slice(track, track.duration() - 0.1, track.duration())), 0.01);
    }
}

TEST(BuiltSound, NoTwoTunesOpenAlikeInAnyKey) {
    constexpr std::size_t kOpening = 6;
    std::set<std::vector<int>> openings;
    for (const fs::path& file : filesUnder(kProject / "content/sound/music")) {
        const auto melody = parseScore({file, readFile(file)}).passages.front().section.melody;
        std::vector<int> intervals;
        // Counting from the first note takes the key out: 72 76 79 and 74 78 81 both give 4, 7.
        // Six notes make five intervals, and at() throws if a melody is shorter.
        for (std::size_t i = 1; i < kOpening; ++i) intervals.push_back(melody.at(i).what - melody.front().what);
        EXPECT_TRUE(openings.insert(intervals).second) << file;
    }
}

}  // namespace
}  // namespace plimble::content
