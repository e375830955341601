/*
 * Shows one page of a story, lets its objects act when tapped and reads its text aloud.
 * `chooseStory()` picks the page from the child's `currStory` or from the current pack, and
 * `build()` stacks background, objects and foreground in three layers. `actOf()` turns each
 * object's record into a `StoryAct`, which `addObject()` ties to the taps that end in `act()`. The
 * app-wide `StorySound` remembers the sound started last, so that leaving this page or beginning
 * the next can fade it. `leaving_` lets one departure through between `begin()` and `stop()`.
 */
#include "activities/stories/StoryPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/stories/StorySelect.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/animation/ToyMoves.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kButtonInset = 5;
constexpr double kHintScale = 0.7;
constexpr double kHintSpeed = 20;  ///< Swings in 30 seconds: one each 1.5 seconds.
constexpr Millis kActTime = 2000ms;
constexpr Millis kBeforeReading = 600ms;
constexpr Millis kBeforeExtensionStart = 500ms;
constexpr Millis kBeforeNextPage = 1ms;
constexpr std::string_view kPlayAtStart = "PlayAtStart";
constexpr std::string_view kPlayOnTouch = "PlayOnTouch";
constexpr const char* kDefaultPhotoFolder = "bg/";
constexpr const char* kDefaultStickerFolder = "items/";

bool isMove(std::string_view name) { return std::ranges::find(consts::toyActions, name) != consts::toyActions.end(); }

/// The playroom moves a toy across, up or with a pop; a page has it make the nearest of its own moves.
std::string_view moveOfToy(ToyMove move) {
    switch (move) {
        case ToyMove::horizontal: return "bounceRight";
        case ToyMove::vertical: return "up";
        case ToyMove::pop: return "pop";
    }
    // Reached just for a value outside the three named moves.
    return "none";
}

/// A folder of the documents folder as a record names it, "items/", or the default for one that would lead out.
std::string folderIn(const std::optional<std::string>& folder, const char* fallback) {
    // The test for an empty name must come first, as the next line reads the last character.
    // "items" becomes "items/", while "items/" is kept as it is.
    if (!folder || folder->empty() || !staysInside(*folder)) return fallback;
    return folder->back() == '/' ? *folder : *folder + '/';
}

/// Fades the last story sound, unless its channel has gone on to another.
void fadeLastSound(App& app) {
    // The module belongs to the app and not to a page, so a page can fade a sound that the page
    // before it started.
    StorySound& last = app.module<StorySound>();
    if (last.channel >= 0 && last.sound && app.engine().audio().soundOn(last.channel) == last.sound)
        app.music().fadeSound(last.channel);
    // Forgets the sound, so that a second call does not ask for the same fade again.
    last = {};
}

}  // namespace

// A numeric id is one of the child's recordings: 7 with the extension ".m4a" gives "v7.m4a". Any
// other id is itself the file's name, with nothing added, and gives none when it is empty or not a
// plain name.
std::optional<std::string> storyPage::soundFileOf(const CreationId& sound, std::string_view voiceExt) {
    if (const auto recording = sound.number()) return "v" + std::to_string(*recording) + std::string{voiceExt};
    if (sound.text.empty() || !isPlainName(sound.text)) return std::nullopt;
    return sound.text;
}

// Checks the range before converting, because turning a double that does not fit into an integer
// is undefined. Not-a-number needs its own test, since it compares false with any limit. Fractions
// are cut off: 83.7 gives 83 ms.
std::optional<Millis> storyPage::spriteTime(std::optional<double> time) {
    if (!time || !std::isfinite(*time) || std::abs(*time) > std::numeric_limits<int>::max()) return std::nullopt;
    return Millis{static_cast<long>(*time)};
}

