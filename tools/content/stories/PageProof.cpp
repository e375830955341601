/*
 * Draws a story page as a single SVG and measures its text with HarfBuzz. `PageFont` loads the
 * bold face that fonts.xml names; `layOut` uses it to place words relative to a block's corner and
 * then anchors the block on the page. `pageProof` appends background, objects, foreground, rings
 * and text in turn, and since SVG paints in document order, whatever is appended later covers what
 * came before. It reads size and colour from the page's text again, so the block must have been
 * laid out from that same text.
 */
#include "content/stories/PageProof.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <hb.h>
#include <pugixml.hpp>

namespace plimble::content {

namespace {

constexpr double kDesignWidth = kPageWidth;
constexpr double kDesignHeight = kPageHeight;
constexpr const char* kFontFile = "Rubik-Bold.ttf";

/// Where fonts.xml says the app's bold face comes from.
fs::path boldFaceOf(const Plan& plan) {
    const fs::path list = plan.folders().sources / "fonts/fonts.xml";
    pugi::xml_document xml;
    if (!xml.load_file(list.c_str())) throw Error(plan.nameOf(list), "cannot be read");
    const pugi::xml_node font = xml.document_element().find_child_by_attribute("font", "file", kFontFile);
    if (!font) throw Error(plan.nameOf(list), std::string("names no ") + kFontFile);
    // A relative path starts at the sources folder, not at the folder that holds fonts.xml.
    const fs::path from = font.attribute("from").value();
    return from.is_absolute() ? from : plan.folders().sources / from;
}

/// Gives each id of a drawing a prefix, so that drawings can share one picture.
std::string prefixed(std::string svg, const std::string& prefix) {
    // Definitions and references must change alike or the links break: with the prefix `p1-`,
    // `id="a"` becomes `id="p1-a"` and `url(#a)` becomes `url(#p1-a)`. The space before `id` keeps
    // longer attribute names that end in those letters from matching.
    for (const std::string_view opening : {" id=\"", "url(#", "href=\"#"}) {
        for (std::size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
            // Moving past the opening before inserting makes the next search start after this
            // match, so no id is prefixed twice and the loop ends.
            at += opening.size();
            svg.insert(at, prefix);
        }
    }
    return svg;
}

// Quotes stay as they are, so the result suits the content of an element but not an attribute
// value.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// A number is taken as it is, `left` and `right` mean the page's edges, and any other word means
// the middle. The offset is added in each case, so `right` with an `xOff` of -20 lies 20 units
// inside the right edge.
double across(const nlohmann::ordered_json& place) {
    const nlohmann::ordered_json& x = place.at("x");
    double at = x.is_number() ? x.get<double>() : x == "left" ? 0 : x == "right" ? kDesignWidth : kDesignWidth / 2;
    return at + place.value("xOff", 0.0);
}

// The vertical counterpart of `across`, with y growing downwards: a positive `yOff` moves a thing
// towards the foot of the page.
double down(const nlohmann::ordered_json& place) {
    const nlohmann::ordered_json& y = place.at("y");
    double at = y.is_number() ? y.get<double>() : y == "top" ? 0 : y == "bottom" ? kDesignHeight : kDesignHeight / 2;
    return at + place.value("yOff", 0.0);
}

// `left` and `top` are in page units, since the translation is applied outside the scaling. The
// inner svg element clips whatever the drawing holds beyond its own width and height.
std::string placedDrawing(const Drawing& drawing, double left, double top, double scale, double alpha,
                          const std::string& prefix) {
    return fmt::format(R"~(<g transform="translate({} {}) scale({})" opacity="{}"><svg width="{}" height="{}" )~"
                       R"~(viewBox="0 0 {} {}" overflow="hidden">{}</svg></g>)~",
                       left, top, scale, alpha, drawing.width, drawing.height, drawing.width, drawing.height,
                       prefixed(drawing.svg, prefix));
}

}  // namespace

// Each HarfBuzz object is released by its own destroy function, given here as the deleter. The
// pointers start out null and the constructor of `PageFont` fills them.
struct PageFont::Face {
    std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> blob{nullptr, hb_blob_destroy};
    std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face{nullptr, hb_face_destroy};
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, hb_font_destroy};
    double unitsPerEm = 1000;
};

