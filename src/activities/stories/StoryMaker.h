#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/TrackedScene.h"
#include "app/documents/StoryRecord.h"

namespace plimble {

class Engine;
class Text;
class TextField;
struct FileTypes;
struct GridItem;

namespace storyMaker {

/// A story that has just been begun, without pages: saving gives it its first.
StoryRecord newStory(const CreationId& id, const FileTypes& types);
/// A blank page on the wooden background, which the page editor fills.
StoryPageRecord newPage(const CreationId& id);
/// The recordings of a page's objects and text items, by their files' names in the story's "sound" folder.
std::vector<std::string> recordingsOf(const StoryPageRecord& page, std::string_view voiceExt);
/// The alert for a story whose file could not be written.
void sayCannotSave(Engine& engine);

}  // namespace storyMaker

/// The story maker: the child names a story of their own, sees its pages as a strip of cards, reads it from any page,
/// opens a page in the page editor, deletes a page or adds one. It works on the shared state's `currStory`, which it
/// makes or reads from the story's file when it opens, and saves the story whenever it is left.
class StoryCreatePage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    // For the tests.
    const std::string& title() const { return title_; }
    const Ref<TextField>& titleField() const { return titleField_; }

private:
    void create() override;
    void exit() override;

    bool openStory();
    void showPages();
    void addControls();
    GridItem pageCard(const StoryPageRecord& page);
    void applyTitle(std::string title);

    void readFrom(int position);
    /// A card tells of its page by the page's id and its own place.
    void editPage(const CreationId& page, int card);
    void deletePage(const CreationId& page, int card);
    void addPage();
    void goBack();
    /// Saves, and opens the scene; on a failed save the child stays, and is told.
    void leaveFor(const std::string& scene, SceneParams params, Millis delay);
    void failedToSave();
    /// What leaving does: the story, with a page at least, on file.
    bool save();
    std::optional<int> positionOf(const CreationId& page, int card) const;

    CreationId storyId_;
    std::string title_;
    bool opened_ = false;   ///< The story could be read or made; otherwise its file is left alone.
    bool saved_ = false;    ///< On the way out, the story is already on file.
    bool leaving_ = false;  ///< Guards the way out, and with it the new-page button.
    Ref<Group> pages_;      ///< The grid of the pages' cards, or the message of a story without pages.
    Ref<TextField> titleField_;
    Ref<Text> emptyMessage_;
};

}  // namespace plimble
