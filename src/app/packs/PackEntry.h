#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plimble {

enum class PackStatus {
    Preview = 1,  ///< Can be downloaded, and is not on the device.
    Updating,     ///< Is being downloaded, or its data could not be read.
    Available,
    UserRemoved,
    Unavailable,
};

/// The sections of the pack browsers. Their names also stand in saved files, string keys and sound ids.
namespace PackGroup {
inline constexpr const char* Puzzle = "Puzzle";
inline constexpr const char* Games = "Games";
inline constexpr const char* Story = "Story";
inline constexpr const char* Create = "Create";
inline constexpr const char* Language = "Language";
inline constexpr const char* Learn = "Learn";
inline constexpr const char* none = "none";
}  // namespace PackGroup

/// What the catalogue knows of a pack, whether or not it is on the device.
struct PackEntry {
    int version = 1;             ///< 0 for a pack that is not released yet.
    std::string displayName;     ///< In the language that the run started in.
    std::string pack_group;      ///< Its tab in the older browser.
    std::string pack_group_new;  ///< Its section in the main browser.
    int levels = 1;
    PackStatus status = PackStatus::Preview;
    bool isPreloadedPack = false;  ///< It ships with the app.
    std::optional<int> ord;        ///< Its place in a section.

    // Only for packs that are downloaded.
    std::optional<bool> hasLib2x;  ///< There is a separate archive of high-resolution images.
    std::optional<int> age;        ///< The youngest that it is meant for.
    std::optional<int> minBuild;
    std::optional<int> zipFiles;  ///< Its archive's parts, where it has several.
    // Only after a download in this run.
    std::optional<int> loadedZipFiles;
    std::optional<std::int64_t> sizeOnDisk;

    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("displayName", self.displayName);
        field("pack_group", self.pack_group);
        field("pack_group_new", self.pack_group_new);
        field("levels", self.levels);
        field("status", self.status, PackStatus::Preview, PackStatus::Unavailable);
        field("isPreloadedPack", self.isPreloadedPack);
        field("ord", self.ord);
        field("hasLib2x", self.hasLib2x);
        field("age", self.age);
        field("minBuild", self.minBuild);
        field("zipFiles", self.zipFiles);
        field("loadedZipFiles", self.loadedZipFiles);
        field("sizeOnDisk", self.sizeOnDisk);
    }
};

}  // namespace plimble
