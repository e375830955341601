#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/documents/CreationId.h"
#include "app/json/Scalar.h"
#include "app/packs/AssetRecord.h"

namespace plimble {

// A story as its "levels.json" holds it. What a file leaves out stays absent, so that saving it changes nothing.

/// Red, green and blue, from 0 to 1.
using StoryColor = std::vector<double>;

/// Where something stands on a page.
struct StoryPlace {
    std::optional<Scalar> x, y;  ///< A number, or the name of an edge or of the centre.
    std::optional<double> xOff, yOff;
    std::optional<double> anchorX, anchorY;

    static void fields(auto& self, auto&& field) {
        field("x", self.x);
        field("y", self.y);
        field("xOff", self.xOff);
        field("yOff", self.yOff);
        field("anchorX", self.anchorX);
        field("anchorY", self.anchorY);
    }
};

/// A picture on a page.
struct StoryObject : StoryPlace {
    CreationId id;  ///< An asset's id, or a photo's.
    std::optional<int> index;
    std::optional<double> alpha, scale;
    std::optional<bool> isCustom;  ///< It is a photo, in `customPath`.
    std::optional<std::string> customPath;

    // Present where it is a sprite.
    std::optional<int> numOfFrames, startFrame, loopCount;
    std::optional<double> time;
    std::optional<std::string> loopDirection;

    // When it acts, and how.
    std::optional<std::string> action, actionEffect;
    std::optional<double> actionX, actionY;
    std::optional<CreationId> sound;  ///< A recording's id, or a file's name.

    static void fields(auto& self, auto&& field) {
        StoryPlace::fields(self, field);
        field("id", self.id);
        field("index", self.index);
        field("alpha", self.alpha);
        field("scale", self.scale);
        field("isCustom", self.isCustom);
        field("customPath", self.customPath);
        field("numOfFrames", self.numOfFrames);
        field("startFrame", self.startFrame);
        field("loopCount", self.loopCount);
        field("time", self.time);
        field("loopDirection", self.loopDirection);
        field("action", self.action);
        field("actionEffect", self.actionEffect);
        field("actionX", self.actionX);
        field("actionY", self.actionY);
        field("sound", self.sound);
    }
};

struct StoryTextItem : StoryPlace {
    std::string v;  ///< The text; "#" starts a new line.
    std::optional<double> size;
    std::optional<StoryColor> color;
    std::optional<CreationId> sound;  ///< The id of its recorded voice.

    static void fields(auto& self, auto&& field) {
        StoryPlace::fields(self, field);
        field("v", self.v);
        field("size", self.size);
        field("color", self.color);
        field("sound", self.sound);
    }
};

struct StoryPageRecord {
    std::optional<CreationId> id;  ///< Names its thumbnail.
    std::optional<std::string> bg, fg;
    std::optional<int> scaleOption;
    std::optional<bool> isCustom;  ///< `bg` is a photo, in `customPath`.
    std::optional<std::string> customPath;
    std::optional<StoryColor> bgColor;
    std::vector<StoryObject> objs;
    std::vector<StoryTextItem> text;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("bg", self.bg);
        field("fg", self.fg);
        field("scaleOption", self.scaleOption);
        field("isCustom", self.isCustom);
        field("customPath", self.customPath);
        field("bgColor", self.bgColor);
        field("objs", self.objs);
        field("text", self.text);
    }
};

struct StoryRecord {
    CreationId id;  ///< Names the folder of a user's story.
    int version = 1;
    std::string pack_name;
    std::string pack_display_name;
    std::string pack_type = "Story";
    std::string pack_subtype = "fixed";
    std::string scene_type = "standalone";
    bool isPreloadedPack = false;
    std::string author;
    std::optional<std::string> bg_image, title_image, story_ext;
    std::optional<CreationId> thumb;  ///< The page whose thumbnail stands for the story.
    std::vector<AssetRecord> assets;
    std::vector<SheetRecord> sheets;
    std::vector<StoryPageRecord> pages;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("version", self.version);
        field("pack_name", self.pack_name);
        field("pack_display_name", self.pack_display_name);
        field("pack_type", self.pack_type);
        field("pack_subtype", self.pack_subtype);
        field("scene_type", self.scene_type);
        field("isPreloadedPack", self.isPreloadedPack);
        field("author", self.author);
        field("bg_image", self.bg_image);
        field("title_image", self.title_image);
        field("story_ext", self.story_ext);
        field("thumb", self.thumb);
        field("assets", self.assets);
        field("sheets", self.sheets);
        field("pages", self.pages);
    }
};

}  // namespace plimble
