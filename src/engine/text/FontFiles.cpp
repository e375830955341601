/*
 * Turns a font name and a text into a Pango layout, using a Fontconfig configuration of its own
 * that is filled from one folder. The constructor only notes the files by name; `newLayout` loads
 * the one asked for, and all the rest if glyphs turn out to be missing. Loading takes a name out
 * of `unread_` and enters what it finds in `faces_` and `families_`, from which a layout's list of
 * families is built. The language decides which Han families join that list.
 */
#include "engine/text/FontFiles.h"

#include <algorithm>
#include <filesystem>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace plimble {
namespace {

constexpr const char* kSystemFont = "Rubik-Bold";

/// The ending of the families that draw a language's forms of the Han characters.
std::string_view hanRegionOf(std::string_view language) {
    if (language.starts_with("ja")) return " JP";
    if (language.starts_with("ko")) return " KR";
    return language == "zh-tw" ? " TC" : " SC";
}

std::string familyOf(FcPattern* font) {
    FcChar8* family = nullptr;
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    return family ? reinterpret_cast<const char*>(family) : "";
}

int weightOf(FcPattern* font) {
    int weight = FC_WEIGHT_BOLD;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    // Fontconfig counts weights on a scale of its own, where bold is 200; Pango wants the 700 of
    // OpenType.
    return FcWeightToOpenType(weight);
}

/// Without hinting a text measures the same at every scale of the display.
void switchOffHinting(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
}

}  // namespace

void GObjectRelease::operator()(void* object) const { g_object_unref(object); }

FontFiles::FontFiles(std::string folder)
    : config_(FcConfigCreate()), fontMap_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    // This configuration starts empty, so the map does not see the fonts installed on the
    // computer.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_.get()), config_);
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
        const auto extension = file.path().extension();
        if (extension == ".ttf" || extension == ".otf" || extension == ".ttc")
            unread_[file.path().stem()] = file.path();
    }
}

// The font map holds its own reference to the configuration, so it can be released after this.
FontFiles::~FontFiles() { FcConfigDestroy(config_); }

void FontFiles::setLanguage(std::string_view language) {
    const bool traditional = language.ends_with("TW") || language.ends_with("HK");
    // So "ja-JP" becomes "ja", "zhTW" and "zh-HK" become "zh-tw", and "zh-CN" becomes "zh-cn".
    language_ = !language.starts_with("zh") ? language.substr(0, 2) : traditional ? "zh-tw" : "zh-cn";
}

GObjectPtr<PangoLayout> FontFiles::newLayout(std::string_view text, const std::string& font, double size) {
    const Face face = faceNamed(font);
    auto layout = layoutWithLoadedFonts(text, face, size);
    // The count is of glyphs that the fonts loaded so far lack. With no file left to read, a
    // second attempt would give the same.
    if (unread_.empty() || pango_layout_get_unknown_glyphs_count(layout.get()) == 0) return layout;
    loadAll();
    return layoutWithLoadedFonts(text, face, size);
}

FontFiles::Face FontFiles::faceNamed(const std::string& name) {
    load(name);
    if (const auto found = faces_.find(name); found != faces_.end()) return found->second;
    // The recursion is one step deep, as the system font's own name falls back to "sans".
    return name == kSystemFont ? Face{"sans", PANGO_WEIGHT_BOLD} : faceNamed(kSystemFont);
}

void FontFiles::load(const std::string& name) {
    // The entry leaves the map even if the file then fails to load. So it is not tried again, and
    // the loop in `loadAll` comes to an end.
    const auto file = unread_.extract(name);
    if (!file) return;

    const FcFontSet* fonts = FcConfigGetFonts(config_, FcSetApplication);
    // New fonts are appended to the set, so those from this index on came from this file.
    const int first = fonts ? fonts->nfont : 0;
    if (!FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.mapped().c_str()))) return;
    fonts = FcConfigGetFonts(config_, FcSetApplication);
    for (int index = first; index < fonts->nfont; ++index) {
        const Face face{familyOf(fonts->fonts[index]), weightOf(fonts->fonts[index])};
        // Where a file holds several faces, the name stands for the first; the families of the
        // others are listed all the same.
        faces_.emplace(name, face);
        if (std::ranges::count(families_, face.family) == 0) families_.push_back(face.family);
    }
    // Sorted, the families are tried in an order that does not depend on which text loaded which
    // file first.
    std::ranges::sort(families_);
    // Makes Pango drop the matches it has cached, which were found without the new fonts.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_.get()));
}

void FontFiles::loadAll() {
    while (!unread_.empty()) load(std::string{unread_.begin()->first});
}

// The families are tried from left to right: the text's own, the system font's once loaded, then
// the Han ones. With "ja", a family ending in " JP" is added and one ending in " KR" is not.
std::string FontFiles::familiesStartingWith(const std::string& first) const {
    std::string list = first;
    if (const auto system = faces_.find(kSystemFont); system != faces_.end()) list += "," + system->second.family;
    for (const std::string& family : families_) {
        if (family.ends_with(hanRegionOf(language_))) list += "," + family;
    }
    return list;
}

GObjectPtr<PangoLayout> FontFiles::layoutWithLoadedFonts(std::string_view text, const Face& face, double size) const {
    // A context of its own keeps a layout as it is when the language changes.
    const GObjectPtr<PangoContext> context{pango_font_map_create_context(fontMap_.get())};
    switchOffHinting(context.get());
    pango_context_set_language(context.get(), pango_language_from_string(language_.c_str()));
    GObjectPtr<PangoLayout> layout{pango_layout_new(context.get())};

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, familiesStartingWith(face.family).c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);

    pango_layout_set_text(layout.get(), text.empty() ? "" : text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace plimble
