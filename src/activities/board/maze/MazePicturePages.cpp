/*
 * Lets the child pick one of the maze's three pictures from a grid, or add a photo of the same
 * kind and keep it. Both pages work on the shared maze record: its `TypeToShow` decides which kind
 * is listed and saved, and a choice is written to the matching slot before the return to the main
 * page. Leaving passes through a `leaving_` flag, a loading sign and a short delay, so that a
 * second tap cannot start a second change of scene.
 */
#include "activities/board/maze/MazePicturePages.h"

#include <algorithm>

#include "activities/board/maze/MazeMaker.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/FileTypes.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/MyCreationsItemSelectView.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

// The short waits let the touch handler that asked for the work return before a scene is changed,
// a file deleted or a photo saved.
constexpr Millis kLeaveAfter = 10ms;
constexpr Millis kDeleteAfter = 10ms;
constexpr Millis kSaveAfter = 10ms;
constexpr double kGridAbove = 30;    ///< The grid's centre, above the screen's.
constexpr double kButtonBelow = 70;  ///< From the grid's cells to "addPicture", clear of the page dots.
constexpr double kTitleY = 45;
constexpr double kPhotoButtonGap = 75;  ///< Of each of the photo page's two buttons, from the screen's centre.
constexpr double kIconScale = 0.65, kIconLeft = -150;

/// The picture as the grid shows it: a built-in one at the cell's size, a photo at its own, which the grid scales.
Ref<> thumbnailImage(App& app, const Ref<Group>& parent, const Thumbnail& item) {
    AssetLoader& assets = app.assetLoader();
    if (item.isPreDefined) return assets.NewImageRect(parent, item.id, item.size);
    return assets.NewImageRect(parent, item.fileName, item.size, {.isCustom = true, .customPath = item.filePath});
}

}  // namespace

void PictureSelectPage::create() {
    // The page is built again on a change of size; a flag still set from before would block every
    // way out through `leaveFor`.
    leaving_ = false;
    App& app = this->app();
    const AppState& state = app.state();
    const FileTypes& types = app.consts().fileTypes;
    MazeRecord& maze = newMaze(app);
    // Reached without the main page, as the toddler may, it offers backgrounds.
    if (!maze.TypeToShow) maze.TypeToShow = &types.bg;
    type_ = maze.TypeToShow;

    utils::createBG(app, view());
    // Kept beside the grid's own list, because the grid reports a bare id and `choose` and `erase`
    // look up the rest here.
    items_ = app.bgManager().getThumbnails(*type_);
    std::vector<GridItem> items;
    for (const Thumbnail& item : items_) {
        items.push_back({.image = thumbnailImage(app, view(), item), .id = item.id, .isPreDefined = item.isPreDefined});
    }
    const double y = state.center.y - kGridAbove;
    myCreationsItemSelectView::create(app, std::move(items),
                                      {.fileType = type_,
                                       .parent = view(),
                                       .x = state.sceneX,
                                       .y = y,
                                       .rows = 1,
                                       .onSelect = [this](const std::string& id, int) { choose(id); },
                                       .onErase = [this](const std::string& id, int) { erase(id); }});
    // Over the grid's swipe band, which spans the screen.
    utils::addBackButton(app, view(), [this] { leaveFor(consts::MazeCreateSceneName); });
    // The button's upper edge lies `kButtonBelow` under the cells: with thumbnails 100 high, the
    // sum is y + 50 + 70, and half a button more gives its centre.
    ui::newDefaultButton(app, view(), "addPicture", [this] {
        leaveFor(consts::AddPhotoScreenName);
    }).at(state.center.x, y + type_->thumbHeight / 2 + kButtonBelow + consts::buttonHeight / 2);
}

void PictureSelectPage::onDeviceSizeChange() {
    // Once a change of scene is waiting, a rebuild would clear `leaving_` and bring back a page
    // that is on its way out.
    if (!leaving_) engine().scenes().reload();
}

void PictureSelectPage::choose(const std::string& id) {
    const auto item = std::ranges::find(items_, id, &Thumbnail::id);
    if (item == items_.end()) return;
    // A built-in picture is known by its number alone, a photo by the id in its file's name.
    const MazePicture picture{.id = item->isPreDefined ? item->id.substr(type_->pre.size()) : item->id,
                              .isPreDefined = item->isPreDefined};
    const FileTypes& types = app().consts().fileTypes;
    // The kind is told by the address of its entry in the constants, so `type_` must point there
    // and not at a copy. The new picture carries no x or y, so replacing the slot also drops any
    // position it held.
    MazeRecord& maze = newMaze(app());
    (type_ == &types.bg ? maze.bg : type_ == &types.mazePlayer ? maze.player : maze.home) = picture;
    leaveFor(consts::MazeCreateSceneName);
}

