#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/board/maze/MazeRecord.h"
#include "engine/storage/File.h"

namespace plimble {

class Storage;
struct FileType;
struct FileTypes;
struct MazeLevelRef;

/// Where a picture of a maze comes from: a built-in one by its asset id, or a photo of the user's from a file.
struct MazePictureSource {
    std::string assetId;       ///< empty for a photo
    std::optional<File> file;  ///< a photo; absent for a built-in picture or a photo whose id is no plain name
    Size size;                 ///< as it is drawn

    /// The name that an alert gives when the picture cannot be found.
    std::string name() const { return file ? file->path : assetId; }
};

/// The three pictures of a maze, in the order in which they are made; absent where the record names none.
struct MazePictureSources {
    std::optional<MazePictureSource> bg, player, home;
};

/// One thumbnail of a maze pack's level page.
struct MazeThumbnail {
    int id = 0;  ///< the maze's number
    File file;
    Size size;
};

/// The maze level store: where maze files lie, and how they are read and written. It keeps no state, and makes no
/// display objects: it names the pictures, and the caller makes them.
namespace mazeFiles {

/// A pack's maze number `id` of a size lies in `packFolder`, "maze/<size folder>/maze<id>.json"; without a pack
/// folder it is the user's "maze/maze<id>.json" in the documents folder, whatever its size. Nothing for an id that
/// would name a file elsewhere.
std::optional<File> mazeFile(const std::string& id, const std::optional<File>& packFolder,
                             std::optional<SizeOption> size);

/// The file of a level of the maze game; a pack's mazes lie in the current pack's folder.
std::optional<File> mazeFile(const MazeLevelRef& level, const File& packFolder);

/// The decoded file, or an empty record when it is missing; nothing when it holds no maze.
std::optional<MazeRecord> loadMaze(const Storage& storage, const std::optional<File>& file);

/// Rewrites the user's maze file "maze/maze<name>.json" whole, or leaves the old one as it was and returns false: when
/// the record has no name, or its name would lead out of the folder, or the disk fails.
bool saveMaze(const Storage& storage, const MazeRecord& record);

/// The pictures of a record, as they are drawn at its size. In the pack "christmasmaze" a built-in picture's number
/// is moved on: a background by 7, a figure by 5 and a home by 3.
MazePictureSources mazePictures(const MazeRecord& record, const FileTypes& types, const std::string& packName,
                                Size screen);

/// The pack's thumbnails of one size (or, without one, of its "maze" folder), 1 to `count`.
std::vector<MazeThumbnail> thumbnails(const File& packFolder, const FileType& type, std::optional<SizeOption> size,
                                      int count, Size thumbSize);

}  // namespace mazeFiles

}  // namespace plimble
