#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/words/lib/Stopwatch.h"
#include "activities/words/spelling/SpellRules.h"
#include "engine/display/Image.h"
#include "engine/text/Text.h"
#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// What the spelling game remembers from one visit to the next: the words completed since the last celebration.
struct SpellingProgress {
    int completedSinceCelebration = 0;
};

/// A letter or blend that the child can drag into the gap.
struct SpellTile {
    Ref<Group> group;
    std::string part;  ///< What it shows.
    std::string key;   ///< Its sound.
    bool inplace = false;
    std::string state = "began";
    Vec2 home;
    Vec2 touchStart;
    bool hasFocus = false;
};

/// Missing-sound spelling: a word's picture and the word with one part left out; the child drags the tile of that
/// part into the gap. The words of the zone follow one another, round and round, each marked done when spelt, and
/// every fifth brings a celebration.
class ActivitySpellWords : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    // What the child sees, for the tests.
    int zone() const { return zone_; }
    int wordIndex() const { return index_; }
    const SpellEntry& word() const { return words_.at(static_cast<std::size_t>(index_ - 1)); }
    const std::string& answer() const { return answer_; }
    const std::vector<SpellTile>& tiles() const { return tiles_; }
    const Ref<Image>& gap() const { return gap_; }
    bool active() const { return active_; }
    int misses() const { return misses_; }
    bool wordComplete() const { return wordComplete_; }

private:
    bool build() override;
    void begin() override;
    Ref<> addBackControl() override;

    void startWord();
    void dealTiles();
    void sayWord();
    bool touched(std::size_t tile, const Touch& touch);
    void frame();
    void fill(std::size_t tile);
    void completeWord();
    void nextWord();
    void clearBoard();
    void hint();

    Ref<Group> wordGroup_, tileGroup_, controls_;
    Ref<Image> picture_, gap_;
    Ref<Text> shown_;
    std::vector<SpellEntry> words_;
    std::vector<SpellTile> tiles_;
    int zone_ = 1;
    int index_ = 1;
    std::string answer_;
    int misses_ = 0;
    bool active_ = false;
    bool gapFilled_ = false;
    std::optional<std::size_t> filledBy_;
    bool holding_ = false;  ///< The filling tile has arrived, and is held in the gap.
    bool wordComplete_ = false;
    bool leaving_ = false;
    std::optional<Stopwatch> stopwatch_;
    long hintClock_ = 0;
    long lastSecond_ = 0;
};

ActivityDescriptor missingSoundSpelling();

}  // namespace plimble
