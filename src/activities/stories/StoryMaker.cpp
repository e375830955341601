/*
 * Runs the screen on which a child puts together a story of their own, working throughout on the
 * shared `currStory`. Opening either reads the story from its file or makes a new one with its
 * folders, and a moment later the page cards and then the controls are built. Taps on cards and
 * buttons lead into `leaveFor()` or `goBack()`, which take the `leaving_` guard, save, set
 * `saved_` and change the scene after a short delay. When a save fails, `failedToSave()` lifts the
 * guard again and the screen stays. `exit()` saves just for a departure that went round those two.
 */
#include "activities/stories/StoryMaker.h"

#include <algorithm>

#include "activities/stories/StoryPage.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/FileTypes.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/TextField.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/MyCreationsItemSelectView.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Notices.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

// The wait between putting up the loading notice and building the cards, so that the notice can be
// drawn before the slower work begins.
constexpr Millis kBuildAfter = 50ms;
constexpr Millis kNewPageAfter = 10ms;
constexpr Millis kLeaveAfter = 1ms;
constexpr double kLoadingBelowCentre = 220;
constexpr double kStripAboveCentre = 30;
constexpr double kNewPageAboveBottom = 80;
constexpr double kNewPageBelowMessage = 20;
constexpr double kTitleBelowTop = 40;
constexpr double kTitleBoxMargin = 8;  ///< On each side of the field.
constexpr double kTitleBoxCorner = 12;
constexpr double kTickGap = 16;
constexpr double kTickScale = 0.5;
constexpr double kMessageWidth = 0.8;  ///< Of the screen's width.
constexpr double kHintWidth = 0.9;     ///< Of the card's.
constexpr Color kTitleBox{1, 1, 1, 0.6};
constexpr const char* kStoryBackground = "woodBG";

}  // namespace

void storyMaker::sayCannotSave(Engine& engine) {
    engine.alerts().show({"Can't save story", "The story could not be saved. Please try again."});
}

StoryRecord storyMaker::newStory(const CreationId& id, const FileTypes& types) {
    return {.id = id, .pack_name = BgManager::getFileName(types.story, id), .bg_image = kStoryBackground};
}

StoryPageRecord storyMaker::newPage(const CreationId& id) { return {.id = id, .bg = kStoryBackground}; }

// Goes through the objects first and the text items after them. An entry without a sound is
// skipped, and so is one for which `soundFileOf()` gives no file name. A recording used twice is
// listed twice.
std::vector<std::string> storyMaker::recordingsOf(const StoryPageRecord& page, std::string_view voiceExt) {
    std::vector<std::string> files;
    const auto add = [&](const std::optional<CreationId>& sound) {
        if (!sound) return;
        if (auto file = storyPage::soundFileOf(*sound, voiceExt)) files.push_back(*std::move(file));
    };
    for (const StoryObject& object : page.objs) add(object.sound);
    for (const StoryTextItem& item : page.text) add(item.sound);
    return files;
}

// Resets the guards first, then tries to open the story. Without a story no cards or controls are
// made, and `goBack()` leaves without saving because `opened_` is false.
void StoryCreatePage::create() {
    App& app = this->app();
    leaving_ = saved_ = false;
    utils::createBG(app, view());
    opened_ = openStory();
    if (!opened_) {
        // Whatever lies in the file stays there for a grown-up to rescue; the child goes back to choose again.
        after(kLeaveAfter, [this] { goBack(); });
        return;
    }
    utils::showLoading(app, view(), {.centred = true, .yOffset = kLoadingBelowCentre, .size = consts::titleFontSize});
    // The pages must come before the controls: `addControls()` looks at `emptyMessage_`, which
    // `showPages()` sets, to place the new-page button.
    after(kBuildAfter, [this] {
        showPages();
        addControls();
        engine().activityIndicator().hide();
    });
}

// In edit mode the id comes from the character's current level, and a file that cannot be read
// gives false with `currStory` untouched. Otherwise a new story is made, which always counts as
// opened.
bool StoryCreatePage::openStory() {
    App& app = this->app();
    Character& character = app.character();
    BgManager& documents = app.bgManager();
    if (params().isEditMode) {
        storyId_ = character.GetLevelID();
        auto story = documents.loadStoryLevelsFile(storyId_);
        if (!story) return false;
        app.state().currStory = std::make_shared<StoryRecord>(*std::move(story));
        return true;
    }

    const FileTypes& types = app.consts().fileTypes;
    storyId_ = character.CreateCustomID();
    app.state().currStory = std::make_shared<StoryRecord>(storyMaker::newStory(storyId_, types));
    const File folder = File::document(BgManager::getFilePath(types.story, storyId_));
    // The story's own folder has to exist before the three folders inside it are made.
    documents.createFolder(File::document(types.story.dir), BgManager::getFolderName(types.story, storyId_));
    for (const char* inside : {"sound", "items", "bg"}) documents.createFolder(folder, inside);
    // A failed first save is only told, not treated as a failure to open: the story lives on in
    // `currStory`, and the next way out tries to save it again.
    if (!save()) storyMaker::sayCannotSave(engine());
    const int position = character.AddCustomLevel(storyId_, MyCreationType::Story);
    character.SetLevel(position, MyCreationType::Story);
    return true;
}