// `extensionActions` is set when the page has an extension, and then its names count in place of
// the usual moves, even if the list is empty. An effect whose name is not known is dropped. The
// cases are tried in order: an explicit action decides first, then a known effect, and last the
// toy that the object shows.
StoryAct storyPage::actOf(const StoryObject& object, std::string_view voiceExt,
                          std::optional<std::span<const std::string_view>> extensionActions) {
    StoryAct act;
    const auto known = [&](const std::string& name) {
        return extensionActions ? std::ranges::find(*extensionActions, name) != extensionActions->end() : isMove(name);
    };
    const std::optional<std::string> effect =
        object.actionEffect && known(*object.actionEffect) ? object.actionEffect : std::nullopt;
    if (object.sound) act.sound = soundFileOf(*object.sound, voiceExt);

    if (object.action == kPlayAtStart) {
        // The object is not made tappable, even if it has a sound. Without an extension its effect
        // is left out, and just its frames play at the start.
        act.playsAtStart = true;
        if (extensionActions) act.effect = effect;
    } else if (object.action == kPlayOnTouch) {
        act.effect = effect;
        // Holds even when the effect is unknown or absent: the object still takes taps, and can
        // play its frames or its sound.
        act.tappable = act.hinted = true;
    } else if (object.action) {
        // An action of another kind does nothing.
    } else if (effect) {
        act.effect = effect;
        act.tappable = act.hinted = true;
    } else if (object.index) {
        // The toy must match in both picture name and frame, as one picture name may serve several
        // toys by frame.
        const auto toy = std::ranges::find_if(consts::toys, [&](const Toy& entry) {
            return object.id.text == entry.imageName && *object.index == entry.imageIndex;
        });
        if (toy != consts::toys.end()) {
            act.effect = std::string{moveOfToy(toy->move)};
            // A toy reacts to taps but gets no ring to point it out, unlike the cases above.
            act.tappable = true;
            // The object's own recording wins over the toy's sound.
            if (!act.sound && toy->sound) {
                act.sound = toy->sound;
                // Tells `act()` to look for the sound among the app's own items and not in the
                // story's folder.
                act.isToySound = true;
            }
        }
    }
    // A recording is always heard when the object is tapped.
    if (act.sound && !act.playsAtStart) act.tappable = true;
    return act;
}

// Depends on the scene the story was opened from. `goOn()` hands that scene on from page to page,
// so the answer stays the same through the whole story.
bool StoryPage::inUserStoryContext() const {
    return params().fromScene == consts::StoryCreateSceneName || params().fromScene == consts::MyCreationsScreenName;
}

// A page index means a story of the child's own, which is narrated whatever the setting. Otherwise
// the level chosen for the character is the page number in the current pack, 1 if it is not a
// number. False means there is no such story or page.
bool StoryPage::chooseStory() {
    if (params().pageIndex) {
        const auto& story = app().state().currStory;
        if (!story) return false;
        // A copy, so the page does not depend on later changes to the shared story.
        story_ = *story;
        userStory_ = true;
        pageNumber_ = *params().pageIndex;
        folder_ = File::document(BgManager::getFilePath(app().consts().fileTypes.story, story_.id));
        narrated_ = true;
    } else {
        if (!decode(app().packManager().readPackFile(), story_)) return false;
        pageNumber_ = static_cast<int>(app().character().GetLevelID().number().value_or(1));
        folder_ = app().packManager().currentPackFolder();
        narrated_ = app().state().readToMe;
    }
    // Page numbers count from 1 and may come from outside the story, so they are checked before
    // being used as an index.
    if (pageNumber_ < 1 || pageNumber_ > std::ssize(story_.pages)) return false;
    page_ = story_.pages[static_cast<std::size_t>(pageNumber_ - 1)];
    return true;
}

bool StoryPage::build() {
    // Set before anything is built, because the background, the objects and the extension all
    // depend on it.
    editMode_ = params().isEditMode && params().pageIndex;
    if (!chooseStory()) return false;
    const auto readPictures = app().assetLoader().readAhead(packPictures());
    // The order of the layers is the order of drawing: background, objects, then foreground with
    // buttons and text.
    bg_ = addLayer("bg");
    addBackground();
    interactive_ = addLayer("interactive");
    fg_ = addLayer("fg");
    if (story_.story_ext && !editMode_) extension_ = storyExtension::make(app(), *story_.story_ext);
    // Has to happen before the first object is added, since `addObject()` hands each one to the
    // extension.
    if (extension_) extension_->init(*this, interactive_);
    for (const StoryObject& object : page_.objs) editMode_ ? addEditableObject(object) : addObject(object);

    const AppState& state = app().state();
    if (page_.fg) {
        if (const auto front = app().assetLoader().NewImage(fg_, *page_.fg)) {
            front->setAnchor({0.5, 1});
            // The front picture spans the full width and stands on the bottom edge of the content.
            // A picture 512 wide on a screen 1024 wide is scaled by 2.
            front->setScale(state.screenFullW / front->width());
            front->setPosition({state.center.x, state.maxContentY});
        }
    }
    // While editing there are no buttons, no reading and no hints; the page ends with its editable
    // texts.
    if (editMode_) {
        for (const StoryTextItem& item : page_.text) addEditableText(item);
        return true;
    }
    addButtons();
    for (const StoryTextItem& item : page_.text) {
        StoryBlock block = storyText::layOut(app(), fg_, item);
        placeOnPage(app(), block.group, item);
        block.card = utils::createBGForObj(block.group, fg_, {.stroke = true});
        // Blocks are added in the order of `page_.text`, which `begin()` relies on when it looks
        // up an item by its block's number.
        reading_.add(std::move(block));
    }
    return true;
}

