/*
 * Runs the page on which a child plays, edits, erases and adds creations of one kind. The current
 * pack selects a row of a table, and that row steers the later steps: what is listed, how it is
 * drawn and which maker opens. Creating the scene only shows the loading text and schedules the
 * build, which collects the items, makes the grid or an invitation, and adds the buttons. The grid
 * reports back by id, and each action looks up the position afresh, because positions shift when
 * something is erased. One flag, shared by Back and New, lets only the first of them leave.
 */
#include "activities/create/hub/MyCreations.h"

#include <algorithm>

#include "activities/board/maze/MazeFiles.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/documents/StoryRecord.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/render/Textures.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/ActivityIndicator.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Notices.h"
#include "toolkit/Texts.h"
#include "toolkit/menus/OptionRows.h"

namespace plimble {
namespace {

using namespace consts;

// The first entry also serves packs that are not in the table, so the order matters. The number at
// the end of each entry is the grid's count of rows.
constexpr CreationKind kKinds[] = {
    {PaintPackName, MyCreationType::Puzzle, &FileTypes::puzzleThumb, "createYourPuzzleText", PaintScenePath, 2},
    {StoryCreatePackName, MyCreationType::Story, &FileTypes::storyThumb, "createYourStoryText", StoryCreateSceneName,
     1},
    {MazeCreatePackName, MyCreationType::Maze, &FileTypes::mazeThumb, "createYourMazeText", MazeCreateSceneName, 2},
};

constexpr Millis kBuildDelay = 50ms;
constexpr Millis kLeaveDelay = 10ms;
constexpr Millis kOpenDelay = 1ms;
constexpr double kLoadingDrop = 220;   ///< Below the centre.
constexpr double kGridRise = 30;       ///< Above the centre.
constexpr double kNewButtonRise = 80;  ///< Above the screen's bottom edge.
constexpr double kUnderInvitation = 20;
constexpr double kInvitationWidth = 0.8;  ///< Of the screen.
constexpr Vec2 kSliderOffset{24, 12};     ///< From the safe right edge, level with the back button.
constexpr double kActivitiesDrop = 24;    ///< Below the back button's centre.

// A story card: the card, and within 90 % of it the first page's picture and the title.
constexpr Size kCardSize{360, 320};
constexpr double kCardInner = 0.9;
constexpr double kCardPadding = 8;
constexpr double kPlaceholderRadius = 16;
constexpr Color kPlaceholderColor{1, 1, 1, 0.6};

// The largest size of the same proportions that fits the room; a small picture is enlarged too.
// 640 by 480 in a room of 324 by 288 takes the smaller factor, 0.50625, and becomes 324 by 243.
// Without a usable size there is nothing to divide by, so the whole room is taken.
Size fitted(Size natural, Size room) {
    if (natural.width <= 0 || natural.height <= 0) return room;
    const double scale = std::min(room.width / natural.width, room.height / natural.height);
    return natural * scale;
}

}  // namespace

// The reference leads into the constant table, which lasts as long as the program, so the scene
// can keep its address.
const CreationKind& creationKindOf(std::string_view pack) {
    const auto found = std::ranges::find(kKinds, pack, &CreationKind::pack);
    return found == std::end(kKinds) ? kKinds[0] : *found;
}

// Sets the kind, which is null until then; the build and all the actions read it, so none of them
// may run earlier.
void MyCreations::create() {
    App& app = this->app();
    leaving_ = false;
    backTarget_ = app.navigation().backTargetFrom(params().fromScene);
    // Whatever opened the hub, Play starts the pack whose creations it shows.
    kind_ = &creationKindOf(app.packManager().GetCurrentPackName());
    // The two differ when the current pack is not in the table and the first kind was taken
    // instead. The pack is then switched, so that the creations shown and the pack that starts
    // belong together.
    if (app.packManager().GetCurrentPackName() != kind_->pack) app.packManager().SetCurrentPackName(kind_->pack);
    utils::createBG(app, view());
    showLoadingText();
    // Building in a later call lets this one return with the loading text already in the view.
    after(kBuildDelay, [this] { build(); });
}

void MyCreations::exit() {
    // What was trashed is erased, even if the child leaves before it has vanished.
    if (grid_) grid_->finishErasing();
}

void MyCreations::onDeviceSizeChange() {
    // Once Back or New has begun, the change of scene is already scheduled, and a reload would
    // only build again a page that is being left.
    if (!leaving_) engine().scenes().reload();
}

void MyCreations::showLoadingText() {
    utils::showLoading(app(), view(), {.centred = true, .yOffset = kLoadingDrop, .size = titleFontSize});
}

void MyCreations::build() {
    App& app = this->app();
    const AppState& state = app.state();
    std::vector<GridItem> items = collectItems();
    if (kind_->type == MyCreationType::Maze) {
        auto& mazes = app.state().availableMazes;
        // The list is replaced and not extended, so that building the hub again does not enter the
        // mazes twice. This has to come before the items are moved into the grid.
        mazes.clear();
        for (const GridItem& item : items) mazes.push_back({.id = item.id, .isPreDefined = false});
    }

    Ref<> invitation;
    // Either the invitation or the grid is made. The buttons depend on which: New stands below the
    // invitation if there is one, and the puzzle controls need a grid.
    if (items.empty()) {
        invitation = ui::newText(app, view(), app.i10l().getString(kind_->invitationKey),
                                 {.size = messageTitleFontSize,
                                  .color = headerColor,
                                  .maxWidth = kInvitationWidth * state.screenW,
                                  .wrap = true})
                         .at(state.center);
    } else {
        // Makes a grid callback from one of the scene's actions. The index is dropped on purpose:
        // it goes stale as items vanish, while the id still names the same creation.
        const auto chosen = [this](void (MyCreations::*action)(const std::string&)) {
            return [this, action](const std::string& id, int /*index*/) { (this->*action)(id); };
        };
        grid_ = myCreationsItemSelectView::create(app, std::move(items),
                                                  {.fileType = &(app.consts().fileTypes.*kind_->thumbs),
                                                   .parent = view(),
                                                   .x = state.sceneX,
                                                   .y = state.center.y - kGridRise,
                                                   .rows = kind_->rows,
                                                   .onSelect = chosen(&MyCreations::play),
                                                   .onEdit = chosen(&MyCreations::edit),
                                                   .onErase = chosen(&MyCreations::erase)});
    }
    if (state.loading) state.loading->remove();
    // A spinner left by an opening that never came (the hub built again as the screen turned, or a maker that could
    // not open what was chosen and came back) would lie over the hub and take every tap.
    engine().activityIndicator().hide();
    addButtons(invitation);
}

std::vector<GridItem> MyCreations::collectItems() {
    App& app = this->app();
    const std::vector<CreationId>& listed = app.character().getCustomTypeLevels(kind_->type);
    std::vector<GridItem> items;
    items.reserve(listed.size());
    // A story is shown as a composed card with its title, so it does not take the plain thumbnails
    // that the other kinds use below.
    if (kind_->type == MyCreationType::Story) {
        for (const CreationId& id : listed) items.push_back(storyCard(id));
        return items;
    }
    // The list decides what is shown and in which order. Each picture is read once, by the name that its id gives.
    const FileType& type = app.consts().fileTypes.*kind_->thumbs;
    const std::string folder = BgManager::getFilePath(type);
    for (const CreationId& id : listed) {
        const Ref<> image = app.assetLoader().NewImage(view(), BgManager::getFileName(type, id),
                                                       {.isCustom = true, .customPath = folder, .mayBeMissing = true});
        // An image that is null or has no width is replaced by a plain shape, so that each listed
        // creation keeps an item that can be chosen or erased even when its thumbnail cannot be
        // shown.
        items.push_back(image && image->width() > 0 ? GridItem{image, id.text} : placeholder(id.text));
    }
    return items;
}

GridItem MyCreations::storyCard(const CreationId& id) {
    App& app = this->app();
    AssetLoader& assets = app.assetLoader();
    const Ref<Group> card = view()->add();
    assets.NewImageRect(card, "card", kCardSize);
    const Size inner = kCardSize * kCardInner;
    // Without a thumbnail the card still gets its title, and the story can be chosen as usual.
    if (const std::optional<Thumbnail> thumb = app.bgManager().getStoryThumb(id)) {
        const Size size = fitted(thumb->size, inner);
        if (const Ref<> picture =
                assets.NewImageRect(card, thumb->fileName, size, {.isCustom = true, .customPath = thumb->filePath})) {
            // Places are measured from the card's middle, with y growing downwards. The inner area
            // is 288 high, so a picture 243 high goes to 144 - 8 - 121.5 = 14.5, which leaves its
            // lower edge 8 units above the bottom of that area.
            picture->setY(inner.height / 2 - kCardPadding - size.height / 2);
            Mask mask = assets.loadMask(File::resource(controlsDir) / "introMask.png");
            // The check keeps the next division from having a zero width below the line. One
            // factor serves both directions, so the mask spans the inner width and keeps its
            // proportions.
            if (mask.texture && mask.texture->size().width > 0) {
                const double scale = inner.width / mask.texture->size().width;
                mask.scale = {scale, scale};
            }
            picture->setMask(std::move(mask));
        }
    }
    // A rim about the pale letters keeps them readable over any first page, a white one too.
    const Ref<Text> title = ui::newText(
        app, card, app.character().GetStoryName(id).value_or(""),
        {.size = messageTitleFontSize, .color = headerTextColor, .maxWidth = inner.width, .wrap = true, .halo = true});
    // The height is read from the finished text, since wrapping may give it several lines. Its
    // upper edge thus stays 8 units below the top of the inner area, however long the title is.
    title->setY(-inner.height / 2 + kCardPadding + title->height() / 2);
    return {card, id.text};
}

// Has the size set for the kind's thumbnails, so that it takes the same room in the grid as a real
// one.
GridItem MyCreations::placeholder(const std::string& id) const {
    const FileType& type = app().consts().fileTypes.*kind_->thumbs;
    return {view()->add<RoundedRect>(Size{type.thumbWidth, type.thumbHeight}, kPlaceholderRadius, kPlaceholderColor),
            id};
}

void MyCreations::addButtons(const Ref<>& invitation) {
    App& app = this->app();
    const AppState& state = app.state();
    // Made before the other controls, because the slider and the activities button take their
    // height on the page from it.
    backButton_ = utils::addBackButton(app, view(), [this] { goBack(); });
    const auto button = ui::newTextButton(app, view(), "newPuzzle", [this] { makeNew(); },
                                          {.skin = ButtonImageName, .over = ButtonOverImageName});
    // The button is placed by its centre, so half its height is added to the gap: below an
    // invitation that ends at 400, a button 80 high goes to 400 + 20 + 40 = 460. Above a grid the
    // place is fixed from the screen's bottom edge instead.
    const double y = invitation ? invitation->bounds().bottom + kUnderInvitation + button->height() / 2
                                : state.maxContentFullY - kNewButtonRise;
    button.at(state.center.x, y);
    button->setId("newCreation");
    // The controls that follow concern playing pictures, so they are left out for other kinds and
    // while there is no picture to play.
    if (kind_->type != MyCreationType::Puzzle || !grid_) return;
    // How a picture is played: the pieces it is cut into, and which activities take turns.
    utilsUI::createPuzzleSizeSlider(app, view()).at(Vec2{state.maxContentX, backButton_->y()} + kSliderOffset);
    utilsUI::createActivitiesButton(app, view(), MyCreationsScreenName)
        .at(state.center.x, backButton_->y() + kActivitiesDrop);
}

void MyCreations::goBack() {
    // The exchange sets the flag and gives its former value, so the first tap goes on and a
    // second, on Back or New, ends here before it can schedule another change of scene.
    if (std::exchange(leaving_, true)) return;
    showLoadingText();
    after(kLeaveDelay, [this] { app().navigation().returnTo(backTarget_); });
}

void MyCreations::makeNew() {
    // Checked before the flag is set: after the notice the child is still on the hub, and Back and
    // New must go on working.
    if (!app().navigation().hasScene(kind_->makerScene)) {
        utils::notify(*this, {.title = app().i10l().getString("comingSoon")});
        return;
    }
    if (std::exchange(leaving_, true)) return;
    showLoadingText();
    engine().activityIndicator().show();
    // Whatever maze was under way is dropped.
    if (kind_->type == MyCreationType::Maze)
        app().state().newMaze = std::make_shared<MazeRecord>(MazeRecord{.mode = "new"});
    after(kLeaveDelay, [this] { app().navigation().gotoScene(kind_->makerScene); });
}

std::optional<int> MyCreations::positionOf(const std::string& id) const {
    const std::vector<CreationId>& listed = app().character().getCustomTypeLevels(kind_->type);
    // Only the id is compared, against the profile's list as it is now and not as it was when the
    // grid was built.
    const auto found = std::ranges::find(listed, CreationId{id});
    if (found == listed.end()) return std::nullopt;
    // The distance counts from 0 and the custom levels from 1, so the first entry gives 1. This is
    // the number that the profile's calls for setting and removing a level are given.
    return static_cast<int>(found - listed.begin()) + 1;
}

void MyCreations::play(const std::string& id) {
    App& app = this->app();
    const std::optional<int> position = positionOf(id);
    // The creation may have left the list since its item was drawn; the tap then does nothing.
    if (!position) return;
    if (kind_->type == MyCreationType::Story) {
        // An unreadable story is not opened, so that nothing is saved over it; the child may choose another.
        std::optional<StoryRecord> story = app.bgManager().loadStoryLevelsFile(id);
        if (!story) {
            if (grid_) grid_->allowChoice();
            return;
        }
        // The profile is changed only after the story has been read, so a failed reading leaves
        // the level chosen before in place.
        app.character().SetZone({});
        app.character().SetLevel(*position, kind_->type);
        // The loaded story is put into the shared state before its scene is created and opened.
        app.state().currStory = std::make_shared<StoryRecord>(*std::move(story));
        const std::string scene = app.navigation().CreateNewScene(StorySceneName);
        // The scene's name is captured by value, because the local string is gone when the delay
        // ends.
        after(kOpenDelay, [this, scene] {
            this->app().navigation().gotoScene(scene, {.fromScene = MyCreationsScreenName, .pageIndex = 1});
        });
        return;
    }
    app.character().SetZone({});
    app.character().SetLevel(*position, kind_->type);
    // Puzzles and mazes start from the preloader's callback, by when the profile already holds the
    // chosen level.
    utils::startPreLoader(*this, view(), [this] { this->app().navigation().StartGame(MyCreationsScreenName); });
}

void MyCreations::edit(const std::string& id) {
    App& app = this->app();
    const std::optional<int> position = positionOf(id);
    if (!position) return;
    if (kind_->type == MyCreationType::Maze) {
        std::optional<MazeRecord> maze =
            mazeFiles::loadMaze(engine().storage(), mazeFiles::mazeFile(id, std::nullopt, std::nullopt));
        // A maze that cannot be loaded ends the edit here, before the shared record or the
        // profile's level is changed.
        if (!maze) return;
        maze->mode = "edit";
        // A record without a name takes the id it was opened by; a name that came from the file is
        // kept.
        if (!maze->name) maze->name = CreationId{id};
        app.state().newMaze = std::make_shared<MazeRecord>(*std::move(maze));
    }
    app.character().SetLevel(*position, kind_->type);
    if (!app.navigation().hasScene(kind_->makerScene)) {
        utils::notify(*this, {.title = app.i10l().getString("comingSoon")});
        return;
    }
    engine().activityIndicator().show();
    after(kOpenDelay, [this] { this->app().navigation().gotoScene(kind_->makerScene, {.isEditMode = true}); });
}

// Removes first what is stored under the id and then the entry in the profile's list, whose later
// positions move up by one.
void MyCreations::erase(const std::string& id) {
    App& app = this->app();
    const BgManager& files = app.bgManager();
    const FileTypes& types = app.consts().fileTypes;
    switch (kind_->type) {
        case MyCreationType::Puzzle:
            files.removeFile(types.puzzleThumb, id);
            files.removeFile(types.puzzle, id);
            files.removeFile(types.voice, id);
            break;
        case MyCreationType::Story:
            // The name is kept in the profile and not in the story's folder, so it has to be
            // cleared separately.
            app.character().SetStoryName(id, std::nullopt);
            files.removeFolder(types.story, id);
            break;
        case MyCreationType::Maze:
            files.removeFile(types.mazeThumb, id);
            files.removeFile(types.mazeFile, id);
            // Keeps the shared list of mazes, filled when the hub was built, in step with what is
            // left.
            std::erase_if(app.state().availableMazes, [&id](const MazeLevelRef& maze) { return maze.id == id; });
            break;
        // No kind in the table has this type, so the case is there only to make the switch
        // complete.
        case MyCreationType::Dots: break;
    }
    // By the id: the grid's places have moved on while the item vanished.
    const std::optional<int> position = positionOf(id);
    if (!position) return;
    Character& child = app.character();
    // Later creations move up by one. If position 2 is removed while 4 is chosen, that creation is
    // now at 3 and the chosen level is lowered to match; a chosen 1 stays as it is. The position
    // must therefore be looked up before the removal.
    child.RemoveCustomLevel(*position, kind_->type);
    // A creation chosen meanwhile stays the one that opens.
    if (child.IsCustomLevel() && child.currentGameCustomType() == kind_->type && child.GetLevelIndex() > *position)
        child.SetLevel(child.GetLevelIndex() - 1, kind_->type);
}

}  // namespace plimble