// When opening failed, `currStory` was not set by this scene, so nothing may be saved from it
// here. When `saved_` is set, `goBack()` or `leaveFor()` has done the work already.
void StoryCreatePage::exit() {
    TextField::dismissKeyboard(engine());
    if (!opened_ || saved_) return;
    // Left by another way than the maker's own, such as the back key.
    if (!save()) storyMaker::sayCannotSave(engine());
}

// Returns whether the story reached its file; telling the child about a failure is left to the
// callers. It may add a page to `currStory`, so references into its pages must not be held across
// a call.
bool StoryCreatePage::save() {
    // A name still being typed counts.
    if (titleField_ && titleField_->focused()) titleField_->blur();
    StoryRecord& story = *app().state().currStory;
    // A story needs at least one page to be read, since the reading page refuses a page number
    // beyond the end of the list. The added page stays in the record even if writing the file then
    // fails.
    if (story.pages.empty()) story.pages.push_back(storyMaker::newPage(app().character().CreateCustomID()));
    return app().bgManager().saveStory();
}

// Empties the group and fills it anew from `currStory`, so it can be called again whenever the
// record and the cards may differ.
void StoryCreatePage::showPages() {
    App& app = this->app();
    const AppState& state = app.state();
    // Made again after a failed save, beneath the controls.
    if (!pages_) pages_ = view()->add();
    pages_->removeChildren();
    // The message went with the group's children. An empty reference here tells `addControls()`
    // that cards are shown instead.
    emptyMessage_ = {};
    const StoryRecord& story = *state.currStory;
    // A new story already has its first page from `save()`, and so has one that is shown again
    // after a failed save. This message is for a story read from its file without pages.
    if (story.pages.empty()) {
        emptyMessage_ = ui::newText(app, pages_, app.i10l().getString("createYourPageText"),
                                    {.size = consts::messageTitleFontSize,
                                     .color = consts::headerTextColor,
                                     .maxWidth = state.screenW * kMessageWidth,
                                     .wrap = true})
                            .at(state.center);
    } else {
        std::vector<GridItem> cards;
        for (const StoryPageRecord& page : story.pages) cards.push_back(pageCard(page));
        // The grid tells of a card by the page's id, which stays true while the cards close up behind a deleted one.
        myCreationsItemSelectView::create(
            app, std::move(cards),
            {.fileType = &app.consts().fileTypes.story,
             .parent = pages_,
             .x = state.sceneX,
             .y = state.center.y - kStripAboveCentre,
             .rows = 1,
             .onSelect =
                 [this](const std::string& page, int card) {
                     if (const auto position = positionOf(page, card)) readFrom(*position);
                 },
             .onEdit = [this](const std::string& page, int card) { editPage(page, card); },
             .onErase = [this](const std::string& page, int card) { deletePage(page, card); }});
    }
    if (state.loading) state.loading->remove();
}

// Shows the thumbnail kept in the story's folder under the page's id. A page without an id, or
// whose thumbnail cannot be loaded, gets a white card of the same size with a hint on it.
GridItem StoryCreatePage::pageCard(const StoryPageRecord& page) {
    App& app = this->app();
    const FileTypes& types = app.consts().fileTypes;
    const Size size{types.story.thumbWidth, types.story.thumbHeight};
    const CreationId id = page.id.value_or(CreationId{});
    Ref<> card;
    if (page.id) {
        card = app.assetLoader().NewImage(
            view(), BgManager::getFileName(types.storyThumb, id),
            {.isCustom = true, .customPath = BgManager::getFilePath(types.story, storyId_), .mayBeMissing = true});
    }
    if (!card) {
        const auto placeholder = view()->add();
        placeholder->add<Rect>(size, kWhite);
        ui::newText(app, placeholder, app.i10l().getString("Press the pencil icon to edit this page"),
                    {.size = consts::messageTextFontSize + 4,
                     .color = consts::headerTextColor,
                     .maxWidth = size.width * kHintWidth,
                     .maxHeight = size.height * kHintWidth,
                     .wrap = true,
                     .halo = true});  // the light letters would be lost on the white card without their rim
        card = placeholder;
    }
    return {.image = card, .id = id.text};
}

