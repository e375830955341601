#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Random.h"
#include "engine/display/Ref.h"
#include "engine/motion/Task.h"
#include "engine/motion/Time.h"
#include "media/ParticleEffect.h"

namespace plimble {

class App;
class Group;
class Node;
class Owner;

/// The sound clips and small helpers that all word games share. It holds no state of a game.
namespace wordGamesData {

/// The folders, below "res/sound/", that the word games play their clips from: effects, prompts and letters;
/// praise; and one clip for each word.
inline constexpr std::string_view kSoundFolder = "words";
inline constexpr std::string_view kPraiseFolder = "words/";
inline constexpr std::string_view kWordsFolder = "words/Words/";

/// The art of the word games is laid out on a design this wide; a scaled size is multiplied by `kWScale`.
inline constexpr double kDesignWidth = 1200;
inline constexpr double kWScale = 1024.0 / kDesignWidth;
constexpr double scaled(double size) { return size * kWScale; }

/// A word of praise: the phrase that its clip speaks, which is never shown, and the clip.
struct Praise {
    std::string_view text;
    std::string_view audio;
};
inline constexpr std::array<Praise, 11> textCompletion{{
    {"Congratulations!", "congrats.mp3"},
    {"Awesome!", "awesome.mp3"},
    {"Great Job!", "greatjob.mp3"},
    {"Well Done!", "welldone.mp3"},
    {"Wonderful", "wonderful.mp3"},
    {"Awesome Job", "awesomejob.mp3"},
    {"Thats great!", "thatsgreat.mp3"},
    {"Good Job", "goodjob.mp3"},
    {"You're right!", "yourright.mp3"},
    {"That's Correct", "thatscorrect.mp3"},
    {"Excellent!", "excellent.mp3"},
}};

/// Said in turn when a finger strays from a letter's line; each is an MP3 of the words' sound folder.
inline constexpr std::array<std::string_view, 8> offPathAudio{
    "oopstryagain", "stayinthelines", "traceovereverynumber", "onemoretime",
    "tryagain",     "letstryagain",   "yourgettingcloser",    "soclosetryagain",
};

/// The short effects, by key, all in the words' sound folder. `stars` is the coin and `correct` the stars.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 22> sfx{{
    {"select", "tapsound.mp3"},
    {"deselect", "deselect.mp3"},
    {"stars", "coinsfx.mp3"},
    {"swoosh", "swoosh.mp3"},
    {"wrong", "wrong.mp3"},
    {"select2", "select2.mp3"},
    {"start", "select.mp3"},
    {"right", "rightanswer.mp3"},
    {"collect", "sfxCollect.mp3"},
    {"correct", "stars.mp3"},
    {"pop", "pop.mp3"},
    {"snapshot", "snapshot.mp3"},
    {"popper", "popper.mp3"},
    {"snap", "finger-snap.mp3"},
    {"click", "click-together.mp3"},
    {"go", "go.mp3"},
    {"timer", "timer.mp3"},
    {"ding", "ding.mp3"},
    {"buzzer", "buzzer.mp3"},
    {"uhoh", "uhoh.mp3"},
    {"notification", "notification.mp3"},
    {"whack", "whackamole.mp3"},
}};
/// The clip of an effect; none for a key that is not in the table.
std::optional<std::string_view> effect(std::string_view key);

/// The clip, in the words' sound folder, of a letter's name ("b"), a letter's sound ("b_sound") or one of the
/// `wordSounds::blends` ("st"); none for any other key.
std::optional<std::string> letterSound(std::string_view key);

/// Shuffles in place, every order alike.
template <class List>
void shuffle(Random& random, List& list) {
    random.shuffle(list);
}

double distBetween(double x1, double y1, double x2, double y2);
/// Sizes the object to touch the box on one side, keeping its proportions.
void setAreaProportional(Node& image, double boxWidth, double boxHeight);
/// Wobbles the object's rotation and brings it back to where it was. The tweens are the object's own.
Task shakeIt(const Ref<Node>& object, double amplitude);

/// Plays a clip once through `owner` and then calls `then`. When nothing plays (the volume is 0, or the file is
/// missing) `then` still comes, after a short wait, so that a game never waits for a sound that does not end.
void playThen(App& app, Owner& owner, std::string_view name, std::string_view folder, double volume, Callback then);
inline constexpr Millis kSilentClip = 600ms;
/// A word of praise chosen at random, at the voice volume.
void praise(App& app);
/// The end of a set or a word: four bursts about the middle of the screen, half a second apart, with fireworks and a
/// cheer. The bursts are fireworks unless a game names another effect.
void celebrate(App& app, Owner& owner, const Ref<Group>& parent,
               void (ParticleEffect::*burst)(const EffectSource&) = &ParticleEffect::addPuzzleCompleteFireworks);

}  // namespace wordGamesData
}  // namespace plimble
