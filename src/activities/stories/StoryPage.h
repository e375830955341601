#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "activities/stories/StoryExtension.h"
#include "activities/stories/StoryText.h"
#include "app/documents/StoryRecord.h"
#include "engine/audio/Sound.h"
#include "engine/display/Sprite.h"
#include "engine/storage/File.h"
#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

class UiButton;

/// What a page object does when it acts.
struct StoryAct {
    std::optional<std::string> effect;  ///< A move of `consts::toyActions`, or an action of the story's extension.
    /// The file to play, in the story's "sound" folder or, for a toy of the playroom, in the app's "items" folder.
    std::optional<std::string> sound;
    bool isToySound = false;
    bool playsAtStart = false;  ///< Its sprite plays from the start, and a tap does nothing to it.
    bool tappable = false;
    bool hinted = false;  ///< A ring shows that a tap makes it act.
};

/// One object of the page as it is shown, with what a tap or the page's start makes it do.
struct StoryPageObject {
    Ref<Image> view;
    Ref<Sprite> sprite;  ///< The same as `view`, for an animated one.
    StoryAct act;
    Ref<Group> hint;  ///< The ring that shows that a tap makes it act; it goes with the first.
    int acted = 0;    ///< How many times it has acted.
};

/// The open edit handle of a page in edit mode: the element, a card behind it and a row of buttons above the card, in
/// a group of their own in the element's layer.
struct StoryEditHandle {
    Ref<Group> group;
    Ref<> inst, instBack;
    Ref<Group> buttons;
    Ref<Group> menu;  ///< An object's moves.
    bool isText = false;
    std::size_t index = 0;  ///< In the page's `objs` or `text`.
    CreationId recording;   ///< What a recording made while the handle is open is called.
};

/// A background picture that the page editor has chosen.
struct StoryBackground {
    std::string bg;         ///< As the page stores it.
    std::string imageName;  ///< The picture to show, where `useImageName` is set; otherwise `bg` is.
    int option = 1;         ///< How it fills the screen.
    std::optional<bool> isCustom;
    std::optional<std::string> customPath;
    bool useImageName = false;
};

/// The last story sound started, over all pages, so that the next page or the way out can fade it.
struct StorySound {
    int channel = -1;
    Sound sound;
};

namespace storyPage {

/// What a page object does, as its record and the toy catalogue say. A name or a file from a downloaded story that is
/// no move or leaves the story's folder is dropped. With an extension, the moves are its `extensionActions` instead.
StoryAct actOf(const StoryObject& object, std::string_view voiceExt,
               std::optional<std::span<const std::string_view>> extensionActions = std::nullopt);
/// The file that a recording's id or a sound's name stands for, in the story's "sound" folder; none for a name that
/// would leave it.
std::optional<std::string> soundFileOf(const CreationId& sound, std::string_view voiceExt);
/// A sprite's time as its record gives it, in milliseconds; nothing for one that no duration holds, which leaves the
/// sprite its own.
std::optional<Millis> spriteTime(std::optional<double> time);

}  // namespace storyPage

