/*
 * Builds the painting scene as a stack of layers, turns touches into strokes, and writes the
 * result out as JPEG files or into the photo library. paint() opens a group on the paint layer for
 * a new stroke, fills it with dabs or a line and records it in history_; undo and redo then move
 * entries between history_ and redoList_ while switching their visibility. Both ways of saving
 * bracket the capture with composePicture() and decompose(), which must stay paired or the canvas
 * is left outside its layers. Saving and leaving share leaving_, so the first press decides.
 */
#include "activities/create/paint/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/Photos.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble {
namespace {

constexpr const char* kShapesSheet = "paintShapes";

}  // namespace

void PaintCanvas::create() {
    App& app = this->app();
    app.random().reseed(engine().clock().unixTime());
    // Must come before buildControls(), which names the voice recorder's file by this id. A new
    // picture's id is registered later, by savePicture(), once its files are written.
    level_ = isEditMode() ? app.character().GetLevelID() : app.character().CreateCustomID();

    utils::createBG(app, view(), {.image = "woodBG"});
    grouping_ = addLayer(view(), "grouping");
    buildBase();
    buildPaintLayer();
    items_ = addLayer(grouping_, "items");
    overlay_ = addLayer(grouping_, "overlay");
    config_ = addLayer(overlay_, "config");
    buildControls();
    addLayer(view(), "fg");
}

void PaintCanvas::enter() {
    // The creations' page shows it while the canvas is built.
    engine().activityIndicator().hide();
    app().particleEffect().Begin();
    app().state().runMode = true;
    app().state().pause = false;
    app().music().playGameBackground();
}

void PaintCanvas::exit() {
    app().particleEffect().End();
    app().state().runMode = false;
}

Ref<Group> PaintCanvas::addLayer(const Ref<Group>& parent, const std::string& id) {
    Ref<Group> layer = parent->add();
    layer->setId(id);
    layers_.push_back(layer);
    return layer;
}

void PaintCanvas::buildBase() {
    base_ = grouping_->add<Container>(kCanvasSize).at(app().state().center);
    base_->setId("base");
    canvasRect_ = base_->add<Rect>(kCanvasSize, canvasFillColor_);
    canvasRect_->setId("canvasColor");
    if (!isEditMode()) return;
    // A picture that cannot be read leaves the canvas blank, to be painted afresh under the same id.
    const std::string path = app().character().GetLevelName();
    // A name without a slash gives npos, and npos + 1 wraps to 0, so the whole name is the file
    // and the path is empty. For "a/b.jpg" the result is 2, which splits it into "a/" and "b.jpg".
    const std::size_t slash = path.rfind('/') + 1;
    const Ref<> opened = app().assetLoader().NewImageRect(base_, path.substr(slash), kCanvasSize,
                                                          {.isCustom = true, .customPath = path.substr(0, slash)});
    if (opened) opened->setId("openedPicture");
}

void PaintCanvas::buildPaintLayer() {
    paint_ = grouping_->add<Container>(kCanvasSize).at(app().state().center);
    // Index 1 is just above the base. The position matters after a wipe, when the items and
    // overlay layers already exist and an appended paint layer would cover them.
    grouping_->insert(paint_, 1);
    paint_->setId("paint");
    const auto catcher = paint_->add<Rect>(kCanvasSize, kTransparent);
    // The rectangle gives the layer something to hit where nothing is painted yet; being
    // transparent, it needs this flag to receive touches.
    catcher->setHitWhenHidden(true);
    paint_->onTouch([this](const Touch& touch) { return paint(touch); });
    // Both lists refer to children of the previous paint layer, so they are emptied together with
    // the stroke state whenever a new layer is built.
    history_.clear();
    redoList_.clear();
    drawing_ = false;
    last_.reset();
}