PageFont::PageFont(const Plan& plan) : face_(std::make_unique<Face>()) {
    const fs::path file = boldFaceOf(plan);
    if (!fs::exists(file)) throw Error(plan.nameOf(file), "is not installed");
    // The font file goes into the key because its metrics decide where words land: another font
    // must give another key.
    key_.addFile(file);
    face_->blob.reset(hb_blob_create_from_file(file.c_str()));
    face_->face.reset(hb_face_create(face_->blob.get(), 0));
    face_->font.reset(hb_font_create(face_->face.get()));
    face_->unitsPerEm = hb_face_get_upem(face_->face.get());
}

// Defined here because destroying `face_` needs the complete `Face`.
PageFont::~PageFont() = default;

// Shapes the word, so that kerning and ligatures count, and adds up the advances. A new HarfBuzz
// font is scaled to its units per em, so advances are in font units: 1500 units at 1000 per em and
// size 40 make a width of 60.
double PageFont::width(std::string_view word, double size) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), word.data(), static_cast<int>(word.size()), 0, -1);
    // Shaping needs a direction and a script, which are guessed here from the letters.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face_->font.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    double advance = 0;
    for (unsigned i = 0; i < count; ++i) advance += positions[i].x_advance;
    return advance * size / face_->unitsPerEm;
}

double PageFont::lineHeight(double size) const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face_->font.get(), &extents);
    // HarfBuzz gives the descender as a negative number below the baseline, so subtracting it adds
    // its depth: 900 and -250 make 1150 units.
    return (extents.ascender - extents.descender) * size / face_->unitsPerEm;
}

TextBlock layOut(const PageFont& font, const StoryText& text, const std::vector<std::string>& lines) {
    const double size = text.size();
    // Words are measured one by one and a space's width is put between them, so each has an `x` of
    // its own.
    const double gap = font.width(" ", size);
    TextBlock block{.lineHeight = font.lineHeight(size)};
    int line = 0;
    for (const std::string& each : lines) {
        double x = 0;
        for (const std::string& word : wordsOf(each)) {
            // A beat takes up neither width nor a gap.
            if (isBeat(word)) continue;
            const double width = font.width(word, size);
            block.words.push_back({word, x, line});
            // Measured to the right edge of the word, before the gap is added, so no trailing
            // space widens the block. The widest line decides.
            block.width = std::max(block.width, x + width);
            x += width + gap;
        }
        // Counts lines without words too, so they keep their height in the block.
        ++line;
    }
    block.height = block.lineHeight * line;
    const nlohmann::ordered_json& item = text.item;
    // The anchor is the share of the block that lies before the given point. With a width of 300
    // and a point at 500, the default of 0.5 puts the left edge at 350, and an anchor of 0 would
    // put it at 500. This has to wait until all words are measured.
    block.left = across(item) - item.value("anchorX", 0.5) * block.width;
    block.top = down(item) - item.value("anchorY", 0.5) * block.height;
    return block;
}

