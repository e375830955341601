/*
 * Plans one pack from a single art file. planPackPictures hands back the drawings and their asset
 * rows, levels.json is put together from those rows and the settings on the file's root, and the
 * archives are planned over the same folder. The drawings are then used a second time, for proof
 * sheets on which balloons are tinted by SVG filters and laid out in rows. A missing sheet or a
 * setting out of range throws an Error, which ends the planning there. The proofs go under
 * proofs/, outside the pack's own folder.
 */
#include "content/boards/BalloonPack.h"

#include <array>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boards/PackPictures.h"
#include "content/packs/Archive.h"
#include "content/raster/ImageFile.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kName = "balloonPop";
constexpr const char* kFolder = "packs/balloonPop/";
constexpr int kPackVersion = 2;
constexpr int kMostColorsInSeq = 20;

/// The tints that the game gives its balloons, as the app's colour tables hold them: the eleven colours of the free
/// modes and the first of the palette that the sequence modes draw from. Only the proofs use them.
constexpr std::array kColorTints{"#f00a0a", "#0e9616", "#eeb42d", "#0e489f", "#f55b00", "#0f0f0f",
                                 "#6b350f", "#787878", "#f55ef1", "#8214f5", "#f0f0f0"};
constexpr std::array kSequenceTints{"#fe0004", "#007f04", "#f5c000", "#1b5ceb"};
constexpr const char* kContentTint = "#282828";

// The canvas of a proof, in the units of its SVG. Drawing stops at the first balloon whose centre
// would lie below this height.
constexpr int kProofWidth = 1280;
constexpr int kProofHeight = 742;
constexpr double kProofTop = 60;

/// The frames of a sheet of the app's art, by the sheet's id.
std::vector<Drawing> framesOf(Kit& kit, const fs::path& file, const std::string& sheet) {
    const ArtFile art(kit, file);
    const pugi::xml_node node = art.root().find_child_by_attribute("sheet", "id", sheet.c_str());
    // pugixml answers an unknown id with a null node, whose children are an empty list. Without
    // this check the proof would quietly show bare balloons.
    if (!node) throw Error(art.sourceOf(art.root()), "there is no sheet " + sheet);
    std::vector<Drawing> frames;
    for (const pugi::xml_node frame : node.children("frame"))
        frames.push_back(art.drawingOf(frame, node.attribute("width").as_int(), node.attribute("height").as_int()));
    return frames;
}

