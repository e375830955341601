/*
 * Turns a file type and a creation's id into a place in the documents folder, and does the
 * listing, loading, saving and removing there. A name is built from the type's prefix, the id and
 * the type's extension, and listing takes names apart again by the same rule. A story is a folder
 * of its own, with its record in a data file inside. init() prepares the folders and tells the
 * character about the creations already in them.
 */
#include "app/documents/BgManager.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/documents/StoryRecord.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "app/saves/Folders.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

/// A name less so many bytes at each end.
std::string trimmed(const std::string& name, std::size_t front, std::size_t back) {
    // The size test comes first because the subtraction is unsigned and would wrap around for a
    // short name. With 1 byte off the front and 4 off the back, "p17.jpg" gives "17", while a name
    // of 5 bytes or fewer gives an empty string.
    return name.size() > front + back ? name.substr(front, name.size() - front - back) : "";
}

// The folder's path already ends in "/", so the file name can simply be appended.
File fileInFolder(const FileType& type, const CreationId& id, const FileType& folderType, const CreationId& folderId) {
    return File::document(BgManager::getFilePath(folderType, folderId) + BgManager::getFileName(type, id));
}

/// The same, below the folder of the file's own type.
File nestedFile(const FileType& type, const CreationId& id, const FileType& folderType, const CreationId& folderId) {
    return File::document(BgManager::getFilePath(type) + fileInFolder(type, id, folderType, folderId).path);
}

constexpr std::string_view kDefaultStoryBackground = "woodBG";

// An asset counts as used when it is the page's background or any object on it. A page without a
// background compares unequal to every id, so the optional needs no test of its own.
bool uses(const StoryPageRecord& page, const std::string& assetId) {
    return page.bg == assetId || std::ranges::count(page.objs, CreationId{assetId}, &StoryObject::id) > 0;
}

}  // namespace

BgManager& App::bgManager() { return module<BgManager>(); }

void BgManager::init() {
    const Storage& storage = app_.engine().storage();
    // Asked once, before the loop: if the documents folder fails this check, no type's folder is
    // attempted.
    const bool usable = checkDocumentsFolder(app_.engine());
    FileTypes& types = app_.consts().fileTypes;
    for (FileType* type : types.all()) {
        const File folder = File::document(type->dir);
        // A type whose folder cannot be made gets the documents folder itself, so userDir is
        // filled in either way.
        type->userDir = storage.absolutePath(usable && storage.makeFolder(folder) ? folder : File::document());
    }
    // Registration reads the folders, so it follows the loop that makes them.
    registerCreations(types.puzzle, MyCreationType::Puzzle);
    registerCreations(types.story, MyCreationType::Story);
    registerCreations(types.mazeFile, MyCreationType::Maze);
}

std::string BgManager::getFilePath(const FileType& type, const std::optional<CreationId>& folderId,
                                   const std::string& subFolder) {
    std::string path;
    // Empty parts are skipped, so no double slash arises. A type with the folder "stories" and
    // nothing else gives "stories/", and three empty parts give an empty path.
    for (const std::string& name : {type.dir, folderId ? getFolderName(type, *folderId) : "", subFolder}) {
        if (!name.empty()) path += name + "/";
    }
    return path;
}

void BgManager::createFolder(const File& parent, const std::string& name) const {
    const Storage& storage = app_.engine().storage();
    // Without an existing parent nothing is made, so the caller has to create the outer folder
    // first.
    if (storage.isFolder(parent)) storage.makeFolder(parent / name);
}

void BgManager::removeFile(const FileType& type, const CreationId& id) const {
    app_.engine().storage().remove(File::document(type.dir) / getFileName(type, id));
}

void BgManager::removeFolder(const FileType& type, const CreationId& id) const {
    app_.engine().storage().remove(File::document(type.dir) / getFolderName(type, id));
}

void BgManager::removeFileFromPackByType(const FileType& type, const CreationId& id, const FileType& folderType,
                                         const CreationId& folderId) const {
    app_.engine().storage().remove(fileInFolder(type, id, folderType, folderId));
}

void BgManager::saveFileToPackByType(const Json& content, const FileType& type, const CreationId& id,
                                     const FileType& folderType, const CreationId& folderId) const {
    saveFileContent(app_.engine().storage(), content, nestedFile(type, id, folderType, folderId));
}

Json BgManager::loadFileFromPackByType(const FileType& type, const CreationId& id, const FileType& folderType,
                                       const CreationId& folderId) const {
    return readFileContent(app_.engine().storage(), nestedFile(type, id, folderType, folderId));
}

std::vector<Thumbnail> BgManager::getThumbnails(const FileType& type) const {
    std::vector<Thumbnail> thumbnails;
    // Built-in pictures are numbered from 1: a preDef of 3 gives the prefix followed by 1, 2 and
    // 3, and 0 gives none. Their ids include the prefix, whereas the id of a picture in the user's
    // folder has it cut off. Their size comes from the type, so nothing is loaded for them.
    for (int number = 1; number <= type.preDef; ++number) {
        thumbnails.push_back({.id = type.pre + std::to_string(number),
                              .isPreDefined = true,
                              .size = {type.thumbWidth, type.thumbHeight}});
    }
    addUserPictures(thumbnails, type, /*fromLibrary=*/false);
    if (app_.consts().isSimulator) addUserPictures(thumbnails, type, /*fromLibrary=*/true);
    return thumbnails;
}

