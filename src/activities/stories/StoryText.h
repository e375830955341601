#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/documents/StoryRecord.h"
#include "engine/display/Group.h"
#include "engine/motion/Owner.h"
#include "engine/text/Text.h"
#include "media/Music.h"

namespace plimble {

class App;

/// The words of a text item as the page shows them: a group of lines, each a row of words, on a card.
struct StoryBlock {
    Ref<Group> group;
    Ref<> card;
    /// In reading order. A word that is a beat is an empty text, which takes no room.
    std::vector<std::vector<Ref<Text>>> lines;
};

namespace storyText {

/// The dark grey of a text without a colour of its own, and the dark red of a word that has been read.
inline constexpr Color kInk{0.157, 0.157, 0.157};
inline constexpr Color kRead{0.627, 0.059, 0};

/// The lines of a text: "#" starts a new one, and what follows the last is the last, even when it is empty.
std::vector<std::string> linesOf(std::string_view text);
/// The runs between white space. A word that holds a "$" is an invisible beat: it stays in the list, empty.
std::vector<std::string> wordsOf(std::string_view line);
/// Its size, or the page's default, made larger on a phone or a desktop than on a tablet.
double fontSizeOf(App& app, const StoryTextItem& item);

/// Lays the item's words out in a new group in `parent`, which is not yet placed; no line wraps.
StoryBlock layOut(App& app, const Ref<Group>& parent, const StoryTextItem& item);

}  // namespace storyText

/// Places an object or a text block as a page record says: a number, or an edge of the safe area or the centre.
void placeOnPage(App& app, const Ref<>& object, const StoryPlace& place);

/// A line that the reading has started, with the narration that it played, if any.
struct ReadLine {
    std::size_t block = 0, line = 0;  ///< From 0.
    PlayedSound narration;
};

/// Reads a page's text blocks aloud, one line after another, lighting each word in turn while the line's narration
/// plays. It runs once, on the page's timers, and ends with the page.
class StoryReading {
public:
    /// Starts the narration of a line of a block, both from 0; nothing when there is none.
    using Narrate = std::function<PlayedSound(std::size_t block, std::size_t line)>;

    void add(StoryBlock block) { blocks_.push_back(std::move(block)); }
    const std::vector<StoryBlock>& blocks() const { return blocks_; }

    /// With narration, a word is held lit for a shorter while, as the voice sets the pace.
    void start(Owner& owner, bool narrated, Narrate narrate);
    const std::vector<ReadLine>& linesRead() const { return read_; }
    bool finished() const { return finished_; }

private:
    void readLine(std::size_t block, std::size_t line);
    void lightWord(std::size_t block, std::size_t line, std::size_t word);
    void next(std::size_t block, std::size_t line);

    Owner* owner_ = nullptr;
    Narrate narrate_;
    bool narrated_ = false;
    std::vector<StoryBlock> blocks_;
    std::vector<ReadLine> read_;
    bool finished_ = false;
};

}  // namespace plimble
