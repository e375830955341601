/*
 * Checks the shipped fonts against the texts that the app shows. The first test merges the
 * characters of the font files into one fontconfig set and looks up the characters of the language
 * files in it. The second asks one `Fonts` object, switched from language to language, for missing
 * glyphs in two typefaces. The third measures the cells of a bitmap font at single and double
 * size.
 */
#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gmock/gmock.h>

#include "Built.h"
#include "content/raster/Bitmap.h"
#include "engine/text/Fonts.h"

namespace plimble::content {
namespace {

/// The characters of the text that no shipped font has.
std::string missingFrom(const std::string& text) {
    FcCharSet* covered = FcCharSetCreate();
    for (const fs::path& file : filesUnder(built("res/font"), "tf")) {
        int faces = 0;
        FcPattern* font = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces);
        FcCharSet* characters = nullptr;
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
        // The pattern owns `characters`, so the merge has to come before the pattern is destroyed.
        FcCharSetMerge(covered, characters, nullptr);
        FcPatternDestroy(font);
    }

    std::string missing;
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        // Copies the whole UTF-8 sequence, such as four bytes for 🦓. A missing character is added
        // again each time it occurs.
        if (!FcCharSetHasChar(covered, g_utf8_get_char(at))) missing.append(at, g_utf8_next_char(at) - at);
    }
    FcCharSetDestroy(covered);
    return missing;
}

TEST(FontTest, TheFontsHaveEveryCharacterOfEveryLanguage) {
    std::string text = "Español Français Português Русский हिन्दी ไทย 日本語 ひらがな 한국어 中文 汉语 繁體";
    for (const fs::path& file : filesUnder(built("res/languages"), ".json")) text += readJson(file).dump();
    // The zebra is a control: if the lookup wrongly found everything, the result would be empty
    // and the test would fail.
    EXPECT_EQ(missingFrom(text + "🦓"), "🦓");
}

TEST(FontTest, EveryTextOfEveryLanguageIsShownWithoutABoxInEitherTypeface) {
    Fonts fonts(built("res/font"));
    for (const fs::path& file : filesUnder(built("res/languages"), ".json")) {
        fonts.setLanguage(file.stem().string());
        const nlohmann::json texts = readJson(file).flatten();
        for (const auto& [path, text] : texts.items()) {
            if (!text.is_string()) continue;
            for (const char* typeface : {"Rubik-Bold", "OpenDyslexic"}) {
                EXPECT_EQ(fonts.missingGlyphs(text.get<std::string>(), typeface), "")
                    << file.stem() << path << " in " << typeface;
            }
        }
    }
}

TEST(FontTest, BitmapGlyphsShareABaselineOnceTheAppHasLoweredThem) {
    const std::map<std::string, int> drops = {{"!.png", 4}, {"..png", 8}, {"1.png", 0}, {"H.png", 0}, {"a.png", 4},
                                              {"b.png", 0}, {"i.png", 0}, {"t.png", 1}, {"x.png", 4}};
    for (const auto& [font, scale] : {std::pair("res/font/blueOnWhite", 1), {"res/font/blueOnWhite@2x", 2}}) {
        const Bitmap sheet = Bitmap::load(built(font + std::string(".png")));
        const nlohmann::json frames = readJson(built(font + std::string(".json")))["frames"];
        ASSERT_EQ(frames.size(), 89U);

        std::vector<int> feet;
        for (const nlohmann::json& frame : frames) {
            const nlohmann::json& cell = frame["textureRect"];
            const Bitmap glyph = sheet.cropped({cell["x"], cell["y"], cell["width"], cell["height"]});
            const Box ink = glyph.inkBounds(80);
            EXPECT_GT(ink.width, 0) << frame["name"];
            const auto drop = drops.find(frame["name"]);
            // The foot of the ink below the middle of its cell, after the drop. With a drop of 4
            // at scale 1, a cell 40 high and ink from 5 to 35, it is 4 - 20 + 35 = 19.
            if (drop != drops.end()) feet.push_back(drop->second * scale - glyph.height() / 2 + ink.y + ink.height);
        }
        // Fails if a listed glyph is absent from the sheet, which would otherwise go unmeasured.
        ASSERT_EQ(feet.size(), drops.size());
        EXPECT_LE(std::ranges::max(feet) - std::ranges::min(feet), 1) << font;
    }
}

}  // namespace
}  // namespace plimble::content
