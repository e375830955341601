// The story page as the page editor's canvas: its edit handles, and the operations with which the editor changes it.

#include <algorithm>
#include <cmath>

#include "activities/stories/StoryPage.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/documents/BgManager.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/storage/Storage.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/VoiceRecorderControl.h"
#include "toolkit/animation/ToyMoves.h"
#include "toolkit/menus/LangDropMenu.h"

namespace plimble {
namespace {

// Also the floor in rescaleObject, so an object cannot be shrunk to nothing.
constexpr double kScaleStep = 0.05;
// Also the smallest size that resizeText will store.
constexpr double kSizeStep = 2;
constexpr double kButtonGap = 16;
constexpr double kButtonScale = 0.5;
constexpr double kTrashIcon = 0.36;       ///< The can fills its picture, and would stand out over the other buttons.
constexpr double kRecorderPicture = 0.7;  ///< Of the button beside which it stands.
constexpr double kRecorderScale = 0.5;
constexpr double kTextRecorderGap = 48;
constexpr double kBiggerFont = 68, kSmallerFont = 52;
constexpr double kMenuScale = 0.7, kMenuFont = 28;
constexpr Millis kPreviewMove = 2000ms;
constexpr double kUnsizedText = 24;  ///< The size of a text that names none, before a phone's enlargement.

/// The box that an object takes in its parent.
Bounds boxOf(const Ref<>& node) { return node->transform()(node->localBounds()); }

/// Moves a control of a row so that its left edge is at `x` and its bottom on the row's line, and goes on past it.
void placeInRow(const Ref<>& control, double& x) {
    // Working from the box rather than the position lets controls with different origins share a
    // row. With x at 0, a box from 10 to 60 moves left by 10, and x becomes 50 + 16 = 66 for the
    // next control.
    const Bounds box = boxOf(control);
    control->setPosition(control->position() + Vec2{x - box.left, -box.bottom});
    x += box.width() + kButtonGap;
}

/// The point of an element by which its record places it.
Vec2 placedPoint(const Ref<>& element, const StoryPlace& place) {
    // A group is placed by a fraction of its box, the middle where the record names no anchor: a
    // box with its left edge at 100 and a width of 200 gives 150 by default, and 100 for an
    // anchorX of 0. The point therefore moves whenever the box changes size.
    if (!element->asGroup()) return element->position();
    const Bounds box = boxOf(element);
    return {box.left + place.anchorX.value_or(0.5) * box.width(), box.top + place.anchorY.value_or(0.5) * box.height()};
}

// Menu entries count from 1, so the move at position 2 of the list is entry 3. An absent or
// unknown move falls back to entry 1.
int entryOfMove(const std::optional<std::string>& move) {
    const auto found = std::ranges::find(consts::toyActions, move.value_or(""));
    return found == consts::toyActions.end() ? 1 : static_cast<int>(found - consts::toyActions.begin()) + 1;
}

}  // namespace

// Null when no story is open or the page number, which counts from 1, lies outside it. The pointer
// leads into the story's own vector, so the operations here fetch it afresh instead of keeping it.
StoryPageRecord* StoryPage::editedPage() const {
    const auto& story = app().state().currStory;
    if (!story || pageNumber_ < 1 || pageNumber_ > std::ssize(story->pages)) return nullptr;
    return &story->pages[static_cast<std::size_t>(pageNumber_ - 1)];
}

// The result points into the page's text or objs vector, so adding or erasing an element there can
// leave it dangling. Null means that the index has no record.
StoryPlace* StoryPage::placeOf(const StoryEditHandle& handle) const {
    StoryPageRecord* page = editedPage();
    if (!page) return nullptr;
    if (handle.isText) return handle.index < page->text.size() ? &page->text[handle.index] : nullptr;
    return handle.index < page->objs.size() ? &page->objs[handle.index] : nullptr;
}

// Two kinds of nothing are told apart here: a null pointer means that there is no record, while a
// pointer to an empty optional means a record without a sound, which may be filled in.
std::optional<CreationId>* StoryPage::soundOf(const StoryEditHandle& handle) const {
    StoryPageRecord* page = editedPage();
    if (!page) return nullptr;
    if (handle.isText) return handle.index < page->text.size() ? &page->text[handle.index].sound : nullptr;
    return handle.index < page->objs.size() ? &page->objs[handle.index].sound : nullptr;
}

// Must be called in the order of the page's objs: openHandle takes an element's position in
// editObjects_ as the index of its record.
void StoryPage::addEditableObject(const StoryObject& record) {
    Ref<Sprite> sprite;
    const Ref<> view = makeObject(record, sprite);
    // An object whose picture has gone keeps its place in the list, so that the others keep theirs.
    editObjects_.push_back(view);
    // Without a view there is nothing to tap, so such a record never gets a handle.
    if (view) wireEditing(view, false);
}

// The parent is a parameter because a text is laid out on fg_ when it joins the page, but inside
// the handle's group when it is resized while selected.
Ref<> StoryPage::layOutText(const Ref<Group>& parent, const StoryTextItem& item) {
    StoryBlock block = storyText::layOut(app(), parent, item);
    placeOnPage(app(), block.group, item);
    return block.group;
}

void StoryPage::addEditableText(const StoryTextItem& item) {
    const Ref<> block = layOutText(fg_, item);
    editTexts_.push_back(block);
    wireEditing(block, true);
}

// A tap selects an element; a further tap on the selected one leaves its handle as it is. The
// touch handler is attached to unselected elements too, but drag refuses them, so an element must
// be selected before it can be moved.
void StoryPage::wireEditing(const Ref<>& element, bool isText) {
    element->onTap([this, element, isText](const Tap&) {
        if (!handle_ || handle_->inst != element) openHandle(element, isText);
        return true;
    });
    element->onTouch([this, element](const Touch& touch) { return drag(element, touch); });
}

// The checks come before the old handle is closed, so a failed call leaves the present selection
// alone. The old handle must be closed before the new one is built, because handle_ holds a single
// selection.
void StoryPage::openHandle(const Ref<>& element, bool isText) {
    const std::vector<Ref<>>& elements = isText ? editTexts_ : editObjects_;
    const auto found = std::ranges::find(elements, element);
    if (found == elements.end() || !editedPage()) return;
    stopCurrObjEditing();

    // The handle's group joins the layer to which the element belongs, so stopCurrObjEditing can
    // give the element back to the group's parent.
    const Ref<Group> layer = isText ? fg_ : interactive_;
    StoryEditHandle handle{.group = layer->add(),
                           .inst = element,
                           .isText = isText,
                           .index = static_cast<std::size_t>(found - elements.begin()),
                           .recording = app().character().CreateCustomID()};
    handle.group->setId("editHandle");
    // Element, card and buttons share this group's coordinates, which lets drag move the three by
    // one and the same delta.
    handle.group->insert(element);
    handle.instBack = utils::createBGForObj(element, handle.group, {.stroke = true});
    handle.instBack->onTouch([this, card = handle.instBack](const Touch& touch) { return drag(card, touch); });
    handle.buttons = handle.group->add();
    // Stored before the buttons are made: the builders write the menu into the handle they are
    // given, and the callbacks look at handle_, so both must be the same object.
    handle_ = std::move(handle);
    isText ? addTextButtons(*handle_) : addObjectButtons(*handle_);
    placeButtons(*handle_);
}

// Lays out plus, minus, move menu and trash from left to right, x being the running left edge. The
// page and the index have been checked by openHandle, so the record is read here without another
// test.
void StoryPage::addObjectButtons(StoryEditHandle& handle) {
    App& app = this->app();
    const Ref<Group>& row = handle.buttons;
    double x = 0;
    const auto plus = ui::newRectImageButton(app, row, "plusSign", [this] { rescaleObject(kScaleStep); },
                                             {.scale = kButtonScale, .id = "plusSign"});
    placeInRow(plus, x);
    const auto minus = ui::newRectImageButton(app, row, "minusSign", [this] { rescaleObject(-kScaleStep); },
                                              {.scale = kButtonScale, .id = "minusSign"});
    placeInRow(minus, x);
    const int current = entryOfMove(editedPage()->objs[handle.index].actionEffect);
    const auto menu = row->add<LangDropMenu>(LangDropMenuOptions{.entries = app.i10l().getList("moveOptions"),
                                                                 .currentIndex = current,
                                                                 .scale = kMenuScale,
                                                                 .icon = "zap",
                                                                 .fontSize = kMenuFont,
                                                                 .onSelect = [this](int entry) { chooseMove(entry); }});
    // Kept so that chooseMove can change the label on the closed menu.
    handle.menu = menu;
    menu->collapseView()->setText(app.i10l().getListItem("moveOptions", current));
    placeInRow(menu, x);
    placeInRow(ui::newRectImageButton(app, row, "trash", [this] { deleteElement(); },
                                      {.scale = kButtonScale, .overlayScale = kTrashIcon, .id = "trash"}),
               x);

    // The recorder stands on the plus and minus buttons, its picture over the first.
    const Bounds plusBox = boxOf(plus), minusBox = boxOf(minus);
    // A minus button of 100 by 80 gives a picture of 70 by 56.
    const Size picture = Size{minusBox.width(), minusBox.height()} * kRecorderPicture;
    const auto recorder = app.assetLoader().NewImageRect(row, "recorder", picture);
    // The picture's lower edge stays one gap above the plus button: for a height of 56, its middle
    // lies 16 + 28 = 44 above the button's top.
    recorder->setPosition({plusBox.center().x, plusBox.top - kButtonGap - picture.height / 2});
    // Adding this offset to the picture's x in addRecorder yields the minus button's left edge,
    // where the control begins.
    addRecorder(handle, recorder, minusBox.left - recorder->x());
}

// A text has no move, so there is no menu. The two size buttons bear the same letter and differ in
// its font size.
void StoryPage::addTextButtons(StoryEditHandle& handle) {
    App& app = this->app();
    const Ref<Group>& row = handle.buttons;
    double x = 0;
    placeInRow(ui::newTextButton(app, row, "", [this] { resizeText(kSizeStep); },
                                 {.skin = "rectButton",
                                  .over = "rectButton",
                                  .text = "A",
                                  .scale = kButtonScale,
                                  .size = kBiggerFont,
                                  .id = "textBigger"}),
               x);
    const auto smaller = ui::newTextButton(app, row, "", [this] { resizeText(-kSizeStep); },
                                           {.skin = "rectButton",
                                            .over = "rectButton",
                                            .text = "A",
                                            .scale = kButtonScale,
                                            .size = kSmallerFont,
                                            .id = "textSmaller"});
    placeInRow(smaller, x);
    const auto trash = ui::newRectImageButton(app, row, "trash", [this] { deleteElement(); },
                                              {.scale = kButtonScale, .overlayScale = kTrashIcon, .id = "trash"});
    placeInRow(trash, x);

    const Bounds smallerBox = boxOf(smaller), trashBox = boxOf(trash);
    const Size picture = Size{smallerBox.width(), smallerBox.height()} * kRecorderPicture;
    const auto recorder = app.assetLoader().NewImageRect(row, "recorder", picture);
    // Here the recorder continues the row to the right of the trash button, level with its middle,
    // rather than standing above the row.
    recorder->setPosition({trashBox.center().x + picture.width + kTextRecorderGap, trashBox.center().y});
    // Half the picture's width reaches its right edge, and the gap follows.
    addRecorder(handle, recorder, picture.width / 2 + kButtonGap);
}

/// The recorder control, level with the recorder's picture, its left edge `offset` from the picture's middle.
void StoryPage::addRecorder(StoryEditHandle& handle, const Ref<>& picture, double offset) {
    // The file name comes from the id that was drawn when the handle opened, so recording again
    // under the same handle uses the same file. The record takes that id once something has been
    // recorded; until then an earlier sound stays in place.
    const FileType& voice = app().consts().fileTypes.voice;
    // Its handle is open for as long as the control lasts: a recording under way ends before the handle closes.
    const auto control = handle.buttons->add<VoiceRecorderControl>(
        VoiceRecorderOptions{.file = folder_ / "sound" / BgManager::getFileName(voice, handle.recording),
                             .scale = kRecorderScale,
                             .onRecorded = [this, id = handle.recording] {
                                 // The record is looked up at this moment through the open handle,
                                 // since a pointer taken when the control was built could have
                                 // gone stale.
                                 if (!handle_) return;
                                 if (std::optional<CreationId>* sound = soundOf(*handle_)) *sound = id;
                             }});
    control->setId("recorder");
    const Bounds box = boxOf(control);
    control->setPosition(control->position() + Vec2{picture->x() + offset - box.left, picture->y() - box.center().y});
}

/// The row is centred over the card, its bottom on the card's top.
void StoryPage::placeButtons(StoryEditHandle& handle) {
    // placeInRow puts the controls' bottoms on the row's zero line. For a card centred on 400 with
    // its top at 300, and buttons spanning 0 to 280 with their bottom at 0, the row goes to (260,
    // 300).
    const Bounds card = boxOf(handle.instBack);
    const Ref<Group>& row = handle.buttons;
    row->setPosition({0, 0});
    const Bounds buttons = row->localBounds();
    row->setPosition({card.center().x - buttons.center().x, card.top - buttons.bottom});
}

// Closes the handle and keeps the element on the page; does nothing when no handle is open.
void StoryPage::stopCurrObjEditing() {
    if (!handle_) return;
    // The buttons go first, while handle_ is still set, so that a recording which ends with its
    // control can still find its record.
    handle_->buttons->remove();
    StoryEditHandle handle = *std::exchange(handle_, std::nullopt);
    grip_.reset();
    // The element must leave the group before the group is removed, or it would vanish with it.
    if (Group* layer = handle.group->parent()) layer->insert(handle.inst);
    handle.group->remove();
}

// Scales about the point by which the record places the object, so the record's x and y stay valid
// and only its scale changes.
void StoryPage::rescaleObject(double step) {
    StoryPageRecord* page = editedPage();
    if (!handle_ || handle_->isText || !page) return;
    StoryObject& record = page->objs[handle_->index];
    // Kept to two places, so that steps land on the hundredths that the child sees in the file.
    const double scale = std::max(std::round((record.scale.value_or(1) + step) * 100) / 100, kScaleStep);
    // From 1 a plus step gives 1.05; from 0.05 a minus step gives 0, which is raised to 0.05
    // again.
    record.scale = scale;
    // Taken before scaling, because a group's box grows around its own origin. The difference
    // after scaling is then put back; for an element that is not a group it is zero.
    const Vec2 before = placedPoint(handle_->inst, record);
    handle_->inst->setScale(scale);
    handle_->inst->setPosition(handle_->inst->position() + before - placedPoint(handle_->inst, record));
    // The card is fitted to the old size, so it is replaced, and the new one needs its own touch
    // handler. The buttons are not placed again, so repeated taps meet them in the same spot.
    handle_->instBack->remove();
    handle_->instBack = utils::createBGForObj(handle_->inst, handle_->group, {.stroke = true});
    handle_->instBack->onTouch([this, card = handle_->instBack](const Touch& touch) { return drag(card, touch); });
}

void StoryPage::resizeText(double step) {
    StoryPageRecord* page = editedPage();
    if (!handle_ || !handle_->isText || !page) return;
    StoryTextItem& item = page->text[handle_->index];
    // An unsized text goes from 24 to 26 on the first plus step; at size 2 a minus step gives 0,
    // which is raised to 2.
    const double size = std::max(item.size.value_or(kUnsizedText) + step, kSizeStep);
    item.size = size;
    // Held in the application's state as well, so the last size chosen outlasts this handle.
    app().state().storyEditorTextSize = size;
    // Text is laid out anew instead of scaled, which yields a different node. It has to be wired
    // and put into both editTexts_ and the handle; otherwise later taps, drags and deletions would
    // refer to the removed block.
    handle_->inst->remove();
    handle_->instBack->remove();
    const Ref<> block = layOutText(handle_->group, item);
    handle_->group->insert(block, 0);
    wireEditing(block, true);
    editTexts_[handle_->index] = block;
    handle_->inst = block;
    handle_->instBack = utils::createBGForObj(block, handle_->group, {.stroke = true});
    handle_->instBack->onTouch([this, card = handle_->instBack](const Touch& touch) { return drag(card, touch); });
}

// Entries count from 1, and one outside the list is ignored. The record is changed first, then the
// label, and last the move is played on the object as a preview.
void StoryPage::chooseMove(int entry) {
    StoryPageRecord* page = editedPage();
    if (!handle_ || handle_->isText || !page || entry < 1 || entry > std::ssize(consts::toyActions)) return;
    const std::string move{consts::toyActions[static_cast<std::size_t>(entry - 1)]};
    page->objs[handle_->index].actionEffect = move;
    if (const auto menu = handle_->menu.as<LangDropMenu>())
        menu->collapseView()->setText(app().i10l().getListItem("moveOptions", entry));
    utils::moveObjectFromPosition(*this, handle_->inst, move, {.time = kPreviewMove});
}

void StoryPage::deleteElement() {
    if (!handle_) return;
    // As when closing, the buttons go while handle_ is set: a recording that ends here can still
    // enter its id in the record, and its file is then found by the removal below.
    handle_->buttons->remove();
    StoryEditHandle handle = *std::exchange(handle_, std::nullopt);
    grip_.reset();
    // The element is still inside the group and goes with it, unlike in stopCurrObjEditing.
    handle.group->remove();
    StoryPageRecord* page = editedPage();
    if (!page) return;
    const std::optional<CreationId> sound =
        handle.isText ? page->text[handle.index].sound : page->objs[handle.index].sound;
    // An id that gives no number leaves the storage untouched.
    if (sound && sound->number()) {
        app().engine().storage().remove(folder_ / "sound" /
                                        BgManager::getFileName(app().consts().fileTypes.voice, *sound));
    }
    // Record and view are erased at the same index to keep the two lists in step. Deleting index 1
    // of 4 turns index 2 into 1; no handle is open by now, so no stored index goes stale.
    const auto at = static_cast<std::ptrdiff_t>(handle.index);
    if (handle.isText) {
        page->text.erase(page->text.begin() + at);
        editTexts_.erase(editTexts_.begin() + at);
    } else {
        page->objs.erase(page->objs.begin() + at);
        editObjects_.erase(editObjects_.begin() + at);
    }
}

bool StoryPage::drag(const Ref<>& grabbed, const Touch& touch) {
    // Either the element or its card may be grabbed, but only those of the open handle.
    if (!handle_ || (grabbed != handle_->inst && grabbed != handle_->instBack)) return false;
    StoryPlace* place = placeOf(*handle_);
    if (!place) return false;
    const Ref<Group>& layer = handle_->group;
    if (touch.began()) {
        grabbed->capture(touch);
        // The touch and the placed point are both kept in the group's coordinates, so they can be
        // added and subtracted directly.
        grip_ = Grip{layer->toLocal(touch.start), placedPoint(handle_->inst, *place)};
        return true;
    }
    // A touch that did not begin here, or whose grip was dropped when the handle closed, moves
    // nothing.
    if (!grip_) return false;
    if (touch.over()) {
        grip_.reset();
        return true;
    }
    // Reckoned from the start of the touch rather than from the last step, so rounding does not
    // add up. From a place of (100, 50), a finger going from (10, 10) to (14.6, 10.2) gives
    // (104.6, 50.2), rounded to (105, 50).
    const Vec2 moved = grip_->placeStart + layer->toLocal(touch.position) - grip_->touchStart;
    const Vec2 to{std::round(moved.x), std::round(moved.y)};
    const Vec2 delta = to - placedPoint(handle_->inst, *place);
    for (const Ref<>& part : {handle_->inst, handle_->instBack, Ref<>(handle_->buttons)})
        part->setPosition(part->position() + delta);
    // The record's offset is taken off because it counts on top of x: with the point at 105 and an
    // xOff of 5, x is stored as 100.
    place->x = Scalar{static_cast<std::int64_t>(to.x - place->xOff.value_or(0))};
    place->y = Scalar{static_cast<std::int64_t>(to.y - place->yOff.value_or(0))};
    return true;
}

// The record is appended first and the view second, which gives both the same index. An object
// without a picture stays in the record but is not selected.
void StoryPage::updateObjFromPageEditor(StoryObject object) {
    StoryPageRecord* page = editedPage();
    if (!page) return;
    page->objs.push_back(std::move(object));
    stopCurrObjEditing();
    addEditableObject(page->objs.back());
    if (const Ref<> view = editObjects_.back()) openHandle(view, false);
}

// Follows the same order as for objects; a text is laid out without a null case, so its handle is
// opened directly.
void StoryPage::updateTextFromPageEditor(StoryTextItem item) {
    StoryPageRecord* page = editedPage();
    if (!page) return;
    page->text.push_back(std::move(item));
    stopCurrObjEditing();
    addEditableText(page->text.back());
    openHandle(editTexts_.back(), true);
}

// Colour and picture exclude each other, so the picture is cleared from both the record and the
// view before the colour is filled in.
void StoryPage::updateBGColor(const StoryColor& color) {
    StoryPageRecord* page = editedPage();
    if (!page) return;
    page->bgColor = color;
    // The picture would hide the colour when the page is read.
    page->bg.reset();
    if (bgImage_) bgImage_->remove();
    bgImage_ = {};
    fillBackgroundColor(color);
}

// The view is rescaled even when there is no record to hold the option.
void StoryPage::onChangeBGScaleOption(int option) {
    if (StoryPageRecord* page = editedPage()) page->scaleOption = option;
    scaleBackground(option);
}

void StoryPage::updateImageBGFromPageEditor(const StoryBackground& background) {
    StoryPageRecord* page = editedPage();
    if (!page) return;
    // The record receives bg even when imageName is the one shown; that name serves the display
    // alone.
    page->bg = background.bg;
    page->scaleOption = background.option;
    page->isCustom = background.isCustom;
    page->customPath = background.customPath;
    const std::string& shown = background.useImageName ? background.imageName : background.bg;
    // Scaling needs a picture, so it is skipped when none could be shown.
    if (showBackground(shown, background.isCustom.value_or(false), background.customPath))
        scaleBackground(background.option);
}

}  // namespace plimble