Drawing pageProof(const Story& story, const StoryPage& page, const std::optional<TextBlock>& block) {
    const nlohmann::ordered_json& record = page.record;
    std::string svg = fmt::format(R"~(<rect width="{}" height="{}" fill="#fff"/>)~", kDesignWidth, kDesignHeight);
    if (record.contains("bgColor")) {
        const auto& color = record["bgColor"];
        // Colours are stored as shares from 0 to 1, whereas `rgb()` takes up to 255.
        svg += fmt::format(R"~(<rect width="{}" height="{}" fill="rgb({},{},{})"/>)~", kDesignWidth, kDesignHeight,
                           color[0].get<double>() * 255, color[1].get<double>() * 255, color[2].get<double>() * 255);
    }
    int drawn = 0;
    // Each call gives a new number, so a picture that appears twice on the page still gets
    // distinct ids.
    const auto prefix = [&drawn] { return fmt::format("p{}-", ++drawn); };
    if (record.contains("bg")) {
        const Drawing& bg = story.picture(record["bg"])->frames.front();
        const int option = record.value("scaleOption", 2);
        const double scaleX = option == 1 || option == 2 ? kDesignWidth / bg.width : 1;
        const double scaleY = option == 1 || option == 2 ? kDesignHeight / bg.height : 1;
        // Option 1 stretches each axis to fit the page; option 2, the default, keeps the
        // proportions and covers it; others keep the picture's own size. For a picture half as
        // wide and a quarter as high as the page the ratios are 2 and 4, and option 2 takes 4. The
        // width then overhangs, and the translation below turns negative to centre it.
        const double scale = option == 2 ? std::max(scaleX, scaleY) : scaleX;
        svg += fmt::format(R"~(<g transform="translate({} {}) scale({} {})">{}</g>)~",
                           (kDesignWidth - bg.width * scale) / 2,
                           (kDesignHeight - bg.height * (option == 1 ? scaleY : scale)) / 2, scale,
                           option == 1 ? scaleY : scale, placedDrawing(bg, 0, 0, 1, 1, prefix()));
    }
    // Collected apart from the objects and appended after the foreground, which would otherwise
    // hide them.
    std::string rings;
    for (const nlohmann::ordered_json& object : record["objs"]) {
        const StoryPicture& picture = *story.picture(object["id"]);
        // Frames are numbered from 1 in the record: a `startFrame` of 3 without an `index` picks
        // element 2. A number outside the picture's frames makes `at` throw.
        const std::size_t frame = object.value("index", object.value("startFrame", 1)) - 1;
        const Drawing& drawing = picture.frames.at(frame);
        const double scale = object.value("scale", 1.0);
        const double width = drawing.width * scale;
        const double height = drawing.height * scale;
        const double left = across(object) - object.value("anchorX", 0.5) * width;
        const double top = down(object) - object.value("anchorY", 0.5) * height;
        svg += placedDrawing(drawing, left, top, scale, object.value("alpha", 1.0), prefix());
        // An object gets a ring if its action is `PlayOnTouch`, or if it has an `actionEffect` and
        // names no action. An explicit action of another kind rules the ring out.
        if (object.value("action", "") == "PlayOnTouch" ||
            (!object.contains("action") && object.contains("actionEffect"))) {
            rings += fmt::format(R"~(<circle cx="{}" cy="{}" r="56" fill="none" stroke="#ffd21f" stroke-width="5" )~"
                                 R"~(stroke-dasharray="14 9" opacity=".9"/>)~",
                                 left + width / 2, top + height / 2);
        }
    }
    if (record.contains("fg")) {
        const Drawing& fg = story.picture(record["fg"])->frames.front();
        // Scaled to the full page width and set on the bottom edge, whatever height that gives.
        const double scale = kDesignWidth / fg.width;
        svg += placedDrawing(fg, 0, kDesignHeight - fg.height * scale, scale, 1, prefix());
    }
    svg += rings;
    svg += R"~(<g fill="#fff" stroke="#23395d" stroke-width="3" opacity=".8">)~"
           R"~(<circle cx="45" cy="45" r="38"/><circle cx="971" cy="53" r="46"/></g>)~";
    if (block) {
        // The card reaches beyond the block by the margin on every side, hence twice the margin in
        // width and height. Word positions count from the block's corner, not the card's.
        svg += fmt::format(R"~(<rect x="{}" y="{}" width="{}" height="{}" rx="16" fill="#fff" fill-opacity=".6" )~"
                           R"~(stroke="#000" stroke-width="4"/>)~",
                           block->left - kCardMargin, block->top - kCardMargin, block->width + 2 * kCardMargin,
                           block->height + 2 * kCardMargin);
        const double size = page.text->size();
        const nlohmann::ordered_json color =
            page.text->item.value("color", nlohmann::ordered_json{0.157, 0.157, 0.157});
        for (const TextBlock::Word& word : block->words) {
            // The page puts a word's middle on its line; a line of Rubik sits about 0.3 of its height above its foot.
            const double baseline = block->top + block->lineHeight * (word.line + 0.5) + size * 0.35;
            svg += fmt::format(R"~(<text x="{}" y="{}" font-family="Rubik" font-weight="700" font-size="{}" )~"
                               R"~(fill="rgb({},{},{})">{}</text>)~",
                               block->left + word.x, baseline, size, color[0].get<double>() * 255,
                               color[1].get<double>() * 255, color[2].get<double>() * 255, escaped(word.text));
        }
    }
    return {static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), svg};
}

}  // namespace plimble::content