// Pictures marked as custom are left out, because they belong to the child's documents and not to
// the pack.
std::vector<std::string> StoryPage::packPictures() const {
    std::vector<std::string> ids;
    if (page_.bg && !page_.isCustom.value_or(false)) ids.push_back(*page_.bg);
    for (const StoryObject& object : page_.objs) {
        if (!object.isCustom.value_or(false)) ids.push_back(object.id.text);
    }
    if (page_.fg) ids.push_back(*page_.fg);
    return ids;
}

void StoryPage::addBackground() {
    if (page_.bgColor) fillBackgroundColor(*page_.bgColor);
    if (page_.bg && !page_.bg->empty()) {
        // The record's mark alone is not enough: outside editing and the child's own stories the
        // name is looked up like any other picture.
        const bool custom = page_.isCustom.value_or(false) && (editMode_ || inUserStoryContext());
        if (showBackground(*page_.bg, custom, page_.customPath)) scaleBackground(page_.scaleOption.value_or(2));
    }
    // The colour and the picture keep covering a window that changes its shape.
    utils::nowAndOnResize(bg_, [this] {
        const AppState& state = app().state();
        if (bgColor_) {
            bgColor_->setSize({state.screenFullW, state.screenFullH});
            bgColor_->setPosition(state.center);
        }
        scaleBackground(bgOption_);
    });
}

// Can be called again to change the colour, as the rectangle is made once. Fewer than three
// components change nothing. It goes to the bottom of its layer so that the picture covers it.
void StoryPage::fillBackgroundColor(const StoryColor& rgb) {
    if (rgb.size() < 3) return;
    const AppState& state = app().state();
    if (!bgColor_) {
        bgColor_ = bg_->add<Rect>(Size{state.screenFullW, state.screenFullH}, kWhite);
        bgColor_->setPosition(state.center);
        bg_->insert(bgColor_, 0);
    }
    bgColor_->setColor(Color{rgb[0], rgb[1], rgb[2]});
}

// The new picture is loaded before the old one is removed, so a failed load keeps what was shown
// and returns false.
bool StoryPage::showBackground(const std::string& name, bool custom, const std::optional<std::string>& folder) {
    const auto image =
        app().assetLoader().NewImage(bg_, name,
                                     {.isCustom = custom,
                                      .customPath = custom ? folderIn(folder, kDefaultPhotoFolder) : std::string{},
                                      .mayBeMissing = custom});
    if (!image) return false;
    if (bgImage_) bgImage_->remove();
    bgImage_ = image;
    return true;
}

// On a screen of 1000 by 600 a picture of 500 by 400 needs 2 across and 1.5 down. Option 1
// stretches it by both, option 2 scales it by 2 and lets 200 of its 800 in height hang over, and
// other values keep its own size. The option is stored even without a picture, for later calls on
// resize.
void StoryPage::scaleBackground(int option) {
    bgOption_ = option;
    if (!bgImage_) return;
    const AppState& state = app().state();
    const double across = state.screenFullW / bgImage_->width(), down = state.screenFullH / bgImage_->height();
    switch (option) {
        case 1: bgImage_->setScale(across, down); break;
        case 2: bgImage_->setScale(std::max(across, down)); break;
        default: bgImage_->setScale(1); break;
    }
    bgImage_->setPosition(state.center);
}

