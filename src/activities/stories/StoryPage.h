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

private:
    bool build() override;
    void begin() override;
    void stop() override;
    void startMusic() override;
    Ref<> addBackControl() override;

    bool chooseStory();
    void addBackground();
    void addObject(const StoryObject& record);
    void addHint(StoryPageObject& object);
    void act(std::size_t index);
    void addButtons();
    void leave();
    void goOn();

    StoryRecord story_;
    StoryPageRecord page_;
    int pageNumber_ = 1;
    bool userStory_ = false;
    bool narrated_ = false;
    bool leaving_ = false;
    File folder_;
    Ref<Group> bg_, interactive_, fg_;
    Ref<UiButton> back_, go_;
    std::vector<StoryPageObject> objects_;
    StoryReading reading_;
    std::unique_ptr<StoryExtension> extension_;
};

ActivityDescriptor storyPages();

}  // namespace plimble
