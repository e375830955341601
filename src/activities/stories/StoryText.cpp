/*
 * Turns the text items of a story page into rows of separate word objects, puts them in place and
 * lights them one after another. `layOut` splits an item into lines and words and keeps them in a
 * block; the reading walks its blocks with `readLine`, `lightWord` and `next`, which call each
 * other through the owner's timers. Blocks go in before `start`, which finishes at once when there
 * are none.
 */
#include "activities/stories/StoryText.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "engine/motion/Sequence.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr double kTabletTextSize = 24;
constexpr double kPhoneLarger = 8;  ///< Phones and desktops show a text this much larger than a tablet.
constexpr double kLitScale = 1.05;
constexpr Millis kGrowTime = 60ms;
constexpr Millis kShrinkTime = 50ms;
constexpr Millis kHeldNarrated = 200ms;
constexpr Millis kHeldSilent = 400ms;
constexpr Millis kBetweenLines = 1000ms;

/// The design space's centre, about which a page's positions are spread.
constexpr Vec2 kDesignCentre{512, 371};

std::optional<double> numberIn(const Scalar& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

// A name other than "left" or "right" is no error: it gives the design centre, 512.
double placedX(const AppState& state, const Scalar& x) {
    if (const auto number = numberIn(x)) return kDesignCentre.x + (*number - kDesignCentre.x);
    const std::string name = textOf(x);
    if (name == "left") return state.sceneX;
    if (name == "right") return state.maxContentX;
    return kDesignCentre.x;
}

double placedY(const AppState& state, const Scalar& y) {
    if (const auto number = numberIn(y)) return *number;
    const std::string name = textOf(y);
    if (name == "top") return state.sceneY;
    if (name == "bottom") return state.maxContentY;
    return kDesignCentre.y;
}

// A colour with fewer than three parts counts as none; parts after the third are ignored.
Color colorOf(const std::optional<StoryColor>& color) {
    if (!color || color->size() < 3) return storyText::kInk;
    return {(*color)[0], (*color)[1], (*color)[2]};
}

}  // namespace

// "a#b#" gives "a", "b" and "", and an empty text gives one empty line, so the result always has
// at least one entry.
std::vector<std::string> storyText::linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('#', start);
        lines.emplace_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return lines;
        start = end + 1;
    }
}

std::vector<std::string> storyText::wordsOf(std::string_view line) {
    std::vector<std::string> words;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    for (std::size_t i = 0; i < line.size();) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !isSpace(line[end])) ++end;
        std::string word{line.substr(i, end - i)};
        // One "$" blanks the whole word: "The $ cat" gives "The", "", "cat". A run is at least one
        // character long, so an empty entry can only be a beat.
        words.push_back(word.find('$') == std::string::npos ? std::move(word) : std::string{});
        i = end;
    }
    return words;
}

// The phone's extra is added to an item's own size too: 30 becomes 38, and the default 24 becomes
// 32.
double storyText::fontSizeOf(App& app, const StoryTextItem& item) {
    const double larger = app.consts().isIPad ? 0 : kPhoneLarger;
    return item.size.value_or(kTabletTextSize) + larger;
}

StoryBlock storyText::layOut(App& app, const Ref<Group>& parent, const StoryTextItem& item) {
    const TextStyle style{.font = app.consts().gameFontName,
                          .size = fontSizeOf(app, item),
                          .color = colorOf(item.color),
                          .embossed = true};
    StoryBlock block{.group = parent->add()};
    // The gap is the width of a space in the same style, measured on a throwaway text that must go
    // before the words are added.
    const double gap = block.group->add<Text>(" ", style)->width();
    block.group->removeChildren();

    double y = 0;
    for (const std::string& line : linesOf(item.v)) {
        std::vector<Ref<Text>>& words = block.lines.emplace_back();
        double x = 0, tallest = 0;
        for (std::string& word : wordsOf(line)) {
            // Noted now, as the word is moved from on the next line.
            const bool empty = word.empty();
            const auto text = block.group->add<Text>(std::move(word), style);
            // Its left edge at x; held by its middle, so that it grows evenly when it is lit.
            text->setPosition({x + text->width() / 2, y});
            // A beat adds neither width nor gap, but still joins the row, so that the reading
            // spends time on it. With a gap of 8, words 40 and 60 wide have their middles at 20
            // and 78.
            if (!empty) {
                x += text->width() + gap;
                tallest = std::max(tallest, text->height());
            }
            words.push_back(text);
        }
        y += tallest;
    }
    return block;
}