// A record with a frame count becomes a sprite, whatever else it says; `sprite` is set in that
// case alone and refers to the same object as the result. The result is empty when the picture
// could not be made.
Ref<Image> StoryPage::makeObject(const StoryObject& record, Ref<Sprite>& sprite) {
    AssetLoader& assets = app().assetLoader();
    Ref<Image> view;
    if (record.numOfFrames) {
        sprite = assets.NewSprite(interactive_, record.id.text,
                                  {{.name = record.id.text,
                                    .start = record.startFrame.value_or(1),
                                    .count = *record.numOfFrames,
                                    .time = storyPage::spriteTime(record.time),
                                    .loops = record.loopCount.value_or(0),
                                    .backAndForth = record.loopDirection == "bounce"}});
        view = sprite;
    } else if (record.isCustom.value_or(false) && (editMode_ || inUserStoryContext())) {
        // A photo that has been deleted since is left out.
        view = assets.NewImage(
            interactive_, "i" + record.id.text + ".png",
            {.isCustom = true, .customPath = folderIn(record.customPath, kDefaultStickerFolder), .mayBeMissing = true});
    } else {
        view = assets.NewImage(interactive_, record.id.text, {.frame = record.index.value_or(1)});
    }
    if (!view) return {};
    placeOnPage(app(), view, record);
    if (record.alpha) view->setAlpha(*record.alpha);
    if (record.scale) view->setScale(*record.scale);
    return view;
}

void StoryPage::addObject(const StoryObject& record) {
    // Left unset without an extension, which makes `actOf()` accept the usual moves.
    std::optional<std::span<const std::string_view>> extensionActions;
    if (extension_) extensionActions = storyExtension::actionsOf(*story_.story_ext);
    StoryPageObject object{.act = storyPage::actOf(record, app().consts().fileTypes.voice.ext, extensionActions)};
    object.view = makeObject(record, object.sprite);
    // An object without a picture gets no entry at all, so the numbers in `objects_` follow what
    // is shown, not the page's record.
    if (!object.view) return;

    if (object.act.playsAtStart && object.sprite && object.sprite->frameCount() > 1) object.sprite->play();
    if (extension_) {
        extension_->addObject(object.view, record);
        if (object.act.playsAtStart && object.act.effect) {
            // Captures the view itself, because the local `object` is moved into the list before
            // the delay is over.
            after(kBeforeExtensionStart, [this, view = object.view] { extension_->performObjAction(view); });
        }
    }

    // The place that this object is about to take. The taps keep the number and not a reference,
    // since the list may move its entries as it grows.
    const std::size_t index = objects_.size();
    if (object.act.tappable) {
        object.view->onTap([this, index](const Tap&) {
            act(index);
            return true;
        });
    }
    if (object.act.hinted) addHint(object);
    objects_.push_back(std::move(object));
}

// Must run before the object joins `objects_`, as it takes the list's size for the object's
// number. The ring lies in the foreground above the object, so it passes its own taps to `act()`.
void StoryPage::addHint(StoryPageObject& object) {
    const auto hint = fg_->add();
    hint->setId("hint");
    app().assetLoader().NewImage(hint, "ring", {.isShipped = true});
    hint->setScale(kHintScale);
    // The object lives in another layer, so the centre of its bounds is converted into the
    // foreground's own coordinates.
    hint->setPosition(fg_->toLocal(object.view->bounds().center()));
    utils::rotateButton(hint, {.rotate = true, .speed = kHintSpeed, .scale = kHintScale});
    const std::size_t index = objects_.size();
    hint->onTap([this, index](const Tap&) {
        act(index);
        return true;
    });
    object.hint = hint;
}

// Runs for each tap on the object or its ring: frames, then movement, then sound, each just where
// the object has one.
void StoryPage::act(std::size_t index) {
    StoryPageObject& object = objects_[index];
    ++object.acted;
    if (object.sprite && object.sprite->frameCount() > 1) object.sprite->play();
    if (object.act.effect && extension_) {
        // The extension knows the action from the record it was given in `addObject()`, so no name
        // is passed.
        extension_->performObjAction(object.view);
    } else if (object.act.effect) {
        utils::moveObjectFromPosition(*this, object.view, *object.act.effect, {.time = kActTime});
    }
    if (object.hint) object.hint->remove();
    // The ring goes with the first tap. Clearing the reference keeps later taps from removing it
    // again.
    object.hint = {};
    if (object.act.sound) {
        const PlayedSound played =
            object.act.isToySound
                ? app().music().playEventSoundOnce(*object.act.sound, "items")
                : app().music().playEventSoundOnce(*object.act.sound, (folder_ / "sound").path, {.base = folder_.base});
        // Replaces the sound remembered before, so `fadeLastSound()` reaches the latest one.
        app().module<StorySound>() = {played.channel, played.sound};
    }
}

