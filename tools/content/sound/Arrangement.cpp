#include "content/sound/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/core.h>

namespace plimble::content {
namespace {

using Role = Accompanist::Role;

/// Where a kind of player sits in the mix.
struct Seat {
    Decibels level;
    double pan;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the comparison of doubles for a pointer's
    auto operator<=>(const Seat&) const = default;
};
constexpr Seat kLead{0, 0};
constexpr Seat kDoubling{-7, 0.35};
constexpr Seat kBass{-5, 0};
constexpr Seat kChords{-8.5, -0.4};
constexpr Seat kDrums{-17, 0.3};

/// The bass and the chords each stay within the octave above these keys, so a change of chord moves them little.
constexpr int kLowestBassRoot = 34;
constexpr int kLowestChordNote = 55;
constexpr int kLowestArpeggioRoot = 50;

constexpr int kDownbeatVelocity = 100;
constexpr int kBeatVelocity = 92;
constexpr int kOffbeatVelocity = 82;
/// The share of its written length for which a note is held.
constexpr double kLegato = 0.92;
constexpr Seconds kLastChordLength = 1.6;
constexpr Seconds kRingingLength = 1.4;
constexpr Decibels kMusicLoudness = -18;
constexpr Decibels kLoopLoudness = -20;
/// How long the start of a loop takes to pass from the playing after it to its own.
constexpr Seconds kLoopCrossFade = 0.05;
/// Less than any step, and more than the rounding of their sums.
constexpr double kInstant = 1e-6;

int atOrAbove(int lowest, int pitch) { return lowest + (pitch + 10 * kOctave - lowest) % kOctave; }

std::vector<int> keysOf(Stroke stroke, const Chord& chord, int lowestRoot) {
    const int root = atOrAbove(lowestRoot, chord.root);
    switch (stroke) {
        case Stroke::Root: return {root};
        case Stroke::Third: return {root + chord.intervals[1]};
        case Stroke::Fifth: return {root + chord.intervals[2]};
        case Stroke::Octave: return {root + kOctave};
        case Stroke::Whole: break;
    }
    std::vector<int> keys;
    for (const int interval : chord.intervals) keys.push_back(atOrAbove(kLowestChordNote, chord.root + interval));
    return keys;
}

bool isWhole(double number) { return std::abs(number - std::round(number)) < kInstant; }

class Arranger {
public:
    explicit Arranger(const Score& score) : score_(score) {}

    void addPassage(const Passage& passage) {
        const Section& section = passage.section;
        for (const std::string& lead : passage.leads) {
            Musician& leader = player(lead, &lead == &passage.leads.front() ? kLead : kDoubling);
            for (const Span<int>& note : section.melody) strike(leader, note.start, note.end(), note.what);
        }
        for (const Accompanist& accompanist : passage.style) {
            for (const Span<Chord>& chord : section.chords) accompany(accompanist, chord);
        }
        firstBar_ += section.melodyBars;
    }

    /// Everyone but the drums strikes the passage's last chord once more.
    void addEnding(Passage passage) {
        const double length = kLastChordLength / barLength();
        Section& section = passage.section;
        section = {.chords = {{0, length, section.chords.back().what}},
                   .melody = {{0, length, section.melody.back().what}}};
        std::erase_if(passage.style, [](const Accompanist& accompanist) { return accompanist.role == Role::Drum; });
        for (Accompanist& accompanist : passage.style) {
            accompanist.pattern = {{0, 1, accompanist.role == Role::Bass ? Stroke::Root : Stroke::Whole}};
        }
        addPassage(passage);
    }

    /// The time up to the end of the passages so far.
    Seconds played() const { return timeOf(0); }

    Arrangement finish(Seconds length) const {
        Arrangement arrangement{.length = length};
        for (const auto& [id, player] : players_) {
            if (!player.notes.empty()) arrangement.players.push_back(player);
        }
        return arrangement;
    }

private:
    Seconds barLength() const { return score_.beats * 60 / score_.tempo; }

    /// When a place in the present passage comes, with the second half of each beat delayed by the swing.
    Seconds timeOf(double bars) const {
        const double beats = (firstBar_ + bars) * score_.beats;
        const double beat = std::floor(beats);
        const double halves = (beats - beat) * 2;
        const double swung = halves < 1 ? halves * score_.swing : std::lerp(score_.swing, 1.0, halves - 1);
        return (beat + swung) * barLength() / score_.beats;
    }