// Goes through the story's record to learn which picture is its thumb, then looks for that file in
// the story's own folder. The result is empty when the record, its thumb or a loadable picture is
// lacking.
std::optional<Thumbnail> BgManager::getStoryThumb(const CreationId& storyId) const {
    const std::optional<StoryRecord> story = loadStoryLevelsFile(storyId);
    if (!story || !story->thumb) return std::nullopt;
    const FileTypes& types = app_.consts().fileTypes;
    return measured({.id = story->thumb->text,
                     .filePath = getFilePath(types.story, storyId),
                     .fileName = getFileName(types.storyThumb, *story->thumb)});
}

bool BgManager::saveStoryLevelsFile(const StoryRecord& story) const {
    return saveFileContent(app_.engine().storage(), encode(story), storyFile(story.id));
}

std::optional<StoryRecord> BgManager::loadStoryLevelsFile(const CreationId& storyId) const {
    auto story = decoded<std::optional<StoryRecord>>(readFileContent(app_.engine().storage(), storyFile(storyId)));
    if (story) story->id = storyId;  // so that it is saved where it was found
    return story;
}

// Works on the shared record itself, not on a copy. The new thumb, background and shorter asset
// list therefore stay in memory even when the write fails.
bool BgManager::saveStory() const {
    StoryRecord* story = app_.state().currStory.get();
    if (!story) return false;
    // front() needs at least one page; a story without pages keeps the thumb and background it
    // had.
    if (!story->pages.empty()) {
        story->thumb = story->pages.front().id;
        // A page coloured in place of a picture names none, and the story's own picture is then the standard one.
        story->bg_image = story->pages.front().bg.value_or(std::string{kDefaultStoryBackground});
    }
    // An asset stays if at least one page uses it. With no pages, none_of holds for each asset and
    // the list ends up empty.
    std::erase_if(story->assets, [story](const AssetRecord& asset) {
        return std::ranges::none_of(story->pages, [&](const StoryPageRecord& page) { return uses(page, asset.id); });
    });
    return saveStoryLevelsFile(*story);
}

// Only what this app would have made counts: its prefix, the second of its making, and its extension, a file or a
// story's folder. Mazes share their folder with their thumbnails, and anything else may lie about.
void BgManager::registerCreations(const FileType& type, MyCreationType kind) const {
    const Storage& storage = app_.engine().storage();
    const File folder = File::document(type.dir);
    const bool areFolders = kind == MyCreationType::Story;
    // A story's folder has no extension, and every name ends with the empty string, so the ending
    // test below then lets all names through.
    const std::string ending = areFolders ? "" : type.ext;
    for (const std::string& name : getDirFiles(storage, folder, {.withFolders = areFolders})) {
        // Listing with folders included may also bring files, so the kind of each entry is checked
        // here.
        if (storage.isFolder(folder / name) != areFolders) continue;
        if (!name.starts_with(type.pre) || !name.ends_with(ending)) continue;
        const std::string id = trimmed(name, type.pre.size(), ending.size());
        // The test for empty is needed because all_of is true for an empty string. With the prefix
        // "s", "s17" yields "17" and is registered, while "s17 copy" yields "17 copy" and is
        // skipped.
        if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) continue;
        app_.character().AddCustomLevel(id, kind);
    }
}

void BgManager::addUserPictures(std::vector<Thumbnail>& thumbnails, const FileType& type, bool fromLibrary) const {
    // Kept as each thumbnail's filePath, "library/" included, so that Thumbnail::file() leads back
    // to the same file.
    const std::string folder = (fromLibrary ? "library/" : "") + getFilePath(type);
    for (const std::string& name : getDirFiles(app_.engine().storage(), File::document(folder))) {
        if (!name.ends_with(type.ext)) continue;
        // A library picture loses only its extension, so its id keeps whatever the name began
        // with.
        const std::string id = trimmed(name, fromLibrary ? 0 : type.pre.size(), type.ext.size());
        if (auto picture = measured({.id = id, .isFromLibrary = fromLibrary, .filePath = folder, .fileName = name})) {
            thumbnails.push_back(*std::move(picture));
        }
    }
}

// Takes the thumbnail by value, fills in the size and hands it back. The size is known only by
// loading the picture, so listing a folder loads each candidate in it.
std::optional<Thumbnail> BgManager::measured(Thumbnail picture) const {
    const Engine& engine = app_.engine();
    const TextureRef texture = engine.textures().load(engine.storage().absolutePath(picture.file()));
    if (!texture) return std::nullopt;
    picture.size = texture->size();
    return picture;
}

// The file's name is the same for each story; the id is found only in the folder's name.
File BgManager::storyFile(const CreationId& storyId) const {
    return File::document(getFilePath(app_.consts().fileTypes.story, storyId) + PackManager::kDataFile);
}

}  // namespace plimble
