#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/GObjectPtr.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the libraries' own names, to spare their headers
using FcConfig = struct _FcConfig;
using PangoContext = struct _PangoContext;
using PangoFontMap = struct _PangoFontMap;
using PangoLayout = struct _PangoLayout;
// NOLINTEND(bugprone-reserved-identifier)

namespace plimble {

/// The font files of one folder, as Pango sees them. A file is read when its font is first asked for, and the large
/// ones only when a text holds a character that its own font lacks. Owned by `Fonts`.
class FontFiles {
public:
    explicit FontFiles(std::string folder);
    ~FontFiles();

    void setLanguage(std::string_view language);
    /// A layout of valid UTF-8, with all the fonts at hand that it needs.
    GObjectPtr<PangoLayout> newLayout(std::string_view text, const std::string& font, double size);

private:
    struct Face {
        std::string family;
        int weight = 0;
    };

    /// The system font where the name has no readable file.
    Face faceNamed(const std::string& name);
    void load(const std::string& name);
    void loadAll();
    std::string familiesStartingWith(const std::string& first) const;
    GObjectPtr<PangoLayout> layoutWithLoadedFonts(std::string_view text, const Face& face, double size) const;

    std::map<std::string, std::string> unread_;  ///< Paths, by font name.
    std::map<std::string, Face> faces_;
    std::vector<std::string> families_;
    std::string language_ = "en";
    FcConfig* config_;
    GObjectPtr<PangoFontMap> fontMap_;
};

}  // namespace plimble
