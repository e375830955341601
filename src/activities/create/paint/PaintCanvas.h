#pragma once

#include <optional>
#include <vector>

#include "app/TrackedScene.h"
#include "app/documents/CreationId.h"
#include "engine/display/Color.h"
#include "engine/display/Group.h"
#include "engine/display/Line.h"
#include "engine/motion/Task.h"
#include "toolkit/Button.h"

namespace plimble {

/// How a background picture is fitted to the canvas.
enum class CanvasFit { Contain, Cover };

class Slider;

/// A bar or panel of the canvas's controls, which slides between a place off the screen and its place on it.
struct SlidingPanel {
    Ref<Group> group;
    bool sideways = true;  ///< Along x; else along y.
    double hidden = 0, shown = 0;

    bool isOpen() const;
};

/// What the brush lays: a frame of the shapes sheet, its size in content units and its colour.
struct PaintBrush {
    static constexpr int kRoundShape = 4;  ///< The round dab, the one shape that draws a continuous line.
    static constexpr int kShapes = 16;
    static constexpr double kMinSize = 2, kMaxSize = 100;

    int shape = kRoundShape;
    double size = 24;
    Color color{0.7, 0.15, 0.15, 1};
};

/// The painting canvas: the child paints a picture of 720 by 640 with brushes, and keeps it as a creation, a picture
/// and its thumbnail named by the creation's id. Opened with `isEditMode`, it paints over the current custom picture.
class PaintCanvas : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    static constexpr Size kCanvasSize{720, 640};

    PaintBrush brush;

    /// The bars and panels stand at the screen's edges, so they are built again for its new shape, put away.
    void onDeviceSizeChange() override;

    const CreationId& level() const { return level_; }
    bool isEditMode() const { return params().isEditMode; }

    /// Hides the newest entry; redo shows it again.
    void undoStroke();
    void redoStroke();
    /// Asks first; on "Yes" the canvas is white and empty again.
    bool wipeCanvas();
    void setCanvasColor(Color color);
    /// Replaces the background picture, which lies over the canvas colour and the opened picture.
    void setBackgroundPicture(const Ref<>& picture, CanvasFit fit);
    /// An item dropped from content coordinates onto the picture, as a history entry.
    void commitItem(const Ref<>& item);

    /// Writes the picture and its thumbnail and goes back to the creations. A failed write is reported, the child stays
    /// with the picture, and nothing is registered; a second press while the first is under way does nothing.
    bool savePicture();
    /// Puts the picture into the device's photo library, and stays.
    bool saveToPhotoLibrary();
    /// Goes back without saving; a new picture leaves no voice note behind.
    bool leaveCanvas();

    // The controls.
    void openToolbars();
    void closeToolbars();
    /// Every panel slides out; `then` runs when they are gone.
    void closeAllPanels(Callback then = {});
    void openBrushPanels();
    void openVoicePanel();
    void openSidePanel(SlidingPanel& grid);
    void setBrushSize(int value);
    void setBrushChannel(int channel, int value);
    /// A pen's colour, keeping the brush's alpha.
    void pickPenColor(Color color);
    /// From the table, or mixed at random.
    void setPenColors(bool fromTable);
    void selectBrushShape(int shape);
    /// A backgrounds-grid cell: "userAdd", "white", "currColor", or the asset id of a drawing or player item.
    void chooseBackground(const std::string& id);
    /// A new sticker, or a stamp of scattered copies, beside the grid and level with the cell, to be dragged on.
    Ref<> spawnItem(const Ref<Group>& cell, const SlidingPanel& grid, const std::string& name, int index, double scale,
                    bool isStamp);
    const std::vector<Color>& penColors() const { return penColors_; }

    const std::vector<Ref<>>& history() const { return history_; }
    const std::vector<Ref<>>& redoList() const { return redoList_; }
    Ref<Group> paintLayer() const { return paint_; }
    Ref<Group> itemsLayer() const { return items_; }

private:
    void create() override;
    void enter() override;
    void exit() override;

    Ref<Group> addLayer(const Ref<Group>& parent, const std::string& id);
    void buildBase();
    void buildPaintLayer();
    void buildControls();
    /// Where the bars, panels and buttons go on the screen as it is, each at its hidden place.
    void placeControls();
    void buildBars();
    void buildColourPanel();
    void buildPensPanel();
    void buildShapesGrid();
    /// A scrolling grid of two columns beside the screen's right edge, `height` high, or as high as the screen.
    SlidingPanel buildGrid(const std::string& id, int cells, double height,
                           const std::function<void(const Ref<Group>& cell, int index)>& fill);
    void slide(SlidingPanel& panel, double to, Millis time, Callback then = {});
    void refreshBrushPreview();
    void buildBackgroundsGrid();
    void buildStickersGrid();
    void buildStampsGrid();
    bool dragItem(const Ref<>& item, const Touch& touch);
    void recolourBrush();
    bool paint(const Touch& touch);
    Ref<> addDab(const Ref<Group>& stroke, Vec2 at);
    /// Floating items go onto the picture, and the base and the paint layer into one group, which is handed back.
    Ref<Group> composePicture();
    /// The base and the paint layer back in their places.
    void decompose(const Ref<Group>& picture);
    bool writePicture(const Ref<Group>& picture);
    void leave();

    CreationId level_;
    std::vector<Ref<Group>> layers_;
    Ref<Group> grouping_, base_, paint_, items_, overlay_, config_;
    Ref<> canvasRect_, backgroundPicture_;
    Color canvasFillColor_{1, 1, 1, 1};

    std::vector<Ref<>> history_;
    std::vector<Ref<>> redoList_;

    // The stroke being laid.
    bool drawing_ = false;
    std::optional<Vec2> last_;
    Vec2 strokeStart_;
    Ref<Group> stroke_;
    Ref<Line> line_;
    Ref<> circle_;

    SlidingPanel topBar_, leftBar_, colourPanel_, voicePanel_, pensPanel_, shapesGrid_;
    SlidingPanel backgroundsGrid_, stickersGrid_, stampsGrid_;
    Ref<> currBGColorItem_;
    Ref<UiButton> openButton_, closeButton_;
    Ref<Group> previewSquare_;
    Ref<> preview_, swatch_;
    std::vector<Ref<Slider>> sliders_;  ///< S, R, G, B, A.
    std::vector<Ref<>> penTips_, shapeImages_, shapeSkins_;
    std::vector<Color> penColors_;

    bool leaving_ = false;  ///< Set by the first press that saves or leaves, and cleared if the save fails.
    Task photoSave_;        ///< A copy for the photo library about to be made: further presses wait for it.
};

}  // namespace plimble