bool PaintCanvas::paint(const Touch& touch) {
    const Vec2 at = paint_->toLocal(touch.position);
    if (touch.began()) {
        if (drawing_) return true;  // one stroke at a time: a second finger paints nothing
        // A new stroke takes the place of what was undone.
        for (const Ref<>& undone : redoList_) undone->remove();
        redoList_.clear();
        paint_->capture(touch);
        drawing_ = true;
        strokeStart_ = at;
        stroke_ = paint_->add();
        line_ = {};
        circle_ = addDab(stroke_, at);
        // Recorded as soon as the finger lands, so one entry covers the whole stroke, however many
        // dabs it gains later.
        history_.push_back(stroke_);
        last_ = at;
        return true;
    }
    if (!drawing_ || !paint_->holds(touch)) return false;
    if (touch.moved()) {
        // Moves of up to half the brush size since the last accepted point are swallowed: with
        // size 24, a move of 12 adds nothing and one of 13 does. This bounds the number of dabs
        // and line points.
        if (std::hypot(at.x - last_->x, at.y - last_->y) <= brush.size / 2) return true;
        // The round brush starts its line on the first accepted move, under the dabs, and from
        // then on stretches it while circle_ rides at its end. Other shapes leave line_ null, so
        // they come through here again and lay a separate dab per accepted move.
        if (!line_) {
            if (brush.shape == PaintBrush::kRoundShape) {
                line_ = stroke_->add<Line>(std::vector<Vec2>{strokeStart_, at}, brush.size, brush.color);
                line_->setCap(LineCap::Round);
                stroke_->insert(line_, 0);
            }
            circle_ = addDab(stroke_, at);
        } else {
            line_->append(at);
            circle_->setPosition(at);
        }
        if (line_) {
            // The brush is read again on each accepted move, so a colour or size changed during
            // the stroke applies to the whole line.
            line_->setColor(brush.color);
            line_->setStrokeWidth(brush.size);
        }
        last_ = at;
        return true;
    }
    // Reached when the held touch neither begins nor moves. A tap that never moved leaves its
    // single dab as the stroke.
    paint_->releaseTouches();
    drawing_ = false;
    line_ = {};
    last_.reset();
    return true;
}

Ref<> PaintCanvas::addDab(const Ref<Group>& stroke, Vec2 at) {
    Ref<> dab = app().assetLoader().NewImageRect(stroke, kShapesSheet, {brush.size, brush.size},
                                                 {.frame = brush.shape, .mayBeMissing = true});
    // Until the sheet is there the round brush draws its dab as a circle; other shapes need the sheet.
    if (!dab && brush.shape == PaintBrush::kRoundShape) dab = stroke->add<Circle>(brush.size / 2);
    // An empty group stands in for a dab that cannot be drawn, so callers get an object they can
    // colour and move without a null check.
    if (!dab) dab = stroke->add<Group>();
    dab->setColor(brush.color);
    dab->setPosition(at);
    return dab;
}

void PaintCanvas::undoStroke() {
    if (history_.empty()) return;
    Ref<> entry = history_.back();
    history_.pop_back();
    // Hidden rather than removed: the entry keeps its place among the layer's children, and redo
    // only has to show it.
    entry->setVisible(false);
    redoList_.push_back(entry);
}

void PaintCanvas::redoStroke() {
    if (redoList_.empty()) return;
    Ref<> entry = redoList_.back();
    redoList_.pop_back();
    entry->setVisible(true);
    history_.push_back(entry);
}

void PaintCanvas::commitItem(const Ref<>& item) {
    // Dropping the handler ends dragging; from here the item is part of the painting.
    item->onTouch({});
    // Read before the insert changes the parent. With the paint layer at (500, 400), an item at
    // (560, 380) lands at (60, -20) and does not appear to move.
    const Vec2 at = item->position() - paint_->position();
    paint_->insert(item);
    item->setPosition(at);
    history_.push_back(item);
}

bool PaintCanvas::wipeCanvas() {
    engine().alerts().show(*this,
                           {"Wipe Canvas?", "Are you sure you want to wipe the canvas clean?", {"Yes", "Cancel"}},
                           [this](int button) {
                               // Buttons count from 1, so 1 is "Yes". The function has returned
                               // long before this answer arrives.
                               if (button != 1) return;
                               setCanvasColor(consts::ColorWhite);
                               if (backgroundPicture_) backgroundPicture_->remove();
                               backgroundPicture_ = {};
                               paint_->remove();
                               buildPaintLayer();
                               // A touch may still be held by the layer that was just removed.
                               engine().input().releaseAll();
                           });
    return true;
}

void PaintCanvas::setCanvasColor(Color color) {
    canvasFillColor_ = color;
    canvasRect_->setColor(color);
}

void PaintCanvas::setBackgroundPicture(const Ref<>& picture, CanvasFit fit) {
    if (backgroundPicture_) backgroundPicture_->remove();
    backgroundPicture_ = picture;
    if (!picture) return;
    const Size natural = picture->size();
    // An empty size would divide by zero. A 360 by 640 picture gives across = 2 and down = 1:
    // Cover takes 2 and crops nothing here but overflows in height, Contain takes 1 and leaves the
    // sides showing the canvas colour.
    if (natural.width > 0 && natural.height > 0) {
        const double across = kCanvasSize.width / natural.width, down = kCanvasSize.height / natural.height;
        const double scale = fit == CanvasFit::Cover ? std::max(across, down) : std::min(across, down);
        picture->setScale(scale);
    }
    base_->insert(picture);
    picture->setPosition({});
}