void PictureSelectPage::erase(const std::string& id) {
    const auto item = std::ranges::find(items_, id, &Thumbnail::id);
    if (item == items_.end() || item->isPreDefined) return;
    // Dropped at once, ahead of the file, so that a tap in between finds nothing to choose. The id
    // is copied into the delayed call, as the reference may not last that long.
    items_.erase(item);
    after(kDeleteAfter, [this, id] { this->app().bgManager().removeFile(*type_, CreationId(id)); });
}

void PictureSelectPage::leaveFor(const char* scene) {
    // `exchange` returns the old value: the first call sees false and goes on, later ones see true
    // and stop. `scene` is kept as a bare pointer, so its text must outlive the delay, as a
    // constant does.
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    after(kLeaveAfter, [this, scene] { app().navigation().gotoScene(scene); });
}

void AddPhotoPage::create() {
    leaving_ = false;
    photo_ = {};
    // Emptied so that `showPhoto` makes new buttons for this build of the view.
    keep_ = another_ = {};
    App& app = this->app();
    const AppState& state = app.state();
    // `keep` dereferences the kind without a check, so it has to be set before a photo can arrive.
    if (!newMaze(app).TypeToShow) newMaze(app).TypeToShow = &app.consts().fileTypes.bg;

    utils::createBG(app, view());
    ui::newText(app, view(), app.i10l().getString("addPhotoPageTitle"), {.size = consts::titleFontSize})
        .at(state.center.x, state.sceneY + kTitleY);
    utils::addBackButton(app, view(), [this] {
        if (std::exchange(leaving_, true)) return;
        utils::showLoading(this->app(), view());
        after(kLeaveAfter, [this] { this->app().navigation().gotoScene(consts::PictureSelectScreenName); });
    });

    // It captures the locals of `create` by reference and so must not outlive it; the callbacks
    // handed to the buttons capture `this` alone.
    const auto source = [&](const char* key, const char* icon, int frame, Callback onRelease, double dy) {
        ui::newTextImageButton(
            app, view(), key, icon, std::move(onRelease),
            {.overlayFrame = frame, .overlayScale = kIconScale, .overlayOffset = kIconLeft, .size = 40})
            .at(state.center.x, state.center.y + dy)
            ->setId(key);
    };
    source(
        "takePhoto", "camera", 1, [this] { this->app().bgManager().takePhoto(*this, listener()); }, -kPhotoButtonGap);
    source(
        "loadPhoto", "file", 4, [this] { this->app().bgManager().loadPhoto(*this, listener()); }, kPhotoButtonGap);
}

BgManager::PhotoListener AddPhotoPage::listener() {
    return [this](const Ref<>& photo) { showPhoto(photo); };
}

void AddPhotoPage::showPhoto(const Ref<>& photo) {
    // A cancelled capture or pick brings nothing, and changes nothing.
    if (!photo || photo->width() <= 0 || photo->height() <= 0) return;
    const AppState& state = app().state();
    if (photo_) photo_->remove();
    photo_ = photo;
    view()->insert(photo_);
    // Each axis has its own scale, so the photo fills the screen even if that stretches it: 400 by
    // 800 on a screen of 800 by 1200 is scaled by 2 and 1.5.
    photo_->setScale(state.screenFullW / photo_->width(), state.screenFullH / photo_->height());
    photo_->setPosition(state.center);

    if (!keep_) {
        keep_ = ui::newDefaultButton(app(), view(), "keepPhoto", [this] { keep(); });
        another_ = ui::newDefaultButton(app(), view(), "takeAnother", [this] { takeAnother(); });
    }
    keep_.at(state.center.x, state.center.y + consts::buttonHeight);
    another_.at(state.center.x, state.center.y + 2.5 * consts::buttonHeight);
    // Inserted again after the photo, which would otherwise lie over buttons made for an earlier
    // one.
    view()->insert(keep_);
    view()->insert(another_);
    showChoice(true);
}

void AddPhotoPage::showChoice(bool shown) {
    // The two buttons are made together, so one test serves for both; before the first photo there
    // is nothing to show or hide.
    if (!keep_) return;
    keep_->setVisible(shown);
    another_->setVisible(shown);
}

void AddPhotoPage::keep() {
    if (!photo_) return;
    showChoice(false);
    // Each photo has an id of its own, so that a second one kept in the same second does not overwrite the first.
    const CreationId id = app().character().CreateCustomID();
    // The lambda holds its own handle, so the photo lasts until the save has ended. `photo_` is
    // emptied then if it is still the same photo, and a newer one stays.
    after(kSaveAfter, [this, id, photo = photo_] {
        App& app = this->app();
        app.bgManager().savePhoto(*this, *newMaze(app).TypeToShow, photo, id, {}, [this, photo](bool) {
            photo->remove();
            if (photo_ == photo) photo_ = {};
        });
    });
}

void AddPhotoPage::takeAnother() {
    showChoice(false);
    // The page lets go of the old photo before the camera opens, so a cancelled capture leaves the
    // two source buttons in view.
    if (photo_) std::exchange(photo_, {})->remove();
    app().bgManager().takePhoto(*this, listener());
}

}  // namespace plimble
