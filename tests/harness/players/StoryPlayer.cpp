/*
 * Plays story pages frame by frame: it follows the reading line by line, checking colours and
 * narration, then taps the objects that can be tapped, and turns the page until the last one.
 * Objects may move or cover each other, so a tap goes only to a point where the input system names
 * the target as first listener with some room around it. Page pointers are fetched from the
 * current scene and hold only until the page turns.
 */
#include "harness/players/StoryPlayer.h"

#include <algorithm>

#include "activities/stories/StoryText.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "toolkit/Button.h"

namespace plimble::players {
namespace {

constexpr int kLongestReading = 60 * 600;  ///< Frames: ten minutes.
constexpr Millis kLongestWait = 6s;        ///< For an object under another to come free.
constexpr int kPointsAcross = 5;
constexpr int kLongestStory = 40;

/// How far the object, or another in front of it, may move or swing while a tap is made; less for a small one.
constexpr double kMargin = 16;
// Offsets in units of the margin: the point itself first, then its eight neighbours.
constexpr Vec2 kAround[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// A point of the object, or of its ring, where it is the first to hear a tap, and still is for a margin all round:
/// what else moves, and a swinging ring whose bounds hold corners that it does not cover, leave the tap to it.
std::optional<Vec2> freePoint(AppTest& test, const StoryPage& page, std::size_t index) {
    const StoryPageObject& object = page.objects()[index];
    // The object's own view is tried before its ring; either may be missing.
    for (const Ref<>& target : {Ref<>(object.view), Ref<>(object.hint)}) {
        if (!target) continue;
        const Bounds bounds = target->bounds();
        // Never more than a quarter of the shorter side, so that small objects can still pass: one
        // of 40 by 100 gets a margin of 10 instead of 16.
        const double margin = std::min(kMargin, std::min(bounds.width(), bounds.height()) / 4);
        for (int i = 0; i < kPointsAcross * kPointsAcross; ++i) {
            // Points are the centres of a five by five grid, row by row: across a width of 100
            // they lie at 10, 30, 50, 70 and 90, never on the edge.
            const Vec2 point{bounds.left + bounds.width() * ((i % kPointsAcross) + 0.5) / kPointsAcross,
                             bounds.top + bounds.height() * ((i / kPointsAcross) + 0.5) / kPointsAcross};
            const auto hears = [&](Vec2 at) {
                const std::vector<Ref<>> listeners = test.engine().input().listenersAt(at);
                // Being among the listeners is not enough: the first one must be the target
                // itself.
                return !listeners.empty() && listeners.front() == target;
            };
            if (std::ranges::all_of(kAround, [&](Vec2 offset) { return hears(point + offset * margin); })) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

// The failed expectation does not stop the caller, which gets null and has to check for it before
// going on.
StoryPage* storyPage(AppTest& test) {
    auto* page = dynamic_cast<StoryPage*>(test.engine().scenes().current());
    EXPECT_TRUE(page) << test.sceneName() << " is no story page";
    return page;
}

void listenToPage(AppTest& test) {
    StoryPage* page = storyPage(test);
    ASSERT_TRUE(page);
    const Audio& audio = test.engine().audio();
    std::size_t seen = 0;
    for (int frame = 0; !page->reading().finished(); ++frame) {
        ASSERT_LT(frame, kLongestReading) << "the reading of page " << page->pageNumber() << " does not end";
        test.driver().step();
        const std::vector<ReadLine>& lines = page->reading().linesRead();
        // Several lines may have begun within one step; each is checked once, and `seen` carries
        // over to the next frame.
        for (; seen < lines.size(); ++seen) {
            const ReadLine& line = lines[seen];
            SCOPED_TRACE(testing::Message()
                         << "page " << page->pageNumber() << ", text " << line.block + 1 << ", line " << line.line + 1);
            const std::vector<Ref<Text>>& words = page->blocks()[line.block].lines[line.line];
            const bool hasWords =
                std::ranges::any_of(words, [](const Ref<Text>& word) { return !word->text().empty(); });
            if (!words.empty()) {
                EXPECT_EQ(words.front()->color(), storyText::kRead) << "the line starts unlit";
            }
            // A user's story has no narration but the voice recorded for a text, heard at its first line.
            const bool recorded = page->page().text[line.block].sound && line.line == 0;
            // Sound is expected exactly when narration is on, the line has a word that is not
            // empty, and, in a user's story, the line opens a text with a recording. The second
            // line of a recorded text must therefore have no sound of its own.
            EXPECT_EQ(line.narration.sound != nullptr,
                      page->narrated() && hasWords && (!page->isUserStory() || recorded));
            if (seen > 0) {
                const PlayedSound& before = lines[seen - 1].narration;
                // A line without narration leaves nothing to compare. Otherwise the channel may be
                // in use again, but not by the earlier line's sound.
                if (before.sound) {
                    EXPECT_NE(audio.soundOn(before.channel), before.sound) << "the line before still speaks";
                }
            }
        }
    }
    // Looks over every word after the reading, since the loop above checks only the first word of
    // each line.
    for (const StoryBlock& block : page->blocks())
        for (const auto& line : block.lines)
            for (const Ref<Text>& word : line) {
                EXPECT_EQ(word->color(), storyText::kRead) << word->text() << " was not read";
            }
}

void touchEverything(AppTest& test) {
    StoryPage* page = storyPage(test);
    ASSERT_TRUE(page);
    std::vector<std::size_t> left;
    for (std::size_t index = 0; index < page->objects().size(); ++index)
        if (page->objects()[index].act.tappable) left.push_back(index);
    // The one in front first: what it does may uncover those behind it.
    std::ranges::reverse(left);
    while (!left.empty()) {
        std::optional<Vec2> point;
        std::size_t index = 0;
        ASSERT_TRUE(test.waitUntil(
            [&] {
                // Every object still left is tried in each round of the wait, so one that is
                // covered for now does not hold up the others. The time limit starts anew after
                // each tap.
                for (const std::size_t candidate : left) {
                    if ((point = freePoint(test, *page, candidate))) {
                        index = candidate;
                        return true;
                    }
                }
                return false;
            },
            kLongestWait))
            << "page " << page->pageNumber() << ": object " << left.front() + 1 << " can never be touched";
        std::erase(left, index);

        SCOPED_TRACE(testing::Message() << "page " << page->pageNumber() << ", object " << index + 1);
        const StoryPageObject& object = page->objects()[index];
        test.takeSounds();
        const int before = object.acted;
        test.tap(*point);
        // Exactly one more: a tap that is missed and a tap that counts twice both fail.
        EXPECT_EQ(object.acted, before + 1);
        EXPECT_FALSE(object.hint) << "its ring stays";
        if (object.act.sound) {
            // Sounds are compared by name up to the first dot, so "bark.mp3" is looked for as
            // "bark"; a name without a dot is used whole.
            const std::string name = object.act.sound->substr(0, object.act.sound->find('.'));
            EXPECT_THAT(test.takeSounds(), testing::Contains(name));
        }
    }
}

void touchObject(AppTest& test, std::size_t index) {
    StoryPage* page = storyPage(test);
    ASSERT_TRUE(page);
    ASSERT_LT(index, page->objects().size());
    std::optional<Vec2> point;
    // The point is searched for again on each try and tapped as soon as it is found, before the
    // object can move on.
    ASSERT_TRUE(test.waitUntil([&] { return (point = freePoint(test, *page, index)).has_value(); }, kLongestWait))
        << "page " << page->pageNumber() << ": object " << index + 1 << " can never be touched";
    test.tap(*point);
}

void readToTheEnd(AppTest& test) {
    for (int turned = 0;; ++turned) {
        ASSERT_LT(turned, kLongestStory) << "the story does not end";
        StoryPage* page = storyPage(test);
        ASSERT_TRUE(page);
        ASSERT_NO_FATAL_FAILURE(listenToPage(test));
        ASSERT_NO_FATAL_FAILURE(touchEverything(test));
        // Read before the tap, because the page may be gone once the button has been pressed.
        const int number = page->pageNumber(), count = page->pageCount();
        test.tap(Ref<>(page->goButton()));
        // On the last page the button is still tapped, but what it leads to is left to the caller.
        if (number == count) return;
        ASSERT_TRUE(test.waitUntil(
            [&] {
                const auto* next = dynamic_cast<StoryPage*>(test.engine().scenes().current());
                // Both a different scene object and the next number are required, so the old page
                // cannot pass for the new one.
                return next && next != page && next->pageNumber() == number + 1;
            },
            10s))
            << "page " << number << " does not turn";
    }
}

// Gives the first match in the panel's order.
Ref<LibraryCell> cellOf(const LibraryItemView& panel, const LibraryPicture& picture) {
    for (const auto& cell : panel.items())
        if (cell->picture == picture) return cell;
    return {};
}

}  // namespace plimble::players
