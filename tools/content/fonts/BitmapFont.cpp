/*
 * Draws each character as SVG at the largest scale, cuts it to a cell, packs the cells and pastes
 * them into one sheet, which is saved at quarter, half and full size with tables for the first
 * two. The key is computed from the same drawings that makeFont later renders, so whatever alters
 * a drawing alters the key. makeFont writes its files by position, so its order must match the
 * list of endings in bitmapFontJob.
 */
#include "content/fonts/BitmapFont.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/raster/PackedSheet.h"

namespace plimble::content {

namespace {

constexpr int kLargestScale = 4;
constexpr double kCapitalHeight = 0.7;  // of the font's size

/// One character on a square twice the font's size, whose middle row is the middle of the line.
Drawing drawingOf(const BitmapFont& font, char character) {
    // For size 20 this is 7: capitals run from y 13 to the baseline at y 27, around the middle, y
    // 20, of a square 40 high.
    const double reach = font.size * kCapitalHeight / 2;
    const auto letter = [&](const std::string& paint) {
        // The numeric reference lets characters such as "<" and "&" stand in the markup without
        // breaking it.
        return fmt::format(R"(<text x="{}" y="{}" font-size="{}" {}>&#{};</text>)", font.size / 2,
                           std::round(font.size + reach), font.size, paint, static_cast<int>(character));
    };
    const std::string gradient =
        fmt::format(R"(<linearGradient id="ink" gradientUnits="userSpaceOnUse" x2="0" y1="{}" y2="{}">)"
                    R"(<stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
                    font.size - reach, font.size + reach, font.topColor, font.bottomColor);
    // A stroke is centred on the letter's edge, hence the double width. The fill is drawn
    // afterwards and covers the inner half.
    const std::string outline = fmt::format(R"(stroke="{}" stroke-width="{}" stroke-linejoin="round")",
                                            font.outlineColor, 2 * font.outlineWidth);
    return {2 * font.size, 2 * font.size, gradient + letter(outline) + letter("fill=\"url(#ink)\"")};
}

/// Cuts out a glyph so that the middle of its cell lies `drop` below the middle of the line.
Bitmap cellOf(const Bitmap& square, int drop) {
    // Rounds up to a multiple of the largest scale, 13 pixels to 16, so that a cell still has
    // whole pixels after two halvings.
    const auto wholeUnits = [](int pixels) { return (pixels + kLargestScale - 1) / kLargestScale * kLargestScale; };
    const Box ink = square.inkBounds();
    const int middle = square.height() / 2 + drop * kLargestScale;
    // The side on which the ink reaches further sets both halves. With the middle at 80 and ink
    // from 50 to 100, the reaches are 30 and 20, so this is 32: the cell is 64 high and the ink
    // starts at row 2.
    const int reach = wholeUnits(std::max(middle - ink.y, ink.y + ink.height - middle));

    Bitmap cell(wholeUnits(ink.width), 2 * reach);
    cell.paste(square.cropped(ink), (cell.width() - ink.width) / 2, ink.y - (middle - reach));
    return cell;
}

std::string tableOf(const std::string& characters, const std::vector<Box>& places, int scale) {
    nlohmann::json frames;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Places are in units of the smallest sheet and are scaled to the sheet that the table
        // describes. They pair with the characters by index.
        const auto [x, y, width, height] = places[i].times(scale);
        frames.push_back({{"name", characters.substr(i, 1) + ".png"},
                          {"textureRect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}},
                          {"spriteSourceSize", {{"width", width}, {"height", height}}},
                          {"spriteColorRect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}},
                          {"spriteTrimmed", true},
                          {"textureRotated", false}});
    }
    return nlohmann::json{{"frames", frames}}.dump();
}

void makeFont(const Rasteriser& rasteriser, const BitmapFont& font, const JobFiles& files) {
    std::vector<Bitmap> cells;
    std::vector<Box> places;
    for (const char character : font.characters) {
        const int drop = font.drops.contains(character) ? font.drops.at(character) : 0;
        cells.push_back(cellOf(rasteriser.render(drawingOf(font, character), kLargestScale), drop));
        // The division is exact, as cellOf rounds to whole units. Packing in units also makes each
        // cell start on a whole pixel in the halved sheets.
        places.push_back({0, 0, cells.back().width() / kLargestScale, cells.back().height() / kLargestScale});
    }
    pack(places, font.sheetWidth, font.sheetHeight);

    Bitmap sheet(font.sheetWidth * kLargestScale, font.sheetHeight * kLargestScale);
    for (std::size_t i = 0; i < cells.size(); ++i)
        sheet.paste(cells[i], places[i].x * kLargestScale, places[i].y * kLargestScale);
    sheet.halved().halved().save(files.outputs[0]);
    sheet.halved().save(files.outputs[1]);
    sheet.save(files.outputs[2]);
    writeFile(files.outputs[3], tableOf(font.characters, places, 1));
    writeFile(files.outputs[4], tableOf(font.characters, places, 2));
}

}  // namespace

Job bitmapFontJob(const Plan& plan, BitmapFont font) {
    const std::shared_ptr<const Rasteriser> rasteriser = Rasteriser::of(plan);
    Job job{.source = font.source, .key = plan.code("fonts")};
    for (const char* ending : {".png", "@2x.png", "@2x@2x.png", ".json", "@2x.json"})
        job.outputs.push_back(font.path + ending);
    job.key.add(rasteriser->key()).add(font.sheetWidth).add(font.sheetHeight);
    // A character without a drop gets an entry of 0 here, which makeFont treats the same as none.
    // This has to happen before the font is moved into the job.
    for (const char character : font.characters)
        job.key.add(drawingOf(font, character).key()).add(font.drops[character]);
    // Shares ownership of the rasteriser, so it lives as long as the job does.
    job.make = [rasteriser, font = std::move(font)](const JobFiles& files) { makeFont(*rasteriser, font, files); };
    return job;
}

}  // namespace plimble::content
