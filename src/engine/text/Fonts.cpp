/*
 * Gives the engine its text layouts and what can be read from them. Size, line height and missing
 * glyphs all come from a `TextLayout` made by `layOut`, which `Text` uses too, so a measurement
 * agrees with the text shown. Bitmap fonts are kept apart from this, in a map by name.
 */
#include "engine/text/Fonts.h"

#include "engine/text/Charset.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"

namespace plimble {

Fonts::Fonts(std::string folder) : files_(std::make_unique<FontFiles>(std::move(folder))) {}

// Defined here, where `FontFiles` is a complete type, as its `unique_ptr` needs in order to delete
// it.
Fonts::~Fonts() = default;

void Fonts::setLanguage(std::string_view language) { files_->setLanguage(language); }

double Fonts::lineHeight(const std::string& font, double size) {
    return measure("", {.font = font, .size = size}).height;
}

Size Fonts::measure(std::string_view text, const TextStyle& style) { return layOut(text, style)->size(); }

std::string Fonts::missingGlyphs(std::string_view text, const std::string& font) {
    return layOut(text, {.font = font})->missingGlyphs();
}

void Fonts::addCharset(const std::string& name, Charset charset) {
    // A name given again gets the new charset, while whoever holds the old one keeps it alive.
    charsets_[name] = std::make_shared<const Charset>(std::move(charset));
}

std::shared_ptr<const Charset> Fonts::charset(const std::string& name) const {
    const auto found = charsets_.find(name);
    return found != charsets_.end() ? found->second : nullptr;
}

std::unique_ptr<TextLayout> Fonts::layOut(std::string_view text, const TextStyle& style) {
    return std::make_unique<TextLayout>(*files_, text, style);
}

}  // namespace plimble
