/*
 * Runs the screen on which a child edits one page of the story in the shared state. The page
 * itself is a StoryPage in edit mode, hosted as an overlay and moved into the middle of three
 * layers, above the wood background and below the controls. Taps on pens, pictures and the text
 * tick become calls on that page, which `pageScene` looks up afresh for each action and which may
 * be null. The panels wait off screen and slide in one at a time, the pen tray coming along with
 * some of them. "done" captures the middle layer as the page's thumbnail, saves the story and only
 * then leaves.
 */
#include "activities/stories/StoryPageEditor.h"

#include <algorithm>
#include <cmath>

#include "activities/stories/StoryMaker.h"
#include "activities/stories/StoryPage.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Shapes.h"
#include "engine/motion/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/TextField.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/menus/OptionRows.h"

namespace plimble {
namespace {

// Shared by every slide and by the fades of the two corner buttons. `closeAll` depends on all its
// slides taking equally long, as it waits for just one of them.
constexpr Millis kSlide = 400ms;
constexpr Millis kPreviewDelay = 10ms;
constexpr Millis kBeforeLeaving = 1ms;
constexpr double kToolStep = 100, kToolScale = 0.7, kToolInset = 12, kToolHidden = 100;
constexpr double kPanelsRight = 50, kPanelGap = 10;
constexpr double kPensRight = 24, kPensHidden = 180, kPensShown = 20;
constexpr double kPensRoom = 128, kPenPitch = 89.6, kPenScale = 0.7, kTipRise = 32.2, kTipAlpha = 0.7;
constexpr double kBackgroundsFoot = 120;
constexpr double kPanelMargin = 12;
constexpr Color kBoard{0.23, 0.15, 0.09, 0.9};
constexpr double kFieldRoom = 400, kFieldHeights = 2.8, kFieldLarger = 20, kBoxWider = 16;
constexpr double kTextPanelHeight = 230;
// Where new texts and stickers are placed, in the coordinates that the page's records use.
constexpr Vec2 kDesignCentre{512, 371};
/// The backgrounds named by their asset ids; the numbered ones come with the file type.
constexpr std::array kNamedBackgrounds{"bg", "bgTrainBottom", "playground", "tableMapBG", "woodBG"};
constexpr std::array kSceneryStickers{"lizard1",    "cloud1",       "cloud2",       "cloud3",       "cloud4",
                                      "arcticsBG1", "arcticsBG2",   "arcticsBG3",   "desertBG1",    "desertBG2",
                                      "desertBG3",  "mountainsBG1", "mountainsBG2", "mountainsBG3", "plainsBG1",
                                      "plainsBG2",  "plainsBG3",    "forestBG1",    "forestBG2",    "forestBG3"};

// Drops the alpha, which a StoryColor made here has no place for.
StoryColor rgbOf(Color color) { return {color.r, color.g, color.b}; }

// Pens count from 1 while the table counts from 0. Numbers outside 1 to 16 are brought to the
// nearest end, so 0 gives the first colour and 20 the sixteenth.
Color penColor(int pen) { return consts::penColors.at(static_cast<std::size_t>(std::clamp(pen, 1, 16) - 1)); }

// The toys come first, then the frames of the two picture sheets, the facilities and the scenery.
// Balloon and tree frames count from 1. The frame given here is what `chooseSticker` writes into
// the object's `index`; scenery names give none and keep the default.
std::vector<LibraryPicture> stickerList() {
    std::vector<LibraryPicture> list;
    for (const Toy& toy : consts::toys) list.push_back({toy.imageName, toy.imageIndex});
    for (int frame = 1; frame <= 4; ++frame) list.push_back({"balloons", frame});
    for (int frame = 1; frame <= 6; ++frame) list.push_back({"trees", frame});
    for (const Facility& facility : consts::facilityLocs) list.push_back({facility.imageName, facility.imageIndex});
    for (const char* name : kSceneryStickers) list.push_back({name});
    return list;
}

/// A board behind a panel's controls keeps them readable over any page. It goes to the back of the panel.
void addBoard(const Ref<Group>& panel, Size size) {
    // The panel's origin is the middle of its top edge, so a board that is to cover it from y = 0
    // down to its height has its centre at half the height.
    const auto board = panel->add<RoundedRect>(size, 24.0, kBoard);
    board->setPosition({0, size.height / 2});
    panel->insert(board, 0);
}

}  // namespace

// An exact comparison with the resting place: a panel that is still on its way in or out counts as
// not open.
bool EditorPanel::isOpen() const { return (sideways ? group->x() : group->y()) == shown; }

// Null while no overlay is up, or when the overlay is some other scene or a page that is not in
// edit mode. Callers must test the result, and should ask again in later callbacks rather than
// keep the pointer.
StoryPage* StoryPageEditor::pageScene() const {
    auto* page = dynamic_cast<StoryPage*>(engine().scenes().overlay());
    return page && page->isEditMode() ? page : nullptr;
}

// Prepares the state and the three layers, back to front, but not the page, which `enter` asks
// for. The colour index kept in the app's state gives the text colour, so the pen last picked for
// text is in force again when the editor is next opened.
void StoryPageEditor::create() {
    App& app = this->app();
    AppState& state = app.state();
    app.random().reseed(engine().clock().unixTime());
    pageIndex_ = params().pageIndex.value_or(1);
    bgScaleOption_ = 1;
    state.currTextColor = penColor(state.storyEditorColorIndex);

    bgLayer_ = view()->add().with({.id = "bg"});
    utils::createBG(app, bgLayer_, {.image = "woodBG"});
    interactive_ = view()->add().with({.id = "interactive"});
    fg_ = view()->add().with({.id = "fg"});
    buildControls();
}

// Builds everything in the front layer, at first and again after a change of screen size. It must
// leave all panels at their hidden places, and it relies on the settings button being in its
// corner before `buildBackgroundPanel` reads its height.
void StoryPageEditor::buildControls() {
    App& app = this->app();
    // The settings and close buttons come first, for the panels to line up with, and then go in front of them.
    settingsButton_ = ui::newImageButton(app, fg_, "settings", [this] { openToolbar(); }, {.scale = kToolScale});
    settingsButton_->setId("openTools");
    utils::keepInBackCorner(app, settingsButton_);
    closeButton_ = ui::newImageButton(app, fg_, "erase", [this] { closeToolbar(); }, {.scale = kToolScale});
    closeButton_->setId("closeTools");
    utils::keepInBackCorner(app, closeButton_);
    closeButton_->setAlpha(0);
    buildToolbar();
    buildPens();
    buildBackgroundPanel();
    buildStickerPanel();
    buildTextPanel();
    settingsButton_->toFront();
    closeButton_->toFront();
}

// Places and sizes are worked out from the screen, so the controls are thrown away and built anew
// rather than moved. The layer with the page is left alone. Open panels come back closed; the
// typed text, the scale option and the toolbar's state are carried over.
void StoryPageEditor::onDeviceSizeChange() {
    App& app = this->app();
    bgLayer_->removeChildren();
    utils::createBG(app, bgLayer_, {.image = "woodBG"});
    const std::string typed = field_ ? field_->text() : std::string{};
    // Stops slides that are under way, whose targets belong to the old screen size, before their
    // groups are removed.
    for (const Ref<>& child : fg_->children()) child->cancelAll();
    fg_->removeChildren();
    // These would otherwise still refer to controls that have been taken off the screen;
    // `buildControls` fills them again.
    pens_.clear();
    preview_ = nullptr;
    field_ = nullptr;
    buildControls();
    if (!typed.empty()) {
        field_->setText(typed);
        showPreview(typed);
    }
    // Put in place at once, without a slide. The alphas must match `toolsOut_`, as `openToolbar`
    // decides by the settings button's alpha whether it has anything to do.
    if (toolsOut_) {
        toolbar_.group->setX(toolbar_.shown);
        settingsButton_->setAlpha(0);
        closeButton_->setAlpha(1);
    }
}

void StoryPageEditor::enter() {
    App& app = this->app();
    engine().activityIndicator().hide();
    app.particleEffect().Begin();
    app.state().runMode = true;
    app.state().pause = false;
    openToolbar();
    hostPage();
}

void StoryPageEditor::exit() {
    app().particleEffect().End();
    app().state().runMode = false;
}

// The scene's name is made from the page's number, but the page is told by `pageIndex` which one
// to show, and by `isEditMode` to act as a canvas. Without the latter `pageScene` would never find
// it and the tools would change nothing.
void StoryPageEditor::hostPage() {
    Navigation& navigation = app().navigation();
    const std::string page = navigation.CreateNewScene(consts::StorySceneName, "Level" + std::to_string(pageIndex_));
    navigation.showOverlay(page, {}, {.fromScene = name(), .pageIndex = pageIndex_, .isEditMode = true});
}

void StoryPageEditor::overlayBegan() {
    overlayShowing_ = true;
    // Under the controls, and in what "done" captures.
    if (StoryPage* page = pageScene()) interactive_->insert(page->view());
}

// The page's view is not touched here; only the flag changes.
void StoryPageEditor::overlayEnded() { overlayShowing_ = false; }

// The toolbar and the panels.

void StoryPageEditor::buildToolbar() {
    App& app = this->app();
    const AppState& state = app.state();
    const auto bar = fg_->add().with({.id = "toolbar"});
    const std::array<Ref<UiButton>, 4> tools{
        ui::newRectImageButton(app, bar, "vsign", [this] { done(); },
                               {.scale = kToolScale, .overlayScale = 0.7, .id = "done"}),
        ui::newRectImageButton(app, bar, "bgIcon", [this] { toggleBackgrounds(); },
                               {.scale = kToolScale, .overlayScale = 0.6, .id = "backgrounds"}),
        ui::newTextButton(app, bar, "T", [this] { toggleText(); },
                          {.skin = "rectButton",
                           .over = "rectButton",
                           .scale = kToolScale,
                           .size = consts::buttonFontSize * 2,
                           .id = "text"}),
        ui::newRectImageButton(app, bar, "stickersIcon", [this] { toggleStickers(); },
                               {.scale = kToolScale, .overlayScale = 0.7, .id = "stickers"}),
    };
    // Spreads the tools evenly about the bar's own origin: four of them stand at -150, -50, 50 and
    // 150. The bar is then centred on the screen's height.
    double y = -kToolStep * (tools.size() - 1) / 2;
    for (const Ref<UiButton>& tool : tools) {
        tool->setPosition({tool->width() / 2, y});
        y += kToolStep;
    }
    // The only panel that moves sideways. Its two places are therefore x values, while those of
    // the others are y values.
    toolbar_ = {bar, true, state.sceneOriginX - kToolHidden, state.sceneX + kToolInset};
    bar->setPosition({toolbar_.hidden, state.center.y});
}

// Makes an empty panel above the screen and fills in `panel` with its two resting places. With a
// height of 230 and no `atTopEdge`, it hides 240 above the scene's top and comes to rest 10 below
// it. Contents are laid out around x = 0 and downwards from y = 0.
Ref<Group> StoryPageEditor::addPanel(const std::string& id, double height, bool atTopEdge, EditorPanel& panel) {
    const AppState& state = app().state();
    const auto group = fg_->add();
    group->setId(id);
    panel = {group, false, state.sceneOriginY - kPanelGap - height, state.sceneOriginY + (atTopEdge ? 0 : kPanelGap)};
    group->setPosition({state.center.x + kPanelsRight, panel.hidden});
    return group;
}

void StoryPageEditor::buildBackgroundPanel() {
    App& app = this->app();
    const AppState& state = app.state();
    const double height = state.screenH - kBackgroundsFoot + kPanelMargin;
    // `addPanel` sets `bgPanel_`, whose `shown` the next step needs, so it has to run first.
    const auto panel = addPanel("backgroundPanel", height, false, bgPanel_);
    // The control stands level with the settings button once the panel is down.
    const double controlY = settingsButton_->y() - bgPanel_.shown;
    // The strip above the list is twice as high as the control's centre is deep, which puts the
    // control in its middle: with the centre at 45, the list begins at 90.
    const double top = 2 * controlY;
    std::vector<LibraryPicture> named;
    for (const char* name : kNamedBackgrounds) named.push_back({name});
    backgrounds_ =
        panel->add<LibraryItemView>(LibraryOptions{.type = &app.consts().fileTypes.bg,
                                                   .list = std::move(named),
                                                   .onSelect = [this](LibraryCell& cell) { chooseBackground(cell); },
                                                   .owner = this,
                                                   .top = top,
                                                   .bottom = kBackgroundsFoot});
    // The board can be sized only once the list exists, since the list decides its columns. Three
    // columns of items 100 wide give 3 * 140 + 24 = 444.
    addBoard(panel, {backgrounds_->columns() * (backgrounds_->itemSize().width + 40) + 2 * kPanelMargin, height});
    utilsUI::createGenericSegmentControl(app, panel,
                                         {.labelKey = "storyPageEditBGLabel",
                                          .segmentsKey = "storyPageEditBGOptions",
                                          .defaultSegment = bgScaleOption_,
                                          .onChange = [this](int option) { setScaleOption(option); },
                                          .onDarkBoard = true})
        ->setPosition({0, controlY});
}

void StoryPageEditor::buildStickerPanel() {
    App& app = this->app();
    const double height = app.state().screenH;
    const auto panel = addPanel("stickerPanel", height, true, stickerPanel_);
    stickers_ =
        panel->add<LibraryItemView>(LibraryOptions{.type = &app.consts().fileTypes.item,
                                                   .list = stickerList(),
                                                   .onSelect = [this](LibraryCell& cell) { chooseSticker(cell); },
                                                   .owner = this});
    addBoard(panel, {stickers_->columns() * (stickers_->itemSize().width + 40) + 2 * kPanelMargin, height});
}

void StoryPageEditor::buildTextPanel() {
    App& app = this->app();
    const AppState& state = app.state();
    const Consts& deployment = app.consts();
    const auto panel = addPanel("textPanel", kTextPanelHeight, false, textPanel_);
    const Size field{state.screenW - kFieldRoom, deployment.inputFieldHeight * kFieldHeights};
    const auto tick =
        ui::newRectImageButton(app, panel, "vsign", [this] { addText(); }, {.scale = 0.5, .id = "addText"});
    // The box, a gap and the tick form one row centred on the panel. With a field 624 wide and a
    // tick 60 wide the row is 640 + 12 + 60 = 712, running from -356 to 356.
    const double rowWidth = field.width + kBoxWider + kPanelMargin + tick->width();
    addBoard(panel, {rowWidth + 4 * kPanelMargin, kTextPanelHeight});

    const double boxLeft = -rowWidth / 2, rowY = kPanelMargin * 2 + field.height / 2;
    const auto box = panel->add<RoundedRect>(Size{field.width + kBoxWider, field.height}, 12.0, Color{1, 1, 1, 0.8});
    box->setPosition({boxLeft + box->width() / 2, rowY});
    field_ = panel->add<TextField>(
        TextFieldOptions{.size = field,
                         .fontSize = deployment.inputFontSize + kFieldLarger - (deployment.isAndroid ? 4 : 0),
                         .textColor = consts::getColorDarkGrey(),
                         .background = false,
                         .onChange = [this](const std::string&) {
                             // The preview follows a moment after the change and reads the field
                             // at that time, so it shows the latest text. It goes through the
                             // members, not captured references, because a change of screen size
                             // replaces both controls.
                             after(kPreviewDelay, [this] {
                                 if (preview_ && field_) showPreview(field_->text());
                             });
                         }});
    field_->setId("textField");
    field_->setPosition(box->position());
    // Taking off the panel's x turns the box's right edge into the panel's own coordinates, in
    // which the tick is placed.
    tick->setPosition({box->bounds().right - panel->x() + kPanelMargin + tick->width() / 2, rowY});
    tick->toFront();

    // Halfway between the foot of the field and the foot of the panel. If the field ends at 80,
    // the preview stands at (80 + 230) / 2 = 155.
    previewY_ = (rowY + field.height / 2 + kTextPanelHeight) / 2;
    showPreview("");
}

/// Made anew, as its size and colour may have changed.
void StoryPageEditor::showPreview(std::string text) {
    // The text is taken by value because `pickPen` passes the text of the very preview that is
    // removed here. Colour and size come from the same state that `addText` reads, so the preview
    // matches the item that will be added.
    const AppState& state = app().state();
    if (preview_) preview_->remove();
    preview_ = textPanel_.group->add<Text>(std::move(text),
                                           TextStyle{.font = app().consts().fontName,
                                                     .size = state.storyEditorTextSize,
                                                     .color = state.currTextColor.value_or(consts::penColors[0]),
                                                     .embossed = true});
    preview_->setId("preview");
    preview_->setPosition({0, previewY_});
}

void StoryPageEditor::buildPens() {
    App& app = this->app();
    const AppState& state = app.state();
    // As many as fit across the screen, and never more than the table holds.
    const int count = std::min(static_cast<int>(std::floor((state.screenW - kPensRoom) / kPenPitch)),
                               static_cast<int>(consts::penColors.size()));
    const auto tray = fg_->add().with({.id = "penTray"});
    // Bodies and tips lie in two groups so that every tip is drawn above every body, also where
    // neighbours overlap. Only the tips take taps.
    const auto bodies = tray->add();
    const auto tips = tray->add();
    for (int pen = 1; pen <= count; ++pen) {
        const auto body = app.assetLoader().NewImage(bodies, "pen", {.scale = kPenScale});
        body->setPosition({pen * body->width(), 0});
        const auto tip = app.assetLoader().NewImage(tips, "penOver", {.scale = kPenScale});
        tip->setPosition({body->x(), -kTipRise});
        tip->setColor(Color{penColor(pen).r, penColor(pen).g, penColor(pen).b, kTipAlpha});
        tip->setId("pen" + std::to_string(pen));
        tip->swallowInput();
        tip->whenTapped([this, pen] { pickPen(pen); });
        pens_.push_back(tip);
    }
    // Centred on its pens.
    const double middle = tray->localBounds().center().x;
    // The first pen stands one pen's width from the origin, so the row is off centre until both
    // groups are moved back by the same amount, which keeps tips and bodies together.
    for (const Ref<>& part : {Ref<>(bodies), Ref<>(tips)}) part->setPosition({-middle, 0});
    // The reverse of the panels: the tray hides below the content's foot and rises into view.
    penTray_ = {tray, false, state.maxContentFullY + kPensHidden, state.maxContentFullY - kPensShown};
    tray->setPosition({state.center.x + kPensRight, penTray_.hidden});
}

// Moves a panel along its own axis. Earlier motion is cancelled first, so that two tweens do not
// pull at the same coordinate; cancelling after the new tween has started would stop that one as
// well.
void StoryPageEditor::slide(EditorPanel& panel, double to, Ease ease, Callback then) {
    Tween motion{.time = kSlide, .ease = ease, .onComplete = std::move(then)};
    (panel.sideways ? motion.x : motion.y) = to;
    panel.group->cancelAll();
    tween(panel.group, std::move(motion));
}

// Sends the panels and the pens away, but not the toolbar. `then` hangs on the background panel
// alone, which stands for all since the slides start together and take the same time. Panels
// already hidden are slid too, so `then` comes after a full slide even when nothing was open.
void StoryPageEditor::closeAll(Callback then) {
    for (EditorPanel* panel : {&textPanel_, &stickerPanel_, &penTray_}) slide(*panel, panel->hidden, Ease::Linear);
    slide(bgPanel_, bgPanel_.hidden, Ease::Linear, std::move(then));
}

// Closes whatever is open and then shows the panel, unless it was the open one. `panel` is kept by
// reference until the closing slide ends, so it must be a member and never a local.
void StoryPageEditor::toggle(EditorPanel& panel, bool withPens) {
    // Has to be read before `closeAll`: by the time the callback runs the panel is at its hidden
    // place, and a second press would open it again instead of closing it.
    const bool wasOpen = panel.isOpen();
    if (StoryPage* page = pageScene()) page->stopCurrObjEditing();
    closeAll([this, &panel, withPens, wasOpen] {
        if (wasOpen) return;
        slide(panel, panel.shown, Ease::OutBack);
        if (withPens) slide(penTray_, penTray_.shown, Ease::OutBack);
    });
}

void StoryPageEditor::openToolbar() {
    // Ignores presses while the button is faded or still fading, so the toolbar's slide is not
    // started over.
    if (settingsButton_->alpha() < 1) return;
    toolsOut_ = true;
    slide(toolbar_, toolbar_.shown, Ease::OutBack);
    tween(settingsButton_, {.alpha = 0, .time = kSlide});
    tween(closeButton_, {.alpha = 1, .time = kSlide});
}

void StoryPageEditor::closeToolbar() {
    toolsOut_ = false;
    slide(toolbar_, toolbar_.hidden, Ease::InBack);
    closeAll();
    tween(settingsButton_, {.alpha = 1, .time = kSlide});
    tween(closeButton_, {.alpha = 0, .time = kSlide});
}

// What the controls change.

void StoryPageEditor::pickPen(int pen) {
    // The pens serve two purposes. With the text panel open, a pen sets the colour for the next
    // text; otherwise it fills the page's background with its colour.
    AppState& state = app().state();
    if (textPanel_.isOpen()) {
        state.storyEditorColorIndex = pen;
        state.currTextColor = penColor(pen);
        showPreview(preview_->text());
    } else if (StoryPage* page = pageScene()) {
        page->updateBGColor(rgbOf(penColor(pen)));
    }
}

// The option is remembered even without a page, as `chooseBackground` sends it along with each
// picture chosen later.
void StoryPageEditor::setScaleOption(int option) {
    bgScaleOption_ = option;
    if (StoryPage* page = pageScene()) page->onChangeBGScaleOption(option);
}

// Puts the typed text in the middle of the page with the colour and size of the preview, then
// clears the field for the next one and closes the panels. The page opens the new text's edit
// handle.
void StoryPageEditor::addText() {
    const AppState& state = app().state();
    StoryTextItem item;
    item.x = Scalar{static_cast<std::int64_t>(kDesignCentre.x)};
    item.y = Scalar{static_cast<std::int64_t>(kDesignCentre.y)};
    item.v = field_->text();
    item.color = rgbOf(state.currTextColor.value_or(consts::penColors[0]));
    item.size = state.storyEditorTextSize;
    if (StoryPage* page = pageScene()) page->updateTextFromPageEditor(std::move(item));
    field_->setText("");
    showPreview("");
    closeAll();
    field_->blur();
}

// Lists a child's own photo among the story's assets. A photo used several times, on this page or
// another, is listed once, by its id. The size is zero when the cell has no picture to measure.
void StoryPageEditor::addPhotoAsset(const LibraryCell& cell, const std::string& path) {
    StoryRecord* story = app().state().currStory.get();
    if (!story || std::ranges::count(story->assets, cell.picture.id, &AssetRecord::id) > 0) return;
    const Size size = cell.item ? Size{cell.item->width(), cell.item->height()} : Size{};
    story->assets.push_back(AssetRecord::picture(cell.picture.id, path, size));
}

void StoryPageEditor::chooseBackground(const LibraryCell& cell) {
    if (cell.isAddPhoto()) return importPhoto(true);
    StoryPage* page = pageScene();
    if (!page) return;
    const FileType& type = app().consts().fileTypes.bg;
    // A photo is named by its file within the type's folder, and the page gets that folder as
    // `customPath`; a picture of the app is named by its id alone. For a photo, the asset's path
    // is the two joined. The panel stays open, so that several backgrounds can be tried in turn.
    if (cell.isCustom.value_or(false)) {
        const std::string file = BgManager::getFileName(type, cell.picture.id);
        addPhotoAsset(cell, type.dir + "/" + file);
        page->updateImageBGFromPageEditor(
            {.bg = file, .option = bgScaleOption_, .isCustom = true, .customPath = type.dir + "/"});
    } else {
        page->updateImageBGFromPageEditor({.bg = cell.picture.id, .option = bgScaleOption_, .isCustom = cell.isCustom});
    }
}

// Adds the chosen picture to the page's middle at its own size and closes the panels, leaving the
// new object's edit handle in view. Unlike a background, a photo is stored by its id, and the file
// name goes only into the asset.
void StoryPageEditor::chooseSticker(const LibraryCell& cell) {
    if (cell.isAddPhoto()) return importPhoto(false);
    StoryPage* page = pageScene();
    if (!page) return;
    StoryObject object;
    object.id = CreationId{cell.picture.id};
    object.index = cell.picture.frame;
    object.scale = 1;
    object.x = Scalar{static_cast<std::int64_t>(kDesignCentre.x)};
    object.y = Scalar{static_cast<std::int64_t>(kDesignCentre.y)};
    if (cell.isCustom.value_or(false)) {
        const FileType& type = app().consts().fileTypes.item;
        object.isCustom = true;
        object.customPath = type.dir + "/";
        addPhotoAsset(cell, type.dir + "/" + BgManager::getFileName(type, cell.picture.id));
    }
    page->updateObjFromPageEditor(std::move(object));
    closeAll();
}

// Loads a photo, saves it under a new id and adds it to the matching panel; the page is not
// changed here. Both steps finish in callbacks, and no photo means that nothing is saved or added.
void StoryPageEditor::importPhoto(bool forBackground) {
    App& app = this->app();
    const CreationId id = app.character().CreateCustomID();
    app.bgManager().loadPhoto(*this, [this, id, forBackground](Ref<> photo) {
        if (!photo) return;
        own(photo);
        // A reference into the app's constants, not to a local, so the callback of `savePhoto` may
        // still use it after this one has returned.
        const FileType& type = forBackground ? this->app().consts().fileTypes.bg : this->app().consts().fileTypes.item;
        this->app().bgManager().savePhoto(*this, type, photo, id, {}, [this, photo, id, forBackground, &type](bool) {
            photo->setScale(1);
            photo->setPosition({0, 0});
            const Ref<LibraryItemView>& panel = forBackground ? backgrounds_ : stickers_;
            panel->addItemToPanel(photo, {id.text}, true, type.dir + "/");
        });
    });
}

void StoryPageEditor::done() {
    if (leaving_) return;
    // Set before anything is saved, so that a second press during the saving does nothing. Only
    // `failedToSave` clears it.
    leaving_ = true;
    App& app = this->app();
    StoryPage* page = pageScene();
    const auto& story = app.state().currStory;
    // The edit handle lies in the page's own layers and would otherwise appear in the thumbnail.
    if (page) page->stopCurrObjEditing();
    // Without a story or a page of that number there is nothing to save, so the editor just
    // leaves. Page numbers count from 1: page 1 is `pages[0]`, and 0 is turned away here.
    if (!story || pageIndex_ < 1 || pageIndex_ > std::ssize(story->pages)) return leave();

    StoryPageRecord& record = story->pages[static_cast<std::size_t>(pageIndex_ - 1)];
    // The thumbnail is saved under the page's id, so the page needs one first. An id once given is
    // kept, so another try after a failure uses the same one.
    if (!record.id) record.id = app.character().CreateCustomID();
    const Screen& screen = engine().screen();
    // Only the layer with the page is captured, which keeps the toolbar and panels out of the
    // picture.
    Bitmap captured = engine().renderer().capture(interactive_, {.area = screen.visible(), .background = kWhite});
    const auto thumb =
        own(engine().stage()->add<Image>(engine().textures().fromBitmap(std::move(captured), screen.scale())));
    const FileTypes& types = app.consts().fileTypes;
    app.bgManager().savePhoto(*this, types.storyThumb, thumb, *record.id, {.type = &types.story, .id = story->id},
                              [this, thumb](bool saved) {
                                  // The captured image is on the stage only for the saving and
                                  // goes whether that worked or not. The story is written only
                                  // after its thumbnail was saved, and a failure of either keeps
                                  // the editor open.
                                  thumb->remove();
                                  if (!saved || !this->app().bgManager().saveStory()) return failedToSave();
                                  after(kBeforeLeaving, [this] { leave(); });
                              });
}

void StoryPageEditor::failedToSave() {
    // The story's file keeps what it held; the child stays with the page as it is, and may press "done" again.
    leaving_ = false;
    storyMaker::sayCannotSave(engine());
}

void StoryPageEditor::leave() { app().navigation().returnTo(consts::StoryCreateSceneName, {.isEditMode = true}); }

}  // namespace plimble
