/*
 * Chooses fonts and sizes for texts and builds them. `newText` turns its parameters into a style,
 * lets `fittedSize` shrink the letters by measuring, and only then adds the rim;
 * `adjustFontSizeByHeight` measures nothing and reckons from the character count. The default font
 * name is read from `consts()` at each call, so a switch of font leaves existing texts as they
 * are.
 */
#include "toolkit/Texts.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/text/Fonts.h"

namespace plimble {
namespace {

constexpr Color kDarkHalo = Color::hex(0x5a2d0c);

bool isLight(Color color) { return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.6; }

constexpr double kSmallestSize = 6;
constexpr double kShrinkStep = 0.95;

TextStyle styleOf(App& app, const TextParams& params) {
    // Width 0 stands for a text that is not wrapped, so `maxWidth` then acts only as a limit in
    // `fittedSize`.
    return {.font = params.font.empty() ? app.consts().fontName : params.font,
            .size = params.size,
            .color = params.color,
            .width = params.wrap ? params.maxWidth : 0,
            .align = params.align,
            .embossed = params.embossed};
}

/// Thai and the East Asian scripts, all from U+0E00 up, need no space to break a line.
bool breaksWithoutSpaces(std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Compares bytes of UTF-8, in which U+0E00 begins with 0xE0. Continuation bytes end at
        // 0xBF, so a start in the middle of a character never matches.
        if (word.substr(i) >= "\u0E00") return true;
    }
    return false;
}

/// A word to a line: as narrow as the text can be set without cutting one.
std::string unbreakableWords(std::string_view text) {
    std::string lines;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find_first_of(" \n"));
        // A word that can be broken anywhere sets no least width and is left out. "Play now"
        // becomes "Play\nnow\n", as wide as its longer word.
        if (!breaksWithoutSpaces(word)) lines.append(word).push_back('\n');
        // The last word has no separator after it; without the `min` the prefix would be longer
        // than the text.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return lines;
}

}  // namespace

void setDyslexicFont(App& app, bool on) {
    app.state().useDyslexicFont = on;
    app.consts().setDyslexicFont(on);
}

double adjustFontSizeByHeight(App& app, double size, std::string_view text, Size room, FitBy by) {
    const AppState& state = app.state();
    const int length = I10l::len(text);
    // With 10 characters, size 20 and a width ratio of 2, the text is taken to be 100 wide. In a
    // room of 80, `FitBy::Width` gives 80 / 10 * 2 = 16. An empty text returns early, before the
    // division by its length.
    if (length == 0 || room.width >= length * size / state.pixelWidthToFontRatio) return size;
    return std::min(size, by == FitBy::Width ? room.width / length * state.pixelWidthToFontRatio
                                             : room.height * state.pixelHeightToFontRatio);
}

double ui::fittedSize(App& app, std::string_view text, const TextParams& params) {
    Fonts& fonts = app.engine().fonts();
    TextStyle style = styleOf(app, params);
    const std::string narrowest = params.wrap ? unbreakableWords(text) : std::string{text};
    const auto tooWide = [&] {
        // Measured without a wrap width, so that the result is the width of the longest line
        // itself.
        return params.maxWidth > 0 &&
               fonts.measure(narrowest, {.font = style.font, .size = style.size}).width > params.maxWidth;
    };
    // Needs the full style, because the wrap width decides how many lines there are to stack.
    const auto tooHigh = [&] { return params.maxHeight > 0 && fonts.measure(text, style).height > params.maxHeight; };

    while (style.size > kSmallestSize && (tooWide() || tooHigh())) style.size *= kShrinkStep;
    // Each pass takes off 5%, as in 24, 22.8, 21.66. At 6 or below the shrinking stops, whether
    // the text fits or not.
    return style.size;
}

Ref<Text> ui::newText(App& app, const Ref<Group>& parent, std::string text, const TextParams& params) {
    TextStyle style = styleOf(app, params);
    style.size = fittedSize(app, text, params);
    if (params.halo) {
        style.embossed = false;
        // A tenth of the fitted size, within limits: 24 gives 2.4, 15 gives 2 and 80 gives 6.
        style.outline = std::clamp(style.size / 10, 2.0, 6.0);
        if (isLight(style.color)) style.outlineColor = kDarkHalo;
    }
    return parent->add<Text>(std::move(text), std::move(style));
}

Label::Label(Group& parent, const LabelParams& params) : Group(parent) {
    // One share serves as the anchor and as the place in the box. At 0.5, in a box from 100 to
    // 300, the text's middle stays at 200 however long a later text is.
    const double across = shareLeftOf(params.align);
    text_ = add<Text>(params.text, TextStyle{.font = params.font, .size = params.size, .color = params.textColor})
                .with({.anchor = Vec2{across, 0}})
                .at(params.bounds.left + across * params.bounds.width(), params.bounds.top);
}

Ref<Label> ui::newLabel(App& app, const Ref<Group>& parent, LabelParams params) {
    if (params.font.empty()) params.font = app.consts().fontName;
    return parent->add<Label>(params);
}

}  // namespace plimble
