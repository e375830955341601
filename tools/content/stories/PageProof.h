#pragma once

#include "content/stories/Story.h"

namespace plimble::content {

/// The design space of the page, and how far the card behind a text block reaches past it.
constexpr double kPageWidth = 1024;
constexpr double kPageHeight = 742;
constexpr double kCardMargin = 24;

/// Where the page's "back" and "go" buttons stand, which no text may cover.
constexpr struct {
    double left, top, right, bottom;
} kPageButtons[] = {{5, 5, 85, 85}, {kPageWidth - 101, 5, kPageWidth - 5, 101}};

/// The typeface of the story page's text, measured as the page lays its words out.
class PageFont {
public:
    /// Reads the app's bold face, as content/fonts/fonts.xml names its source.
    explicit PageFont(const Plan& plan);
    ~PageFont();
    PageFont(const PageFont&) = delete;
    PageFont& operator=(const PageFont&) = delete;

    double width(std::string_view word, double size) const;
    /// The height of a line of one word.
    double lineHeight(double size) const;

    const Key& key() const { return key_; }

private:
    struct Face;
    std::unique_ptr<Face> face_;
    Key key_;
};

/// A text item's block as the page lays it out: each word's left edge and line, and the whole block's size.
struct TextBlock {
    struct Word {
        std::string text;
        double x = 0;
        int line = 0;
    };
    std::vector<Word> words;
    double width = 0;
    double height = 0;
    double lineHeight = 0;
    double left = 0;  ///< of the block, in the design space of 1024 by 742
    double top = 0;
};

/// How the page lays out and places a text item whose lines are `lines`.
TextBlock layOut(const PageFont& font, const StoryText& text, const std::vector<std::string>& lines);

/// The page as the story page shows it at the start, before its text is read: the background covering the design
/// space, the objects, a ring round each one that a tap makes act, the corner buttons and the text on its card.
Drawing pageProof(const Story& story, const StoryPage& page, const std::optional<TextBlock>& block);

}  // namespace plimble::content
