#pragma once

#include <nlohmann/json.hpp>

#include "content/raster/Drawing.h"
#include "content/sound/Sound.h"
#include "content/svg/Kit.h"

namespace plimble::content {

/// The highlight of the story page: each word of a line takes this long, and the next line starts this long after the
/// line's last word. A line's narration must be over by then.
constexpr Seconds kWordTime = 0.31;
constexpr Seconds kLinePause = 1.0;

/// The text size of the page when an item gives none, and what the page adds to every size on a phone or a computer.
constexpr double kDefaultTextSize = 24;
constexpr double kTextSizeAdded = 8;

/// A picture of a story: one frame, or equal frames of an animated sprite.
struct StoryPicture {
    std::string source;
    std::string id;
    std::string path;  ///< inside the pack's folder
    std::vector<Drawing> frames;
    int columns = 1;

    bool isSheet() const { return frames.size() > 1; }
    int rows() const { return (static_cast<int>(frames.size()) + columns - 1) / columns; }
    /// The pack's asset row for it.
    nlohmann::ordered_json row() const;
};

/// A sound that an object plays when it is tapped: said by the narrator, or an effect of content/sound/README.md.
struct StorySound {
    std::string source;
    std::string id;
    std::string said;
    std::string recipe;  ///< the layers of the effect, one to a line
    Decibels level = -20;
};

/// A page's text item: what it shows and what the narrator reads, line by line.
struct StoryText {
    std::string source;
    nlohmann::ordered_json item;  ///< all of its record but `v`
    std::vector<std::string> shown;
    std::vector<std::string> spoken;

    double size() const { return item.value("size", kDefaultTextSize) + kTextSizeAdded; }
};

struct StoryPage {
    std::string source;
    nlohmann::ordered_json record;  ///< all of it but `text`
    std::optional<StoryText> text;
};

/// A story pack as content/stories/<name>.xml describes it.
struct Story {
    std::string source;
    std::string name;
    std::string title;
    std::string author;
    std::string extension;  ///< the module that acts for its objects, if any
    bool hasTwins = false;
    double rate = 1;                 ///< of the narrator
    std::optional<double> textSize;  ///< of the text items that give none
    long long id = 0;
    std::vector<StoryPicture> pictures;
    std::vector<StorySound> sounds;
    std::vector<StoryPage> pages;

    std::string folder() const { return "packs/" + name + "/"; }
    const StoryPicture* picture(const std::string& id) const;

    /// Throws an Error that names the line of the source for whatever is missing, misspelt or out of range.
    static Story read(Kit& kit, const fs::path& file);

    /// The pack's levels.json, with each page's text as it is shown, lines joined by "#".
    nlohmann::ordered_json record(const std::vector<std::vector<std::string>>& texts) const;
};

/// The words of a line, split at white space.
std::vector<std::string> wordsOf(std::string_view line);

/// Whether a word is an invisible beat of the highlight.
inline bool isBeat(std::string_view word) { return word.find('$') != std::string_view::npos; }

}  // namespace plimble::content
