#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/words/trace/LetterLesson.h"
#include "engine/physics/Physics.h"
#include "engine/text/Text.h"
#include "play/mascot/Player.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

class ActivityTraceABC;

/// A stamp that a mini-game has taken out of a finished trace into the play group.
struct PlayStamp {
    Ref<Image> image;
    int number = 0;  ///< Its place among the trace's stamps, from 1.
    Vec2 home;       ///< Where it was laid, on the screen.
    /// Unset for what the activity keeps; false for what the end of the letter removes; true while still a target.
    std::optional<bool> isAlive;
    std::string id;
    bool isFocus = false;  ///< A finger drags it.
    Joint rope;            ///< To the stamp laid just before it, where a game ties them.
};

/// The game played with the stamps of a letter's second trace. It calls `endOfLetter` once it is won.
using LetterMiniGame = std::function<void(ActivityTraceABC& activity, const Ref<TraceObject>& trace)>;
/// The game of a letter, by its place in the alphabet from 1 to 26, whatever its case. Without one the letter goes
/// straight on to its end.
LetterMiniGame letterMiniGameFor(int letterNumber);

/// The levels of the letter-tracing pack are its letters: 1 to 26 the capitals, 27 to 52 the small ones.
namespace traceABC {

inline constexpr int kLetters = 26;
/// Of a level, as a text: "A" for 1, "a" for 27.
std::string letterOf(int level);
/// A letter's place in the alphabet, from 1.
int letterNumberOf(int level);
/// The next level of the same case, "Z" coming round to "A" and "z" to "a".
int nextLevel(int level);
/// The letters of the row along the top, but for the one being traced, which is red: a deep tone of their mat.
inline constexpr Color kStripColor = Color::hex(0x2f7f74);

}  // namespace traceABC

/// Letter tracing: each letter is shown, its strokes drawn by a hand, traced once in ink and once in stamps, played
/// with in a short game, and celebrated; then the next letter of the same case follows, round and round, until the
/// child leaves. Each letter is marked done after its second trace.
class ActivityTraceABC : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    // For the mini-games.
    const Ref<Group>& playGroup() const { return playGroup_; }
    const Ref<Group>& interactiveLayer() const { return interactive_; }
    const Ref<PlayerInstance>& mascot() const { return mascot_; }
    Vec2 mascotHome() const { return mascotHome_; }
    /// How far the mascot runs: across the whole screen.
    Vec2 runOffset() const;
    /// Moves the trace's stamps that are still shown into the play group, where they stay on the screen.
    std::vector<PlayStamp>& takeStamps(const TraceObject& trace);
    std::vector<PlayStamp>& stamps() { return stamps_; }
    /// A mini-game's cover that takes every touch, removed at the end of the letter.
    Ref<> touchCatcher;
    /// Of the targets that a mini-game still has open.
    int openTargets = 0;
    /// Pauses the world, brings the mascot home, celebrates, and after a while starts the next letter.
    void endOfLetter();

    // What the child sees, for the tests.
    int level() const { return level_; }
    LetterCase letterCase() const { return case_; }
    int iteration() const { return iteration_; }
    const Ref<LetterLesson>& lesson() const { return lesson_; }
    const std::vector<Ref<Text>>& strip() const { return strip_; }

private:
    bool build() override;
    void begin() override;
    void stop() override;
    Ref<> addBackControl() override;

    void addStrip();
    void startLetter();
    void makeLesson(bool showStrokes, std::function<void(const Ref<TraceObject>&)> onComplete);
    void firstTraceDone();
    void secondTraceDone(const Ref<TraceObject>& trace);
    void celebrate();
    void hop();
    void removeLesson();
    int letterNumber() const { return traceABC::letterNumberOf(level_); }

    Ref<Group> background_, interactive_, front_;
    Ref<Group> playGroup_;
    Ref<PlayerInstance> mascot_;
    Vec2 mascotHome_;
    std::vector<Ref<Text>> strip_;
    Ref<LetterLesson> lesson_;
    std::vector<PlayStamp> stamps_;
    int level_ = 1;
    LetterCase case_ = LetterCase::Upper;
    int iteration_ = 1;
    bool alive_ = false;  ///< From the start of play until the scene is left; no step runs outside it.
    bool hopping_ = false;
    bool endingLetter_ = false;
};

}  // namespace plimble
