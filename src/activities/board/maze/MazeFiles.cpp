/*
 * Turns maze ids, sizes and picture records into files and asset ids, and reads and writes the
 * maze records themselves. Ids that come from data are checked as plain names before they become
 * part of a file's path. Loading and saving take the path from `mazeFile`, so a change to its
 * layout moves both.
 */
#include "activities/board/maze/MazeFiles.h"

#include "app/AppState.h"
#include "app/consts/FileTypes.h"
#include "app/consts/Numbers.h"
#include "app/json/Fields.h"
#include "app/saves/UtilBase.h"
#include "engine/storage/Storage.h"

namespace plimble::mazeFiles {

namespace {

// These three spell the path of mazes already on disk; a change to one leaves them unfound.
constexpr const char* kMazeFolder = "maze";
constexpr const char* kMazePrefix = "maze";
constexpr const char* kMazeExtension = ".json";

/// How far the Christmas pack moves the numbers of its built-in pictures, so that it shows the winter ones.
struct PictureShift {
    int bg = 0, player = 0, home = 0;
};
constexpr const char* kChristmasPack = "christmasmaze";
constexpr PictureShift kChristmasShift{7, 5, 3};

// With shift 5, id "2" becomes the prefix and "7". An id that is no whole number stays as it is,
// as does any id when the shift is 0.
std::string numberedName(const std::string& prefix, const MazePicture& picture, int shift) {
    const std::string id = picture.idText();
    if (shift == 0) return prefix + id;
    const auto number = wholeNumberIn(id);
    return prefix + (number ? std::to_string(*number + shift) : id);
}

// A photo whose id is no plain name still yields a source, just without a file, so the caller can
// tell it from a record that names no picture.
std::optional<MazePictureSource> sourceOf(const std::optional<MazePicture>& named, const FileType& type, int shift,
                                          Size size) {
    if (!named) return std::nullopt;
    const MazePicture& picture = *named;
    if (picture.isPreDefined) return MazePictureSource{.assetId = numberedName(type.pre, picture, shift), .size = size};
    const std::string name = type.pre + picture.idText() + type.ext;
    MazePictureSource source{.size = size};
    if (isPlainName(name)) source.file = File::document(type.dir + "/" + name);
    return source;
}

}  // namespace

std::optional<File> mazeFile(const std::string& id, const std::optional<File>& packFolder,
                             std::optional<SizeOption> size) {
    const std::string name = kMazePrefix + id + kMazeExtension;
    if (id.empty() || !isPlainName(name)) return std::nullopt;
    File folder = packFolder ? *packFolder / kMazeFolder : File::document(kMazeFolder);
    // A size adds its folder with or without a pack folder, so a caller that wants the user's flat
    // folder must pass no size, as `saveMaze` does.
    if (size) folder = folder / mazeSizeFolder(*size);
    return folder / name;
}

std::optional<File> mazeFile(const MazeLevelRef& level, const File& packFolder) {
    return mazeFile(level.id, level.isPreDefined ? std::optional(packFolder) : std::nullopt, level.size);
}

std::optional<MazeRecord> loadMaze(const Storage& storage, const std::optional<File>& file) {
    // An absent path counts as a missing file and gives an empty record; an empty result is kept
    // for content that does not decode.
    if (!file || !storage.isFile(*file)) return MazeRecord{};
    MazeRecord record;
    if (!decode(readFileContent(storage, *file), record)) return std::nullopt;
    return record;
}

bool saveMaze(const Storage& storage, const MazeRecord& record) {
    const auto file = record.name ? mazeFile(record.name->text, std::nullopt, std::nullopt) : std::nullopt;
    // The steps run in order and stop at the first failure: without a usable name the disk is not
    // touched, and the folder must exist before the file is written.
    return file && storage.makeFolder(file->parent()) && saveFileContent(storage, encode(record), *file);
}

MazePictureSources mazePictures(const MazeRecord& record, const FileTypes& types, const std::string& packName,
                                Size screen) {
    const PictureShift shift = packName == kChristmasPack ? kChristmasShift : PictureShift{};
    // The figure is drawn at the grid size, a little less high than wide, while the home fills one
    // cell of the lattice, whose cell comes from the same table.
    const double figure = consts::gridSizes[record.size];
    const double home = consts::playerPhysicsSizes[record.size];
    return {.bg = sourceOf(record.bg, types.bg, shift.bg, screen),
            .player = sourceOf(record.player, types.mazePlayer, shift.player,
                               {figure, figure - consts::playerHeightDif[record.size]}),
            .home = sourceOf(record.home, types.mazeHome, shift.home, {home, home})};
}

std::vector<MazeThumbnail> thumbnails(const File& packFolder, const FileType& type, std::optional<SizeOption> size,
                                      int count, Size thumbSize) {
    File folder = packFolder / type.dir;
    if (size) folder = folder / mazeSizeFolder(*size);
    std::vector<MazeThumbnail> found;
    for (int i = 1; i <= count; ++i) {
        // A pack names them after the folder, not with the prefix of the user's thumbnails.
        found.push_back({.id = i, .file = folder / (type.dir + std::to_string(i) + type.ext), .size = thumbSize});
    }
    // The list is built from the count alone and the disk is not asked, so a listed file may be
    // absent.
    return found;
}

}  // namespace plimble::mazeFiles
