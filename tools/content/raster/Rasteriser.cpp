/*
 * Turns a drawing, with its <clip> elements, into pixels. Rendering parses the SVG, replaces each
 * clip with a group that holds the named piece, and passes the plain result to librsvg. That last
 * step also serves to measure a piece's ink before it is placed. The constructor sets the fonts
 * for the whole process, so it has to run before any text is drawn.
 */
#include "content/raster/Rasteriser.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "content/raster/Canvas.h"
#include "content/raster/Glib.h"

namespace plimble::content {

namespace {

constexpr int kFaintAlpha = 24;

fs::path clipArtFile(const Folders& folders) { return folders.sources / "node_modules/@iconify-json/noto/icons.json"; }

/// With no other font to fall back on, text comes out the same on every machine.
void useOnlyFonts(const std::vector<fs::path>& files) {
    // A newly created configuration holds no fonts, and none of the system's are loaded into it.
    FcConfig* config = FcConfigCreate();
    for (const fs::path& file : files) FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

Bitmap renderPlainSvg(const Drawing& drawing, double scale) {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {} {}" )"
        R"(font-family="Rubik" font-weight="700" color-interpolation-filters="sRGB">{}</svg>)",
        drawing.width, drawing.height, drawing.svg);
    GError* error = nullptr;
    const GlibPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    throwIfSet(error);

    // The viewport is rounded to whole pixels so that it matches the bitmap: 33 units at scale 0.5
    // become 17 pixels.
    const RsvgRectangle viewport{0, 0, std::round(drawing.width * scale), std::round(drawing.height * scale)};
    Bitmap bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    // The canvas is a temporary that ends with this statement, before the bitmap is handed on.
    rsvg_handle_render_document(handle.get(), canvasOn(bitmap).get(), &viewport, &error);
    throwIfSet(error);
    return bitmap;
}

/// Applies colour swaps written as "#old=#new #old=#new".
std::string recolor(std::string svg, const std::string& swaps) {
    std::istringstream words(swaps);
    for (std::string swap; words >> swap;) {
        const std::size_t equals = swap.find('=');
        const std::string from = '"' + swap.substr(0, equals) + '"';
        // The quotes make a colour match only as a whole attribute value, so "#fff" is not found
        // inside "#ffffff". Swaps run in turn, and a later one also changes what an earlier one
        // put in.
        if (equals == std::string::npos || svg.find(from) == std::string::npos) {
            throw std::runtime_error("the clip art has no colour " + from);
        }
        svg = replaceAll(std::move(svg), from, '"' + swap.substr(equals + 1) + '"');
    }
    return svg;
}

std::string transformOf(pugi::xml_node clip, const Drawing& piece) {
    const bool fit = clip.attribute("fit").as_bool();
    const bool stand = clip.attribute("stand").as_bool();
    const Box whole{0, 0, piece.width, piece.height};
    // Finding the ink takes a rendering of its own, so it is done only for a clip that needs it.
    const Box ink = fit || stand ? renderPlainSvg(piece, 1).inkBounds(kFaintAlpha) : whole;
    const Box& box = fit ? ink : whole;

    // The size is that of the longer side: a box of 128 by 64 with size 32 is scaled by 0.25.
    const double scale = clip.attribute("size").as_double(piece.width) / std::max(box.width, box.height);
    // SVG applies these from right to left. The box's centre, or with `stand` the bottom of the
    // ink, moves to the origin; the piece is then scaled and perhaps mirrored, turned, and moved
    // to x and y. The clip's own transform comes last.
    return fmt::format("{} translate({} {}) rotate({}) scale({} {}) translate({} {})",
                       clip.attribute("transform").value(), clip.attribute("x").as_double(),
                       clip.attribute("y").as_double(), clip.attribute("rotate").as_double(),
                       clip.attribute("flip").as_bool() ? -scale : scale, scale, -(box.x + box.width / 2.0),
                       stand ? -(ink.y + ink.height) : -(box.y + box.height / 2.0));
}

}  // namespace

fs::path rubikFile(const Folders& folders, const std::string& weight) {
    return folders.sources / "node_modules/@expo-google-fonts/rubik" / weight / ("Rubik_" + weight + ".ttf");
}

Rasteriser::Rasteriser(const Plan& plan) : clipArt_(clipArtFile(plan.folders())), key_(plan.code("raster")) {
    std::vector<fs::path> fonts;
    for (const char* weight : {"500Medium", "700Bold", "800ExtraBold", "900Black"}) {
        fonts.push_back(rubikFile(plan.folders(), weight));
        key_.addInstalled(fonts.back());
    }
    // Another librsvg may draw the same SVG differently, so its version counts towards the key.
    key_.addInstalled(clipArtFile(plan.folders())).add(LIBRSVG_VERSION);
    useOnlyFonts(fonts);
    // The build already keeps every core busy; librsvg's filters need no threads of their own.
    setenv("RAYON_NUM_THREADS", "1", 0);
}

Bitmap Rasteriser::render(const Drawing& drawing, double scale) const {
    pugi::xml_document svg;
    // A drawing is a run of elements with no single root, which the parser accepts only as a
    // fragment.
    const pugi::xml_parse_result parsed =
        svg.load_string(drawing.svg.c_str(), pugi::parse_default | pugi::parse_fragment);
    if (!parsed) throw std::runtime_error(parsed.description());

    int clips = 0;
    // The clips are all selected before the first is changed, so renaming them does not disturb
    // the loop. Numbering them from 1 in each drawing keeps two uses of one piece apart and gives
    // the same ids every time.
    for (const pugi::xpath_node& clip : svg.select_nodes("//clip"))
        placeClip(clip.node(), fmt::format("clip{}-", ++clips));

    std::ostringstream plain;
    // Raw output adds no indentation, which could show up as spaces within text.
    svg.print(plain, "", pugi::format_raw);
    return renderPlainSvg({drawing.width, drawing.height, std::move(plain).str()}, scale);
}

/// Turns the <clip> into a group, which keeps its SVG attributes (opacity, filter) in the picture's own units.
void Rasteriser::placeClip(pugi::xml_node clip, const std::string& idPrefix) const {
    Drawing piece = clipArt_.find(clip.attribute("name").value(), idPrefix);
    piece.svg = recolor(std::move(piece.svg), clip.attribute("recolor").value());

    pugi::xml_node placed = clip.append_child("g");
    placed.append_attribute("transform") = transformOf(clip, piece).c_str();
    placed.append_buffer(piece.svg.data(), piece.svg.size());
    // The inner group already includes this transform, and leaving it here would apply it twice.
    clip.remove_attribute("transform");
    clip.set_name("g");
}

}  // namespace plimble::content
