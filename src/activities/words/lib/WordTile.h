#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "engine/storage/File.h"

namespace plimble {

class App;

/// How a word picture card is made.
struct WordTileOptions {
    std::string name;                   ///< The word's name or its picture's file name, kept for the game.
    std::string ifile;                  ///< Path of the card image.
    std::optional<BaseFolder> basedir;  ///< Where `ifile` lies; the app's resources unless given.
    double iw = 0, ih = 0;
    std::optional<std::string> afile;  ///< The word's clip, "<word>.mp3".
    bool touch = false;                ///< Follows a finger.
};

/// A word picture card that a finger drags and that speaks its word when touched; a tap also shakes it. The game
/// that owns it decides in its own frame loop what a release means, from `state`, and sets `origX`, `origY` whenever
/// the card's home changes. Its first child is the card image.
class WordTile : public Group {
public:
    /// A clip of the word, and whether it was heard in the last three seconds.
    struct AudioFile {
        std::string sound;
        bool justPlayed = false;
    };
    static constexpr Millis kHeardAgainAfter = 3000ms;
    static constexpr double kShakeWithin = 10;  ///< A release nearer home than this was a tap.
    static constexpr double kShake = 6;

    WordTile(Group& parent, App& app, WordTileOptions options);

    std::string name;
    /// "began" at rest, "moving" while dragged, "ended" just after release; games add their own values.
    std::string state = "began";
    std::vector<AudioFile> audioFiles;
    int audioIndex = 0;  ///< From 1, the entry spoken; 0 without a clip.
    bool onTouchPlayAudio = false;
    double origX = 0, origY = 0;
    double xStart = 0, yStart = 0;
    bool hasFocus = false;

    const Ref<Image>& card() const { return card_; }
    /// Speaks the word, unless it did so less than three seconds ago.
    void playOnTouchAudio();
    /// Stops following fingers, as a matched card does.
    void stopListening();

private:
    bool touched(const Touch& touch);
    void onRemove() override;

    void shake();

    App& app_;
    Ref<Image> card_;
    Task shake_;
    double restRotation_ = 0;  ///< Of the shake under way, which a new one starts from again.
};

}  // namespace plimble