void placeOnPage(App& app, const Ref<>& object, const StoryPlace& place) {
    const AppState& state = app.state();
    // An axis that the record leaves out keeps the object's present coordinate; the offsets are
    // added either way.
    Vec2 position{object->x(), object->y()};
    if (place.x) position.x = placedX(state, *place.x);
    if (place.y) position.y = placedY(state, *place.y);
    position += Vec2{place.xOff.value_or(0), place.yOff.value_or(0)};
    const Vec2 anchor{place.anchorX.value_or(0.5), place.anchorY.value_or(0.5)};
    if (object->asGroup()) {
        // A text block stays where it was put while its words grow and shrink as they are read.
        const Bounds bounds = object->bounds();
        // The group is shifted by the distance from its anchor point to its origin. With the
        // origin at 100, bounds from 100 to 300 and anchor 0.5, it goes to position + 100 - 200,
        // which brings its middle to the position. The words must already be laid out.
        const Vec2 origin = object->toScreen();
        object->setPosition(position + origin -
                            Vec2{bounds.left + anchor.x * bounds.width(), bounds.top + anchor.y * bounds.height()});
    } else {
        object->setAnchor(anchor);
        object->setPosition(position);
    }
}

// The timers capture `this` and use `owner`, so both must stay where they are until the reading
// ends.
void StoryReading::start(Owner& owner, bool narrated, Narrate narrate) {
    owner_ = &owner;
    narrated_ = narrated;
    narrate_ = std::move(narrate);
    if (blocks_.empty()) {
        finished_ = true;
        return;
    }
    readLine(0, 0);
}

void StoryReading::readLine(std::size_t block, std::size_t line) {
    ReadLine& read = read_.emplace_back(ReadLine{.block = block, .line = line});
    if (narrated_ && narrate_) read.narration = narrate_(block, line);
    // A block without lines must be caught before its line is looked up. `next` then finds 0 + 1 <
    // 0 false and goes on to the following block.
    if (blocks_[block].lines.empty() || blocks_[block].lines[line].empty()) {
        next(block, line);
    } else {
        lightWord(block, line, 0);
    }
}

void StoryReading::lightWord(std::size_t block, std::size_t line, std::size_t word) {
    const std::vector<Ref<Text>>& words = blocks_[block].lines[line];
    if (word == words.size()) {
        next(block, line);
        return;
    }
    const Ref<Text>& text = words[word];
    text->setColor(storyText::kRead);
    // A beat runs through the same steps unseen, so it lasts as long as a word: 60 + 200 + 50 =
    // 310 ms narrated, 510 ms silent.
    owner_->sequence()
        .tween(text, {.scale = kLitScale, .time = kGrowTime})
        .wait(narrated_ ? kHeldNarrated : kHeldSilent)
        .tween(text, {.scale = 1, .time = kShrinkTime})
        .call([this, block, line, word] { lightWord(block, line, word + 1); });
}

// Blocks of two lines and one are read as (0, 0), (0, 1), (1, 0), with a second's pause between
// lines and none before finishing.
void StoryReading::next(std::size_t block, std::size_t line) {
    if (line + 1 < blocks_[block].lines.size()) {
        owner_->after(kBetweenLines, [this, block, line] { readLine(block, line + 1); });
    } else if (block + 1 < blocks_.size()) {
        owner_->after(kBetweenLines, [this, block] { readLine(block + 1, 0); });
    } else {
        finished_ = true;
    }
}

}  // namespace plimble