void StoryPage::addButtons() {
    back_ = utils::addBackButton(app(), fg_, [this] { leave(); });
    back_->setId("back");
    go_ = ui::newImageButton(app(), fg_, "go", [this] { goOn(); }, {.id = "go"});
    utils::nowAndOnResize(go_, [this] {
        const AppState& state = app().state();
        // Measured to the button's centre: with the content ending at 1000 and a button 80 wide, x
        // is 1000 - 5 - 40 = 955.
        go_->setPosition(
            {state.maxContentX - kButtonInset - go_->width() / 2, state.sceneY + kButtonInset + go_->height() / 2});
    });
}

// Avoids a second button when `addButtons()` has made one, and gives none while editing. The base
// class's control serves a page whose `build()` stopped before its buttons.
Ref<> StoryPage::addBackControl() {
    if (back_ || editMode_) return back_;
    return ActivityScene::addBackControl();
}

void StoryPage::startMusic() { app().music().stopGameBackground(); }

// Clears the guard that `stop()` or a departure set, so a page that is shown again can be left
// again. A page being edited is not read aloud.
void StoryPage::begin() {
    leaving_ = false;
    fadeLastSound(app());
    if (editMode_) return;
    after(kBeforeReading, [this] {
        reading_.start(*this, narrated_, [this](std::size_t block, std::size_t line) -> PlayedSound {
            const StoryTextItem& item = page_.text[block];
            std::optional<std::string> file;
            if (item.sound) {
                // One recording covers the whole block, so it starts with the first line and the
                // other lines get no sound of their own.
                if (line == 0) file = storyPage::soundFileOf(*item.sound, app().consts().fileTypes.voice.ext);
            } else {
                // Without a recording the file is named by page and line, both counted from 1:
                // line index 1 on page 3 gives "page3l2".
                file = "page" + std::to_string(pageNumber_) + "l" + std::to_string(line + 1);
            }
            if (!file) return {};
            const PlayedSound played = app().music().playEventSoundOnce(
                *file, (folder_ / "sound").path, {.base = folder_.base, .volume = app().state().VoiceVolume});
            // Narration is remembered in the same place as the sounds of taps, so that leaving the
            // page fades it too.
            app().module<StorySound>() = {played.channel, played.sound};
            return played;
        });
    });
}

// From here until the next `begin()`, the back and go buttons do nothing.
void StoryPage::stop() { leaving_ = true; }

void StoryPage::leave() {
    if (std::exchange(leaving_, true)) return;
    fadeLastSound(app());
    utils::showLoading(app(), fg_);
    // For the child's own story, edit mode makes the story maker read the story from its file
    // again instead of starting a new one.
    app().navigation().returnTo(params().fromScene, {.isEditMode = inUserStoryContext()});
}

void StoryPage::goOn() {
    if (leaving_) return;
    if (pageNumber_ >= pageCount()) {
        // Called while `leaving_` is still false, because `leave()` tests and sets the guard
        // itself and would otherwise return at once.
        leave();
        return;
    }
    leaving_ = true;
    fadeLastSound(app());
    const int next = pageNumber_ + 1;
    if (userStory_) {
        // The next page gets a scene name of its own, since both pages are the same kind of scene:
        // page 2 asks for "Level2".
        const std::string name =
            app().navigation().CreateNewScene(consts::StorySceneName, "Level" + std::to_string(next));
        after(kBeforeNextPage, [this, name, next] {
            // Passes on the scene the story was opened from and not this page, so that the last
            // page returns there.
            app().navigation().gotoScene(name, {.fromScene = params().fromScene, .pageIndex = next});
        });
    } else {
        // A story pack counts as one level in the catalogue, but each of its pages is a level of its own.
        app().character().SetLevel(next);
        app().navigation().StartGame(params().fromScene);
    }
}

ActivityDescriptor storyPages() {
    return describe<StoryPage>({.sceneName = consts::StorySceneName,
                                .packTypes = {"Story"},
                                .levelView = storyItemSelectView(),
                                .showcase = {{consts::StorySceneName, "fourBalloons", 1}}});
}

}  // namespace plimble
