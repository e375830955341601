/*
 * Measures, wraps and draws text in two ways: with the real fonts through `Fonts` and `Text`, and
 * with a sheet of glyph pictures through `BitmapText`. Where a number from `measure` is not
 * enough, the object is captured and its inked pixels are examined, so the checks cover what is
 * seen as well as what is calculated. `BitmapTextTest` builds on `TextTest` and registers a small
 * charset with round sizes, which lets exact places be worked out by hand. One fixture goes
 * without the built content so that a broken font file can be put in place of a real one.
 */
#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/text/BitmapText.h"
#include "engine/text/Charset.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

class TextTest : public EngineTest {
protected:
    TextTest() : EngineTest(builtContent()) {}

    double widthOf(std::string_view text) { return fonts.measure(text, {}).width; }

    /// Around the pixels of an object that are at least half opaque, from its top-left corner.
    Bounds inkOf(const Ref<>& object) {
        const Bitmap picture = engine.renderer().capture(object);
        std::optional<Bounds> ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Bounds pixel = Bounds::at({x, y}, {1, 1});
                // The first inked pixel starts the box and each later one widens it. Faint edge
                // pixels are left out, so the result can differ from the true outline by about a
                // pixel.
                if (picture.at(x, y).a > 127) ink = ink.value_or(pixel).united(pixel);
            }
        }
        // A picture without ink gives an empty box at the origin instead of failing.
        return ink.value_or(Bounds{});
    }

    Fonts& fonts = engine.fonts();
};

TEST_F(TextTest, SpacesCountAndAnEmptyTextIsALineHigh) {
    const double space = widthOf(" ");
    EXPECT_GT(space, 3);
    // Two spaces in front and one behind, all of which count towards the width.
    EXPECT_NEAR(widthOf("  mom "), widthOf("mom") + 3 * space, 0.5);
    EXPECT_EQ(fonts.measure("", {}), Size(0, fonts.lineHeight("Rubik-Bold", 24)));
    EXPECT_NE(fonts.measure("mom", {.font = "OpenDyslexic"}), fonts.measure("mom", {.font = "Rubik-Bold"}));
    // An unknown font name falls back to the default font.
    EXPECT_EQ(fonts.measure("mom", {.font = "No such font"}), fonts.measure("mom", {.font = "Rubik-Bold"}));
    // Were the text cut off at the first invalid byte, it would be narrower than the plain one.
    EXPECT_GT(widthOf("broken \xff\xfe bytes"), widthOf("broken bytes"));
}

TEST_F(TextTest, EveryScriptHasGlyphsInBothFontsAndLinesOfOneHeight) {
    for (const char* font : {"Rubik-Bold", "OpenDyslexic"}) {
        for (const char* text : {"Español ß œ", "Русский", "हिन्दी", "ไทย", "日本語 ひらがな", "한국어", "中文 汉语"}) {
            EXPECT_EQ(fonts.missingGlyphs(text, font), "") << font;
            // The height comes from the named font even where the script is drawn with other
            // glyphs, so lines of mixed languages stay evenly spaced.
            EXPECT_EQ(fonts.measure(text, {.font = font}).height, fonts.lineHeight(font, 24)) << text;
        }
    }
    // The space and the line break are not reported, though neither draws anything.
    EXPECT_EQ(fonts.missingGlyphs("a ሀ\nb"), "ሀ");
}

TEST_F(TextTest, AThaiToneMarkStandsAboveItsVowel) {
    const auto topOf = [&](const char* text) {
        // The line break in front puts the word on a second line, which leaves room inside the
        // picture for marks that stand high above it.
        return inkOf(stage->add<Text>(std::string{"\n"} + text, TextStyle{.size = 60})).top;
    };
    // Smaller is higher. A tone mark drawn over the vowel instead of above it would leave both
    // tops about level.
    EXPECT_LT(topOf("ที่"), topOf("ที") - 8);
}

