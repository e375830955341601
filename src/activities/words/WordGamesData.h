#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The sound clips that the word games share.
namespace plimble::wordGamesData {

/// Said in turn when a finger strays from a letter's line; each is an MP3 of the words' sound folder.
inline constexpr std::array<std::string_view, 8> offPathAudio{
    "oopstryagain", "stayinthelines", "traceovereverynumber", "onemoretime",
    "tryagain",     "letstryagain",   "yourgettingcloser",    "soclosetryagain",
};

/// The folder keys of the word games' clips: effects, letters and instructions; praise; and one clip for each word.
inline constexpr std::string_view kWordsFolder = "words";
inline constexpr std::string_view kPraiseFolder = "words/";
inline constexpr std::string_view kWordClipsFolder = "words/Words/";

/// A phrase of praise, and the clip that says it, in the praise folder.
struct Praise {
    std::string_view text;
    std::string_view audio;
};

/// One of them, drawn at random, when a word or a game is done.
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

/// The short effects, in the words folder.
namespace sfx {
inline constexpr std::string_view select = "tapsound.mp3";
inline constexpr std::string_view deselect = "deselect.mp3";
inline constexpr std::string_view stars = "coinsfx.mp3";
inline constexpr std::string_view swoosh = "swoosh.mp3";
inline constexpr std::string_view wrong = "wrong.mp3";
inline constexpr std::string_view select2 = "select2.mp3";
inline constexpr std::string_view start = "select.mp3";
inline constexpr std::string_view right = "rightanswer.mp3";
inline constexpr std::string_view collect = "sfxCollect.mp3";
inline constexpr std::string_view correct = "stars.mp3";
inline constexpr std::string_view pop = "pop.mp3";
inline constexpr std::string_view snapshot = "snapshot.mp3";
inline constexpr std::string_view popper = "popper.mp3";
inline constexpr std::string_view snap = "finger-snap.mp3";
inline constexpr std::string_view click = "click-together.mp3";
inline constexpr std::string_view go = "go.mp3";
inline constexpr std::string_view timer = "timer.mp3";
inline constexpr std::string_view ding = "ding.mp3";
inline constexpr std::string_view buzzer = "buzzer.mp3";
inline constexpr std::string_view uhoh = "uhoh.mp3";
inline constexpr std::string_view notification = "notification.mp3";
inline constexpr std::string_view whack = "whackamole.mp3";
}  // namespace sfx

/// The clip of a letter's name, in the words folder: "letters/b.mp3" for "b".
inline std::string letterName(std::string_view letter) { return "letters/" + std::string(letter) + ".mp3"; }

}  // namespace plimble::wordGamesData

/// Text helpers of the word games.
namespace plimble::stringFuncs {

/// One entry for each character, in order: "cat" gives "c", "a", "t".
inline std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> letters;
    for (const char c : text) letters.emplace_back(1, c);
    return letters;
}

}  // namespace plimble::stringFuncs
