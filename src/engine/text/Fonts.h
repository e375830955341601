#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Geometry.h"
#include "engine/text/TextStyle.h"

namespace plimble {

class FontFiles;
class TextLayout;
struct Charset;

/// The fonts that ship with the app, and no others, so that a text is the same on every computer. What one font lacks
/// is taken from the rest. Owned by the engine.
class Fonts {
public:
    /// Reads no file before a text needs it.
    explicit Fonts(std::string folder);
    ~Fonts();

    /// Chooses between the Japanese, Korean and Chinese forms of a character, for the texts made from now on.
    /// Takes "ja", "zh-TW", "zhTW" and the like.
    void setLanguage(std::string_view language);

    double lineHeight(const std::string& font, double size);
    /// The size that a `Text` would have.
    Size measure(std::string_view text, const TextStyle& style);
    /// The characters of a text that no font can show.
    std::string missingGlyphs(std::string_view text, const std::string& font = {});

    /// Makes a bitmap font known to `BitmapText`.
    void addCharset(const std::string& name, Charset charset);
    /// Null for an unknown name.
    std::shared_ptr<const Charset> charset(const std::string& name) const;

    std::unique_ptr<TextLayout> layOut(std::string_view text, const TextStyle& style);

private:
    std::unique_ptr<FontFiles> files_;
    std::map<std::string, std::shared_ptr<const Charset>> charsets_;
};

}  // namespace plimble