TEST_F(TextTest, TheLanguageChoosesTheFormOfAHanCharacter) {
    // The language is set before each drawing, so the comparisons hold in whichever order their
    // two sides are evaluated.
    const auto drawnIn = [&](const char* language) {
        fonts.setLanguage(language);
        return engine.renderer().capture(stage->add<Text>("直骨", TextStyle{.size = 48}));
    };
    const Bitmap japanese = drawnIn("ja");
    EXPECT_NE(drawnIn("zhCN"), japanese);
    EXPECT_NE(drawnIn("zhTW"), drawnIn("zhCN"));
    // Going back to Japanese must give the first picture again, which would catch glyphs kept from
    // another language.
    EXPECT_EQ(drawnIn("ja"), japanese);
}

TEST_F(TextTest, WrapsAlignsAndLeavesOutLinesBeyondItsHeight) {
    const double line = fonts.lineHeight("", 24);
    // The width reported is the wrap width, not that of the widest line.
    EXPECT_EQ(fonts.measure("one two three", {.width = 80}), Size(80, 3 * line));
    // Thai puts no spaces between words, so the line has to be broken inside the run.
    EXPECT_GT(fonts.measure("เรียนรู้การนับเลข", {.width = 100}).height, 1.9 * line);

    const auto inkWith = [&](const TextStyle& style) { return inkOf(stage->add<Text>("HH\nHH\nHH", style)); };
    EXPECT_NEAR(inkWith({.width = 200}).left, 0, 3);
    EXPECT_NEAR(inkWith({.width = 200, .align = Align::Center}).center().x, 100, 2);
    EXPECT_NEAR(inkWith({.width = 200, .align = Align::Right}).right, 200, 3);
    // Two whole lines fit into a height of 2.5, and the third is left out entirely, not cut
    // through.
    EXPECT_LT(inkWith({.height = 2.5 * line}).bottom, 2 * line);
}

TEST_F(TextTest, IsRasterisedOnlyWhenDrawnAtTheDisplaysScaleAndTinted) {
    const auto text = stage->add<Text>("H", TextStyle{.size = 80}).at(100.3, 100.3);
    const Size size = text->size();
    // Asking for the size has only measured the text; no texture exists until it is drawn.
    EXPECT_EQ(engine.textures().bytes(), 0u);

    text->setColor({1, 0, 0});
    EXPECT_THAT(engine.renderer().screenshot().pixels(), testing::Contains(Pixel::of({1, 0, 0})));
    const std::size_t bytes = engine.textures().bytes();
    engine.resize(engine.screen().design * 2);
    engine.renderer().drawFrame();
    // Twice the scale is four times the pixels, and asking for more than three leaves some slack.
    // The size in layout units must not change with it.
    EXPECT_GT(engine.textures().bytes(), 3 * bytes);
    EXPECT_EQ(text->size(), size);
}

using TextWithoutFontsTest = EngineTest;

TEST_F(TextWithoutFontsTest, ABrokenFontIsNoCrash) {
    resources.write("res/font/Rubik-Bold.ttf", "not a font");
    // Built after the bad file is written, so that this is the file it reads.
    Fonts fonts{resources.path() + "/res/font"};
    // Without a usable font, every character counts as missing.
    EXPECT_EQ(fonts.missingGlyphs("ab"), "ab");
    stage->add<Text>("Hello");
    engine.renderer().drawFrame();
}

class BitmapTextTest : public TextTest {
protected:
    /// Three glyphs of 20 by 30.
    BitmapTextTest() {
        // The sheet is cut into three cells for "a", "b" and "c". Advances follow the cell width
        // of 20 except for "c", which takes 30, and "b" sits 4 lower.
        const auto glyphs = ImageSheet::uniform(engine.textures().fromBitmap({60, 30, kWhite}), {20, 30}, 3);
        fonts.addCharset("blocks", {.glyphs = glyphs,
                                    .characters = "abc",
                                    .spaceWidth = 10,
                                    .drops = {{'b', 4}},
                                    .advances = {{'c', 30}},
                                    .fallback = {.size = 30, .outline = 2}});
    }