void StoryCreatePage::addControls() {
    App& app = this->app();
    const AppState& state = app.state();
    utils::addBackButton(app, view(), [this] { goBack(); });

    // With the message shown, this is the button's upper edge, 20 below the text; otherwise it is
    // the button's centre, 80 above the bottom of the content.
    const double newPageY = emptyMessage_ ? emptyMessage_->bounds().bottom + kNewPageBelowMessage
                                          : state.maxContentFullY - kNewPageAboveBottom;
    const auto newPage = ui::newTextButton(app, view(), "newPage", [this] { addPage(); },
                                           {.skin = consts::ButtonImageName, .over = consts::ButtonOverImageName});
    // Half the height turns the upper edge into a centre. With the message ending at 300 and a
    // button 60 high, the edge is at 320 and the centre at 350.
    newPage.at(state.center.x, newPageY + (emptyMessage_ ? newPage->height() / 2 : 0));

    // The title: a field on a translucent plate, with a tick to its right.
    const Consts& c = app.consts();
    const Size field{consts::inputFieldWidth * 5, c.inputFieldHeight * 2.8};
    // On Android the field sits 4 lower than its plate, which keeps its place.
    const double y = state.sceneY + kTitleBelowTop + (c.isAndroid ? 4 : 0);
    const auto plate =
        view()->add<RoundedRect>(Size{field.width + 2 * kTitleBoxMargin, field.height}, kTitleBoxCorner, kTitleBox);
    plate.at(state.center.x, state.sceneY + kTitleBelowTop);
    const std::optional<std::string> stored = app.character().GetStoryName(storyId_);
    // Submitting and ending the typing may both report the same text; `applyTitle()` can be
    // repeated with one title without harm.
    titleField_ = view()->add<TextField>(TextFieldOptions{
        .size = field,
        // A name that was kept, even an empty one, leaves no room for the invitation.
        .placeholder = stored ? std::string{} : app.i10l().getString("enterStoryTitle"),
        .fontSize = c.inputFontSize + 20,
        .textColor = consts::getColorDarkGrey(),
        .background = false,
        .onSubmit = [this] { applyTitle(titleField_->text()); },
        .onEnded = [this] { applyTitle(titleField_->text()); },
    });
    titleField_.at(state.center.x, y)->setId("storyTitle");
    const auto tick = ui::newRectImageButton(app, view(), "vsign",
                                             [this] {
                                                 titleField_->blur();
                                                 applyTitle(titleField_->text());
                                             },
                                             {.scale = kTickScale});
    // Counts from the middle of the plate: half the plate, the gap, then half the tick. For a
    // plate 400 wide and a tick 40 wide that is 200 + 16 + 20 = 236 to the right of the centre.
    tick.at(state.center.x + plate->width() / 2 + kTickGap + tick->width() / 2, state.sceneY + kTitleBelowTop);
    // Brings the name kept with the character into the field and into the story's record, so that
    // the next save writes it too.
    if (stored) applyTitle(*stored);
}

// Keeps the title the same in the record, the field, `title_` and the character's names. The
// story's file gets it with the next `save()`. The field is written just when its text differs, so
// text that came from the field is not set again. The string is moved in the last statement, as
// the earlier ones still need it.
void StoryCreatePage::applyTitle(std::string title) {
    App& app = this->app();
    app.state().currStory->pack_display_name = title;
    if (titleField_ && titleField_->text() != title) titleField_->setText(title);
    title_ = title;
    app.character().SetStoryName(storyId_, std::move(title));
}

// Gives the page's place counted from 1, or nothing when no page has the id. With pages a, b, c
// and b deleted, a card for c that still says 3 is beyond the two pages left, so the search by id
// finds c at 2. If pages 1 and 2 share an id, card 2 agrees with its own place and gives 2, where
// a search alone would give 1.
std::optional<int> StoryCreatePage::positionOf(const CreationId& page, int card) const {
    const auto& pages = app().state().currStory->pages;
    // The card's place is the page's while the two agree; an older story may hold two pages of one id.
    if (card >= 1 && card <= std::ssize(pages) && pages[static_cast<std::size_t>(card - 1)].id == page) return card;
    const auto found = std::ranges::find(pages, std::optional{page}, &StoryPageRecord::id);
    if (found == pages.end()) return std::nullopt;
    return static_cast<int>(found - pages.begin()) + 1;
}

