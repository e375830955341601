// The canvas's bars and panels, and how they slide in and out.

#include <algorithm>
#include <cmath>

#include "activities/create/paint/PaintCanvas.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/documents/BgManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"
#include "toolkit/VoiceRecorderControl.h"

namespace plimble {
namespace {

// Panels move in two steps, a long slide and then a short settling one.
constexpr Millis kSlide = 300ms, kSettle = 100ms;
// The intermediate stop is shown - kNudge. Panels coming from the right or from below overshoot
// their place by 50 and fall back, while the bars, coming from the left and the top, stop 50 short
// and then finish.
constexpr double kNudge = 50;
constexpr double kBarStep = 100, kBarScale = 0.7;
constexpr double kGridWidth = 200, kCellPitch = 100, kCellSkin = 90;
constexpr const char* kShapesSheet = "paintShapes";

// Cuts the slider's image into frames given by left edge, width and height. They must stay inside
// the 240 by 44 sheet: the last one starts at 196 and is 44 wide, ending exactly at 240.
SliderSkin painterSliderSkin(App& app) {
    const auto frame = [](double left, double width, double height) { return Bounds{left, 0, left + width, height}; };
    std::vector<PackedFrame> frames;
    for (const Bounds& box :
         {frame(0, 32, 28), frame(32, 32, 28), frame(64, 32, 28), frame(96, 96, 28), frame(196, 44, 44)}) {
        frames.push_back({box});
    }
    const ImageSheet sheet(
        app.assetLoader().loadTexture(File::resource(std::string{consts::painterDir} + "slider.png")), frames,
        Size{240, 44});
    return {.sheet = sheet, .frame = {32, 20}, .handle = {32, 32}};
}

}  // namespace

// Compares with the hidden place rather than the shown one, so a panel that is still sliding
// counts as open.
bool SlidingPanel::isOpen() const { return (sideways ? group->x() : group->y()) != hidden; }

// The order matters. The pens panel finishes by setting the colour sliders, the swatch and the
// preview, so the colour panel must exist first. placeControls() comes last because it positions
// and measures the groups built here.
void PaintCanvas::buildControls() {
    buildBars();
    // The voice panel.
    const auto voice = config_->add();
    voice->setId("voicePanel");
    // A board behind the recorder keeps its buttons readable over the picture.
    utils::addPinboard(app(), voice, {400, 220});
    const FileType& type = app().consts().fileTypes.voice;
    voice->add<VoiceRecorderControl>(VoiceRecorderOptions{
        .file = File::document(BgManager::getFilePath(type) + BgManager::getFileName(type, level_)),
        .titleKey = "recordYourVoice"});
    // The hidden and shown places stay 0 until placeControls() fills them in, as for the other
    // panels.
    voicePanel_ = {.group = voice, .sideways = false};
    buildColourPanel();
    buildPensPanel();
    buildShapesGrid();
    buildBackgroundsGrid();
    buildStickersGrid();
    buildStampsGrid();
    placeControls();
}

// Gives each panel its two resting places along its axis and puts it at the hidden one. Being
// built from the current screen values, the places hold until the screen changes shape.
void PaintCanvas::placeControls() {
    const AppState& state = app().state();
    constexpr double kTop = 56, kLeft = 12;
    // `across` is the coordinate on the other axis, which sliding leaves alone: y for a sideways
    // panel, x for one that moves up and down.
    const auto set = [](SlidingPanel& panel, double hidden, double shown, double across) {
        panel.hidden = hidden;
        panel.shown = shown;
        panel.group->setPosition(panel.sideways ? Vec2{hidden, across} : Vec2{across, hidden});
    };
    set(topBar_, state.sceneOriginY - 100, state.sceneY + kTop, state.center.x);
    set(leftBar_, state.sceneOriginX - 100, state.sceneX + kLeft, state.center.y);
    set(voicePanel_, state.maxContentFullY + 180, state.center.y, state.center.x);
    set(colourPanel_, state.maxContentFullX + 240, state.maxContentX + 12, state.sceneOriginY + 16);
    // A little right of the middle, as long as the last pen stays on the screen: a full row is as wide as the screen.
    const double pensHalf = pensPanel_.group->localBounds().width() / 2;
    set(pensPanel_, state.maxContentFullY + 180, state.maxContentFullY - 20,
        std::max(state.sceneOriginX + pensHalf, std::min(state.center.x + 24, state.maxContentFullX - pensHalf)));
    set(shapesGrid_, state.maxContentFullX + kGridWidth, state.maxContentX,
        colourPanel_.group->y() + colourPanel_.group->height() + 12);
    // Both places refer to the grid's right edge. Adding the grid's width to the far right of the
    // screen leaves its left edge right on that border, just out of sight.
    for (SlidingPanel* grid : {&backgroundsGrid_, &stickersGrid_, &stampsGrid_}) {
        // Centred on the screen.
        const double height = grid->group->children().front()->height();
        set(*grid, state.maxContentFullX + kGridWidth, state.maxContentX, state.center.y - height / 2);
    }
    // Half the button's size is added because a position refers to its centre; this puts the top
    // left corner 8 and 4 units inside the scene. The close button shares the spot, and the two
    // fade into each other.
    openButton_->setPosition(Vec2{state.sceneX + 8, state.sceneY + 4} +
                             Vec2{openButton_->width(), openButton_->height()} / 2);
    closeButton_->setPosition(openButton_->position());
}

// The brush is kept, and the rebuilt sliders, swatch and preview take their values from it. Mixed
// pen colours are lost, since the pens panel starts again from the table.
void PaintCanvas::onDeviceSizeChange() {
    config_->removeChildren();
    // These two buttons sit on the overlay, not in config_, so clearing config_ does not reach
    // them.
    openButton_->remove();
    closeButton_->remove();
    // The builders append to these lists and other methods index into them. Left uncleared,
    // selectBrushShape() would change cells that are gone, and setPenColors() could run past the
    // end of the colour table.
    sliders_.clear();
    penTips_.clear();
    shapeImages_.clear();
    shapeSkins_.clear();
    buildControls();
}

void PaintCanvas::buildBars() {
    App& app = this->app();
    const auto top = config_->add();
    top->setId("topBar");
    struct TopEntry {
        const char* icon;
        const char* id;
        Callback action;
        bool mirrored;
    };
    const TopEntry topEntries[] = {
        {"back", "back", [this] { leaveCanvas(); }, false},
        {"retry", "undo", [this] { undoStroke(); }, false},
        {"sfxOn", "voice", [this] { openVoicePanel(); }, false},
        {"mail", "photoLibrary", [this] { saveToPhotoLibrary(); }, false},
        {"retry", "redo", [this] { redoStroke(); }, true},
        {"back", "save", [this] { savePicture(); }, true},
    };
    // Centres the row on the bar's origin: six buttons 100 apart start at -250 and end at 250.
    double x = -kBarStep * static_cast<double>(std::size(topEntries) - 1) / 2;
    for (const TopEntry& entry : topEntries) {
        const auto button =
            ui::newRectImageButton(app, top, entry.icon, entry.action, {.scale = kBarScale, .overlayScale = kBarScale});
        button->setId(entry.id);
        button->setPosition({x, 0});
        // Mirroring lets one icon serve two buttons: "retry" for undo and redo, "back" for leaving
        // and saving.
        if (entry.mirrored) button->setScale(-1, 1);
        // The envelope is turned over, to read as a picture going out.
        if (std::string_view{entry.icon} == "mail") button->children().back()->setRotation(180);
        x += kBarStep;
    }
    topBar_ = {.group = top, .sideways = false};

    const auto left = config_->add();
    left->setId("leftBar");
    struct LeftEntry {
        const char* icon;
        double iconScale;
        Callback action;
    };
    const LeftEntry leftEntries[] = {
        {"eraser", 0.6, [this] { wipeCanvas(); }},
        // The palette is drawn at button size, and shown as large as the other tools' icons.
        {"paint", 0.32, [this] { openBrushPanels(); }},
        {"bgIcon", 0.6,
         [this] {
             // The cell is looked up at the time of the tap, because the backgrounds grid is built
             // after the bars.
             currBGColorItem_->setColor(brush.color);
             openSidePanel(backgroundsGrid_);
         }},
        {"stickersIcon", 0.7, [this] { openSidePanel(stickersGrid_); }},
        {"wand", 0.7, [this] { openSidePanel(stampsGrid_); }},
    };
    double y = -kBarStep * static_cast<double>(std::size(leftEntries) - 1) / 2;
    for (const LeftEntry& entry : leftEntries) {
        const auto button = ui::newRectImageButton(app, left, entry.icon, entry.action,
                                                   {.scale = kBarScale, .overlayScale = entry.iconScale});
        button->setId(entry.icon);
        // Offset by half its own width, so the buttons line up along their left edges.
        button->setPosition({button->width() / 2, y});
        y += kBarStep;
    }
    leftBar_ = {.group = left};

    openButton_ = ui::newImageButton(app, overlay_, "settings", [this] { openToolbars(); });
    openButton_->setId("openControls");
    closeButton_ = ui::newImageButton(app, overlay_, "erase", [this] { closeToolbars(); }, {.scale = 0.7});
    closeButton_->setId("closeControls");
    // Starts invisible, as the bars begin put away and the open button is the one showing.
    closeButton_->setAlpha(0);
}

void PaintCanvas::buildColourPanel() {
    App& app = this->app();
    constexpr double kSquare = 80, kGap = 12, kRow = 44;
    const auto panel = config_->add();
    panel->setId("colourPanel");
    // Laid out from its top right corner, to the left and down.
    const double width = 240;
    // The origin is the panel's right edge, so x runs from -240 to 0. The preview's centre is at
    // -240 + 40 = -200.
    previewSquare_ = panel->add().at(-width + kSquare / 2, kSquare / 2);
    previewSquare_->add<Rect>(Size{kSquare, kSquare}, kWhite);
    const auto swatch = panel->add<Rect>(Size{kSquare, kSquare}, brush.color);
    swatch->setPosition({-width + kSquare * 1.5 + kGap, kSquare / 2});
    swatch->setStroke(2, kBlack);
    swatch_ = swatch;
    const char* labels[] = {"S:", "R:", "G:", "B:", "A:"};
    const SliderSkin skin = painterSliderSkin(app);
    for (int row = 0; row < 5; ++row) {
        // Rows are 44 high and start below the squares: the first centre is at 80 + 12 + 22 = 114,
        // the next at 158.
        const double y = kSquare + kGap + kRow * (row + 0.5);
        ui::newText(app, panel, labels[row],
                    {.size = consts::textFontSize, .color = consts::getColorDarkGrey(), .font = app.consts().fontName})
            .at(-width + 16, y);
        auto slider = panel->add<Slider>(
            SliderOptions{.skin = skin, .width = 200, .value = 0, .onChange = [this, row](int value) {
                              // Row 0 is the size; rows 1 to 4 map to colour channels 0 to 3.
                              if (row == 0) return setBrushSize(value);
                              setBrushChannel(row - 1, value);
                          }});
        slider->setPosition({-width + 128, y});
        slider->setId(std::string{"slider"} + labels[row][0]);
        sliders_.push_back(slider);
    }
    // The four colour sliders stay at 0 here and are set by pickPenColor() at the end of
    // buildPensPanel().
    sliders_[0]->setValue(static_cast<int>(brush.size));
    colourPanel_ = {.group = panel};
    // Creates preview_, which recolourBrush() uses without a null check when the pens panel is
    // built.
    refreshBrushPreview();
}

void PaintCanvas::buildPensPanel() {
    App& app = this->app();
    const AppState& state = app.state();
    // The pens that fit across the screen, and never more than the table has colours.
    const int count = std::min(static_cast<int>(std::floor((state.screenW - 128) / 89.6)),
                               static_cast<int>(consts::penColors.size()));
    const auto panel = config_->add();
    panel->setId("pensPanel");
    const auto mix = ui::newCustomImageButton(app, panel, "", [this] { setPenColors(false); },
                                              {.skin = "buttonMixOff", .over = "buttonMixOn"});
    mix->setId("mix");
    // Bodies and tips are in separate groups, so that every tip lies above every body and the tips
    // can be coloured on their own.
    const auto bodies = panel->add();
    const auto tips = panel->add();
    tips->setId("pens");
    double x = mix->width();
    for (int pen = 0; pen < count; ++pen) {
        const auto body = app.assetLoader().NewImage(bodies, "pen", {.scale = 0.7});
        body->setPosition({x, 0});
        const auto tip = app.assetLoader().NewImage(tips, "penOver", {.scale = 0.7});
        tip->setPosition({x, 0});
        tip->setId("pen" + std::to_string(pen + 1));
        // The colour is looked up when the pen is tapped, so a pen gives its mixed colour after a
        // mix.
        tip->whenTapped([this, pen] { pickPenColor(penColors_.at(pen)); });
        penTips_.push_back(tip);
        x += body->width();
    }
    mix->setPosition({0, 0});
    // Centred on its contents.
    const Bounds held = panel->bounds();
    for (const Ref<>& child : panel->children())
        child->setPosition(child->position() - Vec2{held.center().x - panel->x(), 0});
    pensPanel_ = {.group = panel, .sideways = false};
    // Needs penTips_ to be complete, as it makes one colour per tip.
    setPenColors(true);
    // Picks the brush's own colour, which changes nothing in the brush but brings the sliders,
    // swatch and preview in line with it.
    pickPenColor(brush.color);
}

// Calls `fill` once per cell, with indexes from 1, before returning. The scroll view is placed so
// that the group's origin is the grid's top right corner.
SlidingPanel PaintCanvas::buildGrid(const std::string& id, int cells, double height,
                                    const std::function<void(const Ref<Group>& cell, int index)>& fill) {
    const auto panel = config_->add();
    panel->setId(id);
    const auto view = panel->add<ScrollView>(ScrollViewOptions{.size = {kGridWidth, height}});
    view->setPosition({-kGridWidth / 2, height / 2});
    for (int index = 1; index <= cells; ++index) {
        const auto cell = view->content()->add();
        // Set before `fill`, which may move the cell. Indexes 1, 2 and 3 land at (45, 45), (145,
        // 45) and (45, 145); the integer division picks the row.
        cell->setPosition(
            {((index - 1) % 2) * kCellPitch + kCellSkin / 2, ((index - 1) / 2) * kCellPitch + kCellSkin / 2});
        fill(cell, index);
    }
    return {.group = panel};
}

void PaintCanvas::buildShapesGrid() {
    AssetLoader& assets = app().assetLoader();
    shapesGrid_ = buildGrid("shapesGrid", PaintBrush::kShapes, 300, [&](const Ref<Group>& cell, int index) {
        assets.NewImageRect(cell, "rectButton", {kCellSkin, kCellSkin});
        // A second skin lies over the first. Selection hides the upper one so the lower shows
        // through, which is why the lists are indexed by shape - 1.
        shapeSkins_.push_back(assets.NewImageRect(cell, "rectButton", {kCellSkin, kCellSkin}));
        const auto shape = assets.NewImageRect(cell, kShapesSheet, {64, 64}, {.frame = index});
        shape->setColor(brush.color);
        shapeImages_.push_back(shape);
        cell->setId("shape" + std::to_string(index));
        cell->whenTapped([this, index] { selectBrushShape(index); });
    });
    shapeSkins_.at(brush.shape - 1)->setAlpha(0);
}

// Brush state.

void PaintCanvas::setBrushSize(int value) {
    // Slider values 0 and 1 both fall to the minimum size of 2, so a dab cannot end up with no
    // width.
    if (value > 1) {
        brush.size = value;
        refreshBrushPreview();
    } else {
        brush.size = PaintBrush::kMinSize;
    }
}

void PaintCanvas::setBrushChannel(int channel, int value) {
    // The order must match the sliders R, G, B, A. The channel is not checked and has to be 0 to
    // 3; a slider value of 50 becomes 0.5.
    double* channels[] = {&brush.color.r, &brush.color.g, &brush.color.b, &brush.color.a};
    *channels[channel] = value / 100.0;
    recolourBrush();
}

// Updates the swatch and the preview. The cells of the shapes grid catch up later, when
// openBrushPanels() recolours them.
void PaintCanvas::recolourBrush() {
    swatch_->setColor(brush.color);
    preview_->setColor(brush.color);
}

void PaintCanvas::pickPenColor(Color color) {
    brush.color = {color.r, color.g, color.b, brush.color.a};
    recolourBrush();
    const double values[] = {brush.color.r, brush.color.g, brush.color.b, brush.color.a};
    for (int channel = 0; channel < 4; ++channel) {
        // Slider 0 is the size, hence channel + 1. Rounding matters: 0.29 * 100 comes out just
        // under 29, and plain truncation would show 28.
        sliders_.at(channel + 1)->setValue(static_cast<int>(std::lround(values[channel] * 100)));
    }
}

void PaintCanvas::setPenColors(bool fromTable) {
    Random& random = app().random();
    penColors_.clear();
    for (std::size_t pen = 0; pen < penTips_.size(); ++pen) {
        Color color =
            fromTable ? consts::penColors.at(pen)
                      : Color{random.draw(0, 255) / 255.0, random.draw(0, 255) / 255.0, random.draw(0, 255) / 255.0};
        // A mix keeps a near-black first pen and a white second one, so these two stay available
        // whatever the random draws give.
        if (!fromTable && pen == 0) color = {0.1, 0.1, 0.1};
        if (!fromTable && pen == 1) color = {1, 1, 1};
        penColors_.push_back(color);
        // The 0.7 alpha affects the look of the tip; the colour handed to the brush comes from
        // penColors_, and its alpha from the brush itself.
        penTips_[pen]->setColor({color.r, color.g, color.b, 0.7});
    }
}

void PaintCanvas::selectBrushShape(int shape) {
    // Must run while brush.shape is still the old shape. Showing the old skin before hiding the
    // new one also makes tapping the selected shape again harmless: it ends hidden, still marked
    // as selected.
    shapeSkins_.at(brush.shape - 1)->setAlpha(1);
    shapeSkins_.at(shape - 1)->setAlpha(0);
    brush.shape = shape;
    refreshBrushPreview();
}

void PaintCanvas::refreshBrushPreview() {
    // A change of size or shape needs a new image, so the old one is removed first. A change of
    // colour alone goes through recolourBrush().
    if (preview_) preview_->remove();
    preview_ = app().assetLoader().NewImageRect(previewSquare_, kShapesSheet, {brush.size, brush.size},
                                                {.frame = brush.shape});
    preview_->setColor(brush.color);
}

// Motion.

void PaintCanvas::slide(SlidingPanel& panel, double to, Millis time, Callback then) {
    // The tween is given a target on the panel's own axis alone, so the other coordinate stays
    // where placeControls() put it.
    Tween tween{.time = time, .onComplete = std::move(then)};
    (panel.sideways ? tween.x : tween.y) = to;
    panel.group->tween(std::move(tween));
}

// Sends the panels to their hidden places whether or not they are open, all over the same time.
void PaintCanvas::closeAllPanels(Callback then) {
    for (SlidingPanel* panel :
         {&voicePanel_, &pensPanel_, &shapesGrid_, &stickersGrid_, &backgroundsGrid_, &stampsGrid_}) {
        slide(*panel, panel->hidden, kSlide);
    }
    // One slide carries `then`, so it runs once. As the slides take equally long, the colour
    // panel's end stands for the end of them all.
    slide(colourPanel_, colourPanel_.hidden, kSlide, std::move(then));
}

void PaintCanvas::openBrushPanels() {
    // Opening waits for the closing slide, so two sets of panels do not cross on the screen. From
    // press to rest this takes 300 + 300 + 100 ms.
    closeAllPanels([this] {
        for (const Ref<>& shape : shapeImages_) shape->setColor(brush.color);
        slide(colourPanel_, colourPanel_.shown - kNudge, kSlide);
        slide(shapesGrid_, shapesGrid_.shown - kNudge, kSlide);
        // The pens panel carries the follow-up for all three, since they slide for the same time.
        slide(pensPanel_, pensPanel_.shown - kNudge, kSlide, [this] {
            for (SlidingPanel* panel : {&colourPanel_, &pensPanel_, &shapesGrid_}) {
                slide(*panel, panel->shown, kSettle);
            }
        });
    });
}

void PaintCanvas::openVoicePanel() {
    closeAllPanels([this] {
        slide(voicePanel_, voicePanel_.shown - kNudge, kSlide,
              [this] { slide(voicePanel_, voicePanel_.shown, kSettle); });
    });
}

void PaintCanvas::openSidePanel(SlidingPanel& grid) {
    // The grid is captured by reference and used after this call returns, so it has to be one of
    // the canvas's member panels, not a local or a temporary.
    closeAllPanels([this, &grid] {
        slide(grid, grid.shown - kNudge, kSlide, [this, &grid] { slide(grid, grid.shown, kSettle); });
    });
}

void PaintCanvas::openToolbars() {
    // Below 1 the button has faded or is still fading, so the bars are open or on the move and a
    // repeated press is ignored.
    if (openButton_->alpha() < 1) return;
    slide(topBar_, topBar_.shown - kNudge, kSlide, [this] {
        slide(topBar_, topBar_.shown, kSettle);
        slide(leftBar_, leftBar_.shown, kSettle);
    });
    slide(leftBar_, leftBar_.shown - kNudge, kSlide);
    openButton_->tween({.alpha = 0, .time = kSlide});
    closeButton_->tween({.alpha = 1, .time = kSlide});
}

void PaintCanvas::closeToolbars() {
    // A short movement before the real slide. Hidden panels are skipped, because a target near the
    // shown place would bring them onto the screen.
    for (SlidingPanel* panel : {&colourPanel_, &shapesGrid_, &backgroundsGrid_, &stickersGrid_, &stampsGrid_}) {
        if (panel->isOpen()) slide(*panel, panel->shown - kNudge, kSettle);
    }
    if (pensPanel_.isOpen()) slide(pensPanel_, pensPanel_.shown - kNudge, kSettle);
    // The voice panel is nudged downwards, towards its hidden place below the screen, whereas the
    // right-hand panels and the pens first move further in.
    if (voicePanel_.isOpen()) slide(voicePanel_, voicePanel_.shown + kNudge, kSettle);
    slide(leftBar_, leftBar_.shown - kNudge, kSettle);
    // The top bar carries the second stage, which begins when the nudge is over and sends the
    // panels and both bars away together.
    slide(topBar_, topBar_.shown - kNudge, kSettle, [this] {
        closeAllPanels();
        slide(topBar_, topBar_.hidden, kSlide);
        slide(leftBar_, leftBar_.hidden, kSlide);
        // Alpha is back at 1 when this fade ends, and until then openToolbars() ignores presses.
        openButton_->tween({.alpha = 1, .time = kSlide});
        closeButton_->tween({.alpha = 0, .time = kSlide});
    });
}

}  // namespace plimble
