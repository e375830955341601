/*
 * Loads two glyph sheets, each a picture and a table of boxes, and registers them as charsets
 * under fixed names. Both share one character list and one set of measures, which are written for
 * the first sheet and multiplied by a factor for the other.
 */
#include "media/assets/BitmapFonts.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/json/Json.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/storage/Storage.h"
#include "engine/text/Charset.h"
#include "engine/text/Fonts.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

// The order must match the frames in the glyph tables, since a glyph is tied to its character by
// position alone. The sequence )" must not occur inside, as it would end the raw string.
constexpr const char* kCharacters =
    R"(!$%&'()+,-.0123456789;=@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_\:"<?/abcdefghijklmnopqrstuvwxyz>{})";

struct GlyphMetric {
    std::string_view characters;
    double units;
};

constexpr GlyphMetric kDrops[] = {{"!acemnorsuvwxz", 4}, {".;gjpqy", 8}, {"'^\"", -8}, {",", 14}, {"_", 9}, {"t", 1}};
constexpr GlyphMetric kAdvances[] = {{"e", 22}, {"s", 20}};

// Gives every character in a row the row's number times the factor: the advance of "e" is 22 at
// factor 1 and 44 at factor 2. Characters in no row get no entry.
std::map<char, double> scaled(const auto& metrics, double factor) {
    std::map<char, double> table;
    for (const auto& [characters, units] : metrics) {
        for (const char character : characters) table[character] = units * factor;
    }
    return table;
}

void registerCharset(App& app, const std::string& name, const std::string& sheet, double factor) {
    const std::string path = consts::fontDir + sheet;
    const Json table = Json::parse(app.engine().storage().read(File::resource(path + ".json")).value_or(""));
    const auto texture = app.assetLoader().loadTexture(File::resource(path + ".png"));
    app.engine().fonts().addCharset(name, {.glyphs = {texture, getSpriteSheetData(table)},
                                           .characters = kCharacters,
                                           .drops = scaled(kDrops, factor),
                                           .advances = scaled(kAdvances, factor),
                                           .fallback = {.font = app.consts().headingFontName,
                                                        .size = 32 * factor,
                                                        .color = Color::hex(0x2078dc),
                                                        .outline = 2.5 * factor}});
}

}  // namespace

void registerBitmapFonts(App& app) {
    registerCharset(app, "FONT1", "blueOnWhite", 1);
    registerCharset(app, "FONT2", "blueOnWhite@2x", 2);
}

}  // namespace plimble