    Ref<BitmapText> make(const std::string& text, BitmapTextStyle style = {}) {
        style.charset = "blocks";
        return stage->add<BitmapText>(text, style).at(300, 300);
    }

    // Leaves out hidden characters, so during an entrance it tells which ones have begun to show.
    static std::vector<Vec2> placesIn(const Ref<BitmapText>& text) {
        std::vector<Vec2> places;
        for (const Ref<>& character : text->children()) {
            if (character->visible()) places.push_back(character->position());
        }
        return places;
    }
};

TEST_F(BitmapTextTest, WrapsAtSpacesAndCentresItsLines) {
    // In one line the text would be 110 wide, so it breaks at the space. The first line is 20 - 2
    // + 20 - 2 + 30 = 66 wide and runs from -33, which centres its letters on -23, -5 and 18; the
    // second is 38 wide, with centres at -9 and 9.
    const auto text = make("abc aa", {.wrapWidth = 100, .characterSpacing = -2, .lineSpacing = 8});
    const double line = make("a")->height();
    const double y = (line + 8) / 2;
    EXPECT_EQ(text->size(), Size(66, 2 * line + 8));
    EXPECT_THAT(placesIn(text),
                testing::ElementsAre(Vec2{-23, -y}, Vec2{-5, 4 - y}, Vec2{18, -y}, Vec2{-9, y}, Vec2{9, y}));
    // Without a space to break at, eight letters of 20 run past the wrap width.
    EXPECT_EQ(make("aaaaaaaa", {.wrapWidth = 100})->size(), Size(160, line));
    EXPECT_EQ(make("a\nb")->size(), Size(20, 2 * line));
}

TEST_F(BitmapTextTest, ATextOutsideTheCharsetStillShowsAndKeepsJoinedLettersTogether) {
    // The space gets no piece. Hindi counts one piece a word, since its letters join, while
    // Japanese counts one a character.
    const std::pair<const char*, std::size_t> cases[] = {{"ab Да!", 5}, {"बहुत बढ़िया", 2}, {"すごい", 3}};
    for (const auto& [words, pieces] : cases) {
        const auto text = make(words);
        EXPECT_EQ(text->children().size(), pieces) << words;
        EXPECT_GT(inkOf(text).width(), 0.8 * text->width()) << words;
    }
    // Unlike the run of "a" above, Japanese may break without a space, so the text takes a second
    // line.
    EXPECT_GT(make("すごいすごい", {.wrapWidth = 100})->height(), 59);
}

TEST_F(BitmapTextTest, CharactersComeInByTurnsAndLeaveAgain) {
    const auto text = make("ab c");
    const std::vector<Vec2> homes = placesIn(text);
    const Size size = text->size();
    int started = 0;
    int completed = 0;
    // Right to left, "c" starts at 0 ms, "b" at 100 and "a" at 200, and each takes 200. At 50 ms
    // only "c" shows, and at 400 the last has just arrived.
    text->animateIn({.pose = {.y = -700, .time = 200ms},
                     .order = CharacterOrder::RightToLeft,
                     .interval = 100ms,
                     .onCharacter = [&] { ++started; },
                     .onComplete = [&] { ++completed; }});
    wait(50ms);
    EXPECT_THAT(placesIn(text), testing::ElementsAre(testing::Field(&Vec2::x, homes.back().x)));
    // The size is that of the text at rest, so a layout around it does not shift while characters
    // fly in.
    EXPECT_EQ(text->size(), size);
    wait(350ms);
    EXPECT_EQ(placesIn(text), homes);
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completed, 1);

    text->wobble({.time = 500ms});
    wait(250ms);
    EXPECT_NE(placesIn(text), homes);
    wait(250ms);
    EXPECT_EQ(placesIn(text), homes);

    // The text removes itself from within its own completion callback, after which the reference
    // reads as empty.
    text->animateOut({.pose = {.y = 700}, .onComplete = [&] { text->remove(); }});
    wait(1s);
    EXPECT_FALSE(text);
}

}  // namespace
}  // namespace plimble