/// One page of a story, a scene of its own: a page of a story pack, whose number is the pack's level, or of the
/// user's story in the shared state's `currStory`, opened by `pageIndex`. It shows the page's background, objects,
/// foreground and texts, reads the texts aloud with each word lit in turn, and has its objects act when tapped. "go"
/// opens the next page, and the last page and "back" return to where the story was chosen.
///
/// Opened with `isEditMode` as well, it is the page editor's canvas: it neither reads nor leads anywhere, and a tap on
/// an object or a text opens its edit handle, with which the child moves, sizes, sets up, records and deletes it. The
/// changes go straight into the page of `currStory`, which the editor saves. Its state lies with the scene, so the
/// page that an editor opened last is the one that it changes.
class StoryPage : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    // For the tests.
    int pageNumber() const { return pageNumber_; }
    int pageCount() const { return static_cast<int>(story_.pages.size()); }
    const StoryPageRecord& page() const { return page_; }
    const std::vector<StoryPageObject>& objects() const { return objects_; }
    const std::vector<StoryBlock>& blocks() const { return reading_.blocks(); }
    const StoryReading& reading() const { return reading_; }
    bool narrated() const { return narrated_; }
    /// The story's own scripted actions, when it names them.
    StoryExtension* extension() const { return extension_.get(); }
    /// The user's story, as against a story pack.
    bool isUserStory() const { return userStory_; }
    /// Opened from the story maker or the creations hub.
    bool inUserStoryContext() const;
    /// The story's folder: "stories/s<id>/" or the pack's.
    const File& folder() const { return folder_; }
    const Ref<UiButton>& backButton() const { return back_; }
    const Ref<UiButton>& goButton() const { return go_; }

    // The page editor's operations, for a page in edit mode.
    bool isEditMode() const { return editMode_; }
    /// Closes the open edit handle, if any.
    void stopCurrObjEditing();
    /// Adds the object to the page and opens its handle.
    void updateObjFromPageEditor(StoryObject object);
    /// Adds the text to the page and opens its handle.
    void updateTextFromPageEditor(StoryTextItem item);
    /// The colour fills the screen in place of the picture, which the page no longer names.
    void updateBGColor(const StoryColor& color);
    void onChangeBGScaleOption(int option);
    /// The page names the new picture at once; the shown one is replaced only when the new one is found.
    void updateImageBGFromPageEditor(const StoryBackground& background);

    /// A modal overlay is shown over the page.
    bool overlayShowing() const { return overlayShowing_; }
    const std::optional<StoryEditHandle>& editHandle() const { return handle_; }
    /// In edit mode, the view of each object and text, in the page's order; empty for one whose picture is missing.
    const std::vector<Ref<>>& editedObjects() const { return editObjects_; }
    const std::vector<Ref<>>& editedTexts() const { return editTexts_; }
    const Ref<Image>& backgroundImage() const { return bgImage_; }
    const Ref<>& backgroundColor() const { return bgColor_; }

private:
    bool build() override;
    void begin() override;
    void stop() override;
    void startMusic() override;
    Ref<> addBackControl() override;
    void overlayBegan() override { overlayShowing_ = true; }
    void overlayEnded() override { overlayShowing_ = false; }

    bool chooseStory();
    /// The ids of the page's own pictures, which are read together before it is built.
    std::vector<std::string> packPictures() const;
    void addBackground();
    void fillBackgroundColor(const StoryColor& rgb);
    /// Replaces the picture shown; false, and the page looks as it did, when the picture cannot be found.
    bool showBackground(const std::string& name, bool custom, const std::optional<std::string>& folder);
    void scaleBackground(int option);
    Ref<Image> makeObject(const StoryObject& record, Ref<Sprite>& sprite);
    void addObject(const StoryObject& record);
    void addHint(StoryPageObject& object);
    void act(std::size_t index);
    void addButtons();
    void leave();
    void goOn();

    // Edit mode.
    /// The page of `currStory` that the page shows; null once it has gone.
    StoryPageRecord* editedPage() const;
    void addEditableObject(const StoryObject& record);
    void addEditableText(const StoryTextItem& item);
    Ref<> layOutText(const Ref<Group>& parent, const StoryTextItem& item);
    void wireEditing(const Ref<>& element, bool isText);
    void openHandle(const Ref<>& element, bool isText);
    void addObjectButtons(StoryEditHandle& handle);
    void addTextButtons(StoryEditHandle& handle);
    void addRecorder(StoryEditHandle& handle, const Ref<>& picture, double offset);
    void placeButtons(StoryEditHandle& handle);
    void rescaleObject(double step);
    void resizeText(double step);
    void chooseMove(int entry);
    void deleteElement();
    bool drag(const Ref<>& grabbed, const Touch& touch);
    StoryPlace* placeOf(const StoryEditHandle& handle) const;
    std::optional<CreationId>* soundOf(const StoryEditHandle& handle) const;

    StoryRecord story_;
    StoryPageRecord page_;
    int pageNumber_ = 1;
    bool userStory_ = false;
    bool narrated_ = false;
    bool leaving_ = false;
    bool editMode_ = false;
    bool overlayShowing_ = false;
    File folder_;
    Ref<Group> bg_, interactive_, fg_;
    Ref<UiButton> back_, go_;
    std::vector<StoryPageObject> objects_;
    StoryReading reading_;
    std::unique_ptr<StoryExtension> extension_;

    Ref<Image> bgImage_;
    int bgOption_ = 2;  ///< How the picture fills the screen.
    Ref<> bgColor_;
    std::vector<Ref<>> editObjects_, editTexts_;
    std::optional<StoryEditHandle> handle_;
    /// The touch that moves the open handle's element: where it began, and where the element then stood.
    struct Grip {
        Vec2 touchStart, placeStart;
    };
    std::optional<Grip> grip_;
};

ActivityDescriptor storyPages();

}  // namespace plimble