// Multiplies red, green and blue by the colour's own channels and keeps the alpha, so white turns
// into the colour and black stays black. The colour must be written as # and six hex digits:
// "#282828" gives 40 / 255, about 0.157, for each channel. SVG filters work in linear RGB unless
// told otherwise, which would shift the tint, hence the sRGB attribute.
std::string tintFilter(const std::string& id, const std::string& color) {
    const auto channel = [&](int i) { return std::stoi(color.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
    return fmt::format(R"(<filter id="{}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" )"
                       R"(values="{} 0 0 0 0 0 {} 0 0 0 0 0 {} 0 0 0 0 0 1 0"/></filter>)",
                       id, channel(0), channel(1), channel(2));
}

/// A drawing of the given width, centred on a point.
std::string placed(const Drawing& drawing, double x, double y, double width, const std::string& attributes = {}) {
    // The height follows from the width, so the proportions stay. A drawing of 100 by 200 placed
    // at width 50 is scaled by 0.5, and its top left corner lands at x - 25, y - 50.
    const double scale = width / drawing.width;
    return fmt::format(R"~(<g transform="translate({} {}) scale({})"{}>{}</g>)~", x - width / 2,
                       y - drawing.height * scale / 2, scale, attributes, drawing.svg);
}

/// What a theme's balloons show: nothing, a frame of a sheet or a text.
struct ThemeContent {
    // Used in turn, starting over when they run out. If there are any, `texts` is not looked at.
    std::vector<Drawing> frames;
    std::string texts;  ///< one character a balloon
    bool tinted = true;
};

/// A theme's balloons as the game floats them, under the border and its spikes.
Drawing themeProof(const std::map<std::string, Drawing>& art, const std::vector<const char*>& tints,
                   const ThemeContent& content, double balloonScale) {
    // The pack must hold pictures with the ids balloonBack, balloonOverlay, arrow and border, as
    // `at` throws std::out_of_range for a missing one.
    const Drawing& back = art.at("balloonBack");
    const Drawing& overlay = art.at("balloonOverlay");
    const double width = back.width * balloonScale;
    // A balloon 200 wide takes 220 with its gap, so 1280 has room for 5. There must be at least
    // two columns, because the spacing below divides by one less than their number.
    const int columns = static_cast<int>(kProofWidth / (width * 1.1));
    std::string svg = fmt::format(R"(<rect width="{}" height="{}" fill="#bfe6ff"/>)", kProofWidth, kProofHeight);
    svg += tintFilter("content", kContentTint);
    // Eight more balloons than tints, so that the tints are seen to start over: 19 for the eleven
    // free colours, 12 for the four of a sequence. A sequence proof therefore shows the letters A
    // to L at most.
    for (std::size_t i = 0; i < tints.size() + 8; ++i) {
        const std::string tint = tints[i % tints.size()];
        // The centres run from 0.6 of a balloon's width inside the left edge to the same distance
        // inside the right one, evenly spread. In `y` the division of `i` by `columns` is a whole
        // one and gives the row, and balloons with an odd index hang 30 lower.
        const double x = width * 0.6 + (kProofWidth - width * 1.2) * static_cast<double>(i % columns) / (columns - 1);
        const double y =
            kProofTop + back.height * balloonScale * (0.75 + 1.05 * static_cast<double>(i / columns)) + (i % 2) * 30;
        if (y > kProofHeight) break;
        // A filter is found by its id within the whole drawing, so the index is part of the id and
        // every balloon gets its own.
        svg += tintFilter(fmt::format("tint{}", i), tint);
        svg += placed(back, x, y, width, fmt::format(R"~( filter="url(#tint{})")~", i));
        const std::string onContent = content.tinted ? R"~( filter="url(#content)")~" : "";
        if (!content.frames.empty()) {
            svg += placed(content.frames[i % content.frames.size()], x, y, 64 * balloonScale, onContent);
        } else if (!content.texts.empty()) {
            svg += fmt::format(R"(<text x="{}" y="{}" font-family="Rubik" font-weight="700" font-size="{}" fill="{}" )"
                               R"(text-anchor="middle">{}</text>)",
                               x, y + 34 * balloonScale, 96 * balloonScale / 2, kContentTint,
                               content.texts[i % content.texts.size()]);
        }
        // SVG paints in document order: the overlay has to come after the content to lie over it.
        svg += placed(overlay, x, y, width, R"( opacity=".5")");
    }
    const Drawing& spike = art.at("arrow");
    // Spikes stand edge to edge from the left. The last one may run past the right edge, where the
    // canvas ends.
    for (int x = 0; x < kProofWidth; x += spike.width)
        svg += placed(spike, x + spike.width / 2.0, kProofTop + spike.height / 2.0, spike.width);
    const Drawing& border = art.at("border");
    // Stretched sideways alone to span the canvas, so the border keeps its height.
    svg += fmt::format(R"~(<g transform="translate(0 {}) scale({} 1)">{}</g>)~", kProofTop,
                       static_cast<double>(kProofWidth) / border.width, border.svg);
    return {kProofWidth, kProofHeight, svg};
}

void planThemeProofs(Plan& plan, Kit& kit, const std::string& source, const std::map<std::string, Drawing>& art,
                     const std::shared_ptr<const Rasteriser>& rasteriser) {
    const fs::path objects = plan.folders().sources / "art/objects";
    const std::vector<Drawing> shapes = framesOf(kit, objects / "cards.xml", "shapes");
    const std::vector<Drawing> toys = framesOf(kit, objects / "toys.xml", "res1");
    const std::vector<const char*> colors(kColorTints.begin(), kColorTints.end());
    const std::vector<const char*> sequence(kSequenceTints.begin(), kSequenceTints.end());
    struct Theme {
        const char* name;
        ThemeContent content;
        double balloonScale;
        bool isFree;  ///< every colour may be popped
    };
    // The shapes theme takes the first 13 frames of its sheet, which must hold at least that many.
    // The toys keep their own colours, while shapes are tinted with the content colour.
    const Theme themes[] = {{"1-colors", {}, 2, true},
                            {"2-shapes", {.frames = {shapes.begin(), shapes.begin() + 13}}, 2, true},
                            {"3-numbers", {.texts = "0123456789"}, 1.5, false},
                            {"4-abc", {.texts = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, 1.5, false},
                            {"5-toys", {.frames = toys, .tinted = false}, 1.5, false}};
    for (const Theme& theme : themes) {
        const Drawing proof = themeProof(art, theme.isFree ? colors : sequence, theme.content, theme.balloonScale);
        plan.add(imageJob(rasteriser, {.source = source,
                                       .path = fmt::format("proofs/{}/{}.png", kName, theme.name),
                                       .frames = {proof},
                                       .hasTwin = false}));
    }
}

int setting(const ArtFile& art, const char* name, int least, int most) {
    const pugi::xml_attribute attribute = art.root().attribute(name);
    // A missing attribute reads as -1 and is refused like a value out of range. With limits of 1
    // and 20, both 0 and 21 throw.
    const int value = attribute.as_int(-1);
    if (attribute.empty() || value < least || value > most) {
        throw Error(art.sourceOf(art.root()),
                    fmt::format("{} must be a whole number from {} to {}", name, least, most));
    }
    return value;
}

}  // namespace

void planBalloonPack(Plan& plan) {
    const fs::path file = plan.folders().sources / "boards" / (std::string(kName) + ".xml");
    Kit kit(plan);
    const ArtFile art(kit, file);
    const auto rasteriser = Rasteriser::of(plan);

    // Comes first because both later steps lean on it: `assets` goes into levels.json and
    // `drawings` into the proofs.
    const PackPictures pictures = planPackPictures(plan, art, rasteriser, kFolder, "images/", ".png", false);

    // The settings are checked while this object is built, so a bad one throws before levels.json
    // is added to the plan.
    const json data{{"version", kPackVersion},
                    {"pack_name", kName},
                    {"pack_type", kName},
                    {"scene_type", "standalone"},
                    {"isPreloadedPack", false},
                    {"numColorsInSeq", setting(art, "numColorsInSeq", 1, kMostColorsInSeq)},
                    {"freezes", setting(art, "freezes", 0, 99)},
                    {"zaps", setting(art, "zaps", 0, 99)},
                    {"assets", pictures.assets}};
    plan.addText(plan.nameOf(file), std::string(kFolder) + "levels.json", data.dump());
    planPackArchives(plan, plan.nameOf(file), kFolder, std::string("mirror/data/packs/") + kName, false);
    planThemeProofs(plan, kit, plan.nameOf(file), pictures.drawings, rasteriser);
}

}  // namespace plimble::content