Ref<Group> PaintCanvas::composePicture() {
    // A copy of the list, because inserting into the paint layer takes items out of items_ while
    // the loop runs. They stay on the paint layer after decompose().
    const std::vector<Ref<>> floating = items_->children();
    for (auto item = floating.rbegin(); item != floating.rend(); ++item) {
        const Vec2 at = (*item)->position() - paint_->position();
        paint_->insert(*item);
        (*item)->setPosition(at);
    }
    // Just these two layers go into the group, which keeps the controls out of the captured image.
    Ref<Group> picture = view()->add();
    picture->insert(base_);
    picture->insert(paint_);
    return picture;
}

void PaintCanvas::decompose(const Ref<Group>& picture) {
    // The layers must be moved out before the group is removed, or they would go with it. Indexes
    // 0 and 1 put them back beneath the items and the overlay.
    grouping_->insert(base_, 0);
    grouping_->insert(paint_, 1);
    picture->remove();
}

bool PaintCanvas::writePicture(const Ref<Group>& picture) {
    const double pixels = engine().screen().scale();
    const FileTypes& types = app().consts().fileTypes;
    const auto sized = [&](const Bitmap& image, const FileType& type) {
        // File sizes are in content units and are multiplied by the screen scale: a width of 100
        // at scale 2 becomes 200 pixels.
        const int width = static_cast<int>(std::lround(type.width * pixels));
        const int height = static_cast<int>(std::lround(type.height * pixels));
        return image.width() == width && image.height() == height ? image : image.resized(width, height);
    };
    const Bitmap captured = engine().renderer().capture(picture, {.background = consts::ColorWhite});
    if (captured.empty()) return false;
    const Storage& storage = engine().storage();
    const File pictureFile =
        File::document(BgManager::getFilePath(types.puzzle) + BgManager::getFileName(types.puzzle, level_));
    const File thumbFile =
        File::document(BgManager::getFilePath(types.puzzleThumb) + BgManager::getFileName(types.puzzleThumb, level_));
    // The thumbnail first: the picture is what makes a creation, so a failure leaves no half of a new one behind.
    const Outcome thumb = storage.write(thumbFile, sized(captured, types.puzzleThumb).encode(ImageFormat::Jpeg));
    // If the thumbnail failed, its outcome is carried over, so the alert below shows the reason
    // for whichever write went wrong.
    const Outcome whole =
        thumb ? storage.write(pictureFile, sized(captured, types.puzzle).encode(ImageFormat::Jpeg)) : thumb;
    if (whole) return true;
    // While editing, the thumbnail belongs to a creation that already exists, so it is kept.
    if (!isEditMode()) storage.remove(thumbFile);
    engine().alerts().show({"Can't Save Picture", "Reason: " + whole.reason});
    return false;
}

bool PaintCanvas::savePicture() {
    if (std::exchange(leaving_, true)) return true;
    const Ref<Group> picture = composePicture();
    const bool saved = writePicture(picture);
    // Runs before the result is looked at, because after a failure the child goes on painting on
    // these layers.
    decompose(picture);
    if (!saved) {
        leaving_ = false;
        return true;
    }
    if (!isEditMode()) app().character().AddCustomLevel(level_, MyCreationType::Puzzle);
    leave();
    return true;
}

bool PaintCanvas::saveToPhotoLibrary() {
    // Each copy says so in an alert of its own, and a child's quick presses would pile them up one behind another.
    if (photoSave_.active()) return true;
    // The picture is composed when the delay ends, so strokes laid during those 300 ms are
    // included.
    photoSave_ = after(300ms, [this] {
        const Ref<Group> picture = composePicture();
        const Bitmap captured = engine().renderer().capture(picture, {.background = consts::ColorWhite});
        decompose(picture);
        const Outcome saved = engine().photos().save(captured, "p" + level_.text);
        if (!saved) return engine().alerts().show({"Can't Save Picture", "Reason: " + saved.reason});
        engine().alerts().show({"Well Done!", "Your drawing has been saved to your Photo Library"});
    });
    return true;
}

bool PaintCanvas::leaveCanvas() {
    if (std::exchange(leaving_, true)) return true;
    // When editing, the voice note belongs to the existing creation and stays.
    if (!isEditMode()) app().bgManager().removeFile(app().consts().fileTypes.voice, level_);
    leave();
    return true;
}

// The short delay lets the press handler that called this return before the scene changes.
void PaintCanvas::leave() {
    // To the creations, or the main screen in a build without them.
    after(1ms, [this] { app().navigation().returnTo(consts::MyCreationsScreenName); });
}

}  // namespace plimble
