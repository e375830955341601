#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/consts/Enums.h"
#include "app/consts/FileTypes.h"
#include "app/documents/CreationId.h"
#include "engine/display/Geometry.h"
#include "engine/display/Ref.h"
#include "engine/motion/Time.h"
#include "engine/storage/File.h"

namespace plimble {

class App;
class Owner;
struct StoryRecord;

/// One picture that a picker can offer. The picker makes the image: a built-in one by its asset id at `size`, one of
/// the user's from `file` at its own size.
struct Thumbnail {
    std::string id;  ///< An asset id, or the id in the file's name.
    bool isPreDefined = false;
    bool isFromLibrary = false;
    Size size;
    std::string filePath;  ///< The folder in the documents folder, ending in "/".
    std::string fileName;

    File file() const { return File::document(filePath + fileName); }
};

/// A folder in the documents folder, such as that of one story.
struct FolderRef {
    const FileType* type = nullptr;  ///< Whose folder; by default that of the file which is to lie in it.
    std::optional<CreationId> id;    ///< The folder of this one creation inside it.
    std::string subFolder;
};

/// Knows where the user's creations lie in the documents folder, and saves, lists and removes them. A write or a
/// removal that fails is passed over in silence. The app owns it.
class BgManager {
public:
    /// Gets the photo as an image on the stage, or an empty handle when the user thought better of it.
    using PhotoListener = std::function<void(Ref<> photo)>;
    /// Told whether the picture reached its file; when it did not, the file holds what it held before.
    using SavedListener = std::function<void(bool saved)>;

    explicit BgManager(App& app) : app_(app) {}

    /// Makes the folders, and registers the pictures, stories and mazes in them as custom levels.
    void init();

    static std::string getFileName(const FileType& type, const CreationId& id) {
        return getFolderName(type, id) + type.ext;
    }
    static std::string getFolderName(const FileType& type, const CreationId& id) { return type.pre + id.text; }
    static std::string getFileNameNoExt(const FileType& type, const CreationId& id) { return getFolderName(type, id); }
    /// From the documents folder, ending in "/": "stories/s17/sound/".
    static std::string getFilePath(const FileType& type, const std::optional<CreationId>& folderId = {},
                                   const std::string& subFolder = {});

    void createFolder(const File& parent, const std::string& name) const;
    void removeFile(const FileType& type, const CreationId& id) const;
    void removeFolder(const FileType& type, const CreationId& id) const;
    void removeFileFromPackByType(const FileType& type, const CreationId& id, const FileType& folderType,
                                  const CreationId& folderId) const;
    void saveFileToPackByType(const Json& content, const FileType& type, const CreationId& id,
                              const FileType& folderType, const CreationId& folderId) const;
    Json loadFileFromPackByType(const FileType& type, const CreationId& id, const FileType& folderType,
                                const CreationId& folderId) const;

    /// The built-in pictures of a type, then those of the user's that can be read.
    std::vector<Thumbnail> getThumbnails(const FileType& type) const;
    /// The picture of a story's first page.
    std::optional<Thumbnail> getStoryThumb(const CreationId& storyId) const;

    /// False when the file could not be written, which then holds what it held before.
    bool saveStoryLevelsFile(const StoryRecord& story) const;
    std::optional<StoryRecord> loadStoryLevelsFile(const CreationId& storyId) const;
    /// Saves `currStory` of the shared state, less the assets that no page uses any more. False as above.
    bool saveStory() const;

    /// Scales `object` to the type's width, centres it on the screen and, a moment later, saves its picture.
    void savePhoto(Owner& owner, const FileType& type, const Ref<>& object, const CreationId& id,
                   const FolderRef& folder = {}, SavedListener onDone = {}) const;
    /// Without a camera or a library an alert says so, and the listener is not called.
    void takePhoto(Owner& owner, PhotoListener listener) const;
    /// With a `destination`, the photo is also copied there.
    void loadPhoto(Owner& owner, PhotoListener listener, std::optional<File> destination = {}) const;

private:
    void registerCreations(const FileType& type, MyCreationType kind) const;
    void addUserPictures(std::vector<Thumbnail>& thumbnails, const FileType& type, bool fromLibrary) const;
    /// Nothing for a file that is no picture.
    std::optional<Thumbnail> measured(Thumbnail picture) const;
    File storyFile(const CreationId& storyId) const;

    App& app_;
};

}  // namespace plimble