// The page index makes the reading page take `currStory` instead of a pack's file, and `fromScene`
// brings the child back here afterwards.
void StoryCreatePage::readFrom(int position) {
    if (leaving_) return;
    leaveFor(app().navigation().CreateNewScene(consts::StorySceneName),
             {.fromScene = consts::StoryCreateSceneName, .pageIndex = position}, kLeaveAfter);
}

void StoryCreatePage::editPage(const CreationId& page, int card) {
    const auto position = positionOf(page, card);
    if (leaving_ || !position) return;
    // Checked before anything is saved or guarded, so that the screen stays usable after the
    // notice.
    if (!app().navigation().hasScene(consts::StoryPageEditSceneName)) {
        utils::notify(*this, {.title = app().i10l().getString("comingSoon")});
        return;
    }
    engine().activityIndicator().show();
    leaveFor(consts::StoryPageEditSceneName,
             {.fromScene = consts::StoryCreateSceneName, .pageIndex = *position, .isEditMode = true}, kLeaveAfter);
}

// Removes the page's thumbnail and recordings, then the page from `currStory`. The story's file
// follows with the next save.
void StoryCreatePage::deletePage(const CreationId& page, int card) {
    App& app = this->app();
    StoryRecord& story = *app.state().currStory;
    const auto position = positionOf(page, card);
    if (!position) return;
    const FileTypes& types = app.consts().fileTypes;
    // A reference into the list of pages, valid until the erase below. The recordings therefore
    // have to be gathered from it first.
    const StoryPageRecord& record = story.pages[static_cast<std::size_t>(*position - 1)];
    app.bgManager().removeFileFromPackByType(types.storyThumb, page, types.story, storyId_);
    const File sounds = File::document(BgManager::getFilePath(types.story, storyId_, "sound"));
    for (const std::string& file : storyMaker::recordingsOf(record, types.voice.ext))
        engine().storage().remove(sounds / file);
    // The position counts from 1 and iterators from 0: page 3 is at `begin() + 2`.
    story.pages.erase(story.pages.begin() + (*position - 1));
}

// The guard and the check for the editor both come before the page is added, so a second tap on
// the way out, or a tap without an editor, leaves no blank page behind.
void StoryCreatePage::addPage() {
    if (leaving_) return;
    App& app = this->app();
    if (!app.navigation().hasScene(consts::StoryPageEditSceneName)) {
        utils::notify(*this, {.title = app.i10l().getString("comingSoon")});
        return;
    }
    StoryRecord& story = *app.state().currStory;
    story.pages.push_back(storyMaker::newPage(app.character().CreateCustomID()));
    utils::showLoading(app, view());
    engine().activityIndicator().show();
    // The size is taken after the page was added and so is the new page's number: a story of two
    // pages opens the editor on page 3. If saving fails, the page stays and `showPages()` gives it
    // a card.
    leaveFor(consts::StoryPageEditSceneName, {.pageIndex = static_cast<int>(story.pages.size())}, kNewPageAfter);
}

// The first call wins; later taps do nothing until `failedToSave()` lifts the guard. A story that
// could not be opened is left without saving.
void StoryCreatePage::goBack() {
    if (std::exchange(leaving_, true)) return;
    if (opened_ && !save()) return failedToSave();
    saved_ = true;
    after(kLeaveAfter, [this] {
        Navigation& navigation = app().navigation();
        // Without the creations' page, the pack browser or the main screen.
        if (!navigation.gotoScene(consts::MyCreationsScreenName)) navigation.returnTo(navigation.backTargetFrom({}));
    });
}

// The scene's name and parameters are captured by value, because the change happens after this
// call has returned and the caller's own may be gone by then.
void StoryCreatePage::leaveFor(const std::string& scene, SceneParams params, Millis delay) {
    if (std::exchange(leaving_, true)) return;
    if (!save()) return failedToSave();
    saved_ = true;
    after(delay, [this, scene, params = std::move(params)] { app().navigation().gotoScene(scene, params); });
}

// `saved_` is still false here, so `exit()` will try once more if the child leaves by another way.
// The cards are made again because `addPage()` or `save()` may have added a page that has none
// yet.
void StoryCreatePage::failedToSave() {
    // The file keeps the story as it was last saved; the child stays with what is shown, and may try again.
    storyMaker::sayCannotSave(engine());
    engine().activityIndicator().hide();
    if (const auto& loading = app().state().loading) loading->remove();
    leaving_ = false;
    showPages();
}

}  // namespace plimble