    Musician& player(const std::string& instrument, Seat seat, int drum = 0) {
        return players_.try_emplace({instrument, seat, drum}, Musician{instrument, seat.level, seat.pan}).first->second;
    }

    void strike(Musician& player, double start, double end, int key) const {
        const int velocity = isWhole(start)                  ? kDownbeatVelocity
                             : isWhole(start * score_.beats) ? kBeatVelocity
                                                             : kOffbeatVelocity;
        player.notes.push_back({timeOf(start), (timeOf(end) - timeOf(start)) * kLegato, key, velocity});
    }

    /// Plays what falls under one chord of the pattern; a stroke held across a change is struck again.
    void accompany(const Accompanist& accompanist, const Span<Chord>& chord) {
        bool isFirst = true;
        for (int bar = static_cast<int>(chord.start); bar < chord.end() - kInstant; ++bar) {
            for (const Span<Stroke>& stroke : accompanist.pattern) {
                const double start = std::max(bar + stroke.start, chord.start);
                const double end = std::min(bar + stroke.end(), chord.end());
                if (end - start < kInstant) continue;
                // The bass announces each chord with its root, wherever in the pattern the change falls.
                const bool announces = std::exchange(isFirst, false) && accompanist.role == Role::Bass;
                play(accompanist, {start, end - start, announces ? Stroke::Root : stroke.what}, chord.what);
            }
        }
    }

    void play(const Accompanist& accompanist, const Span<Stroke>& stroke, const Chord& chord) {
        if (accompanist.role == Role::Drum) {
            const int drum = parseDrum(accompanist.instrument);
            strike(player("standard", kDrums, drum), stroke.start, stroke.end(), drum);
            return;
        }
        const bool isBass = accompanist.role == Role::Bass;
        for (const int key : keysOf(stroke.what, chord, isBass ? kLowestBassRoot : kLowestArpeggioRoot)) {
            strike(player(accompanist.instrument, isBass ? kBass : kChords), stroke.start, stroke.end(), key);
        }
    }

    const Score& score_;
    int firstBar_ = 0;
    /// By instrument, seat and drum: each drum is a player of its own, so that each is brought to its level.
    std::map<std::tuple<std::string, Seat, int>, Musician> players_;
};

}  // namespace

Arrangement arrange(const Score& score) {
    Arranger arranger(score);
    for (const Passage& passage : score.passages) arranger.addPassage(passage);
    arranger.addEnding(score.passages.back());
    return arranger.finish(arranger.played() + kLastChordLength + kRingingLength);
}

Sound recordLoop(const Score& score) {
    // Played three times over, the middle time hears the tails of the one before as the loop will hear its own.
    constexpr int kTimes = 3;
    Arranger arranger(score);
    for (int time = 0; time < kTimes; ++time) {
        for (const Passage& passage : score.passages) arranger.addPassage(passage);
    }
    const Seconds length = arranger.played() / kTimes;
    // Else each repeat would fall between samples, and the seam with it.
    if (const double frames = length * kSampleRate; std::abs(frames - std::round(frames)) > 1e-6) {
        throw std::runtime_error(fmt::format("a loop of {:.4f} s is no whole number of samples", length));
    }
    const Arrangement arrangement = arranger.finish(arranger.played());
    const Sound played = perform(arrangement.players, arrangement.length);

    Sound loop = slice(played, length, 2 * length);
    const Sound after = slice(played, 2 * length, 2 * length + kLoopCrossFade);
    const std::size_t fading = after.samples.size();
    for (std::size_t i = 0; i < fading; ++i) {
        loop.samples[i] = std::lerp(after.samples[i], loop.samples[i], static_cast<float>(i) / fading);
    }
    level(loop, kLoopLoudness);
    return loop;
}

Sound record(const Score& score) {
    const Arrangement arrangement = arrange(score);
    Sound track = perform(arrangement.players, arrangement.length);
    fade(track, 0, kRingingLength);
    level(track, kMusicLoudness);
    return track;
}

}  // namespace plimble::content
