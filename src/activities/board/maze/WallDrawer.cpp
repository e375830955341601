/*
 * Puts a maze's pictures and walls on display. Stored walls and the child's finished strokes share
 * `draw`, while a stroke in progress gets plain bars that are replaced at each call. Order
 * matters, since a wall's shape can depend on the one before it in `lines`.
 */
#include "activities/board/maze/WallDrawer.h"

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Alerts.h"
#include "media/assets/AssetLoader.h"

namespace plimble {

Ref<> addMazePicture(App& app, const Ref<Group>& layer, const MazePictureSource& source) {
    AssetLoader& assets = app.assetLoader();
    Ref<> picture;
    if (source.file) {
        const std::string& path = source.file->path;
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
        // file's name and the folder is empty. "a/b/c.png" splits into "a/b/" and "c.png".
        const std::size_t slash = path.rfind('/') + 1;
        picture = assets.NewImageRect(layer, path.substr(slash), source.size,
                                      {.isCustom = true, .customPath = path.substr(0, slash), .mayBeMissing = true});
    } else if (!source.assetId.empty()) {
        picture = assets.NewImageRect(layer, source.assetId, source.size, {.mayBeMissing = true});
    }
    // Also reached when the source has neither a file nor an asset id.
    if (!picture) {
        app.engine().alerts().show({"Can't find image", "Image " + source.name() + " may have been deleted"});
    }
    return picture;
}

void WallDrawer::init(const MazeRecord& record) {
    fill_ = record.wallFill();
    outline_ = record.wallOutline();
}

void WallDrawer::drawLineArr(App& app, const MazeRecord& record, const Ref<Group>& bars, const Ref<Group>& outlines,
                             std::vector<DrawnWall>& lines) {
    init(record);
    for (const MazeWall& wall : record.maze) lines.push_back(draw(app, wall, bars, outlines, lines));
}

void WallDrawer::designLineArr(App& app, const std::vector<Vec2>& points, const Ref<Group>& bars,
                               const Ref<Group>& outlines, std::vector<DrawnWall>& lines) const {
    // `true` merges straight runs: (0,0), (10,0), (20,0) become one wall from (0,0) to (20,0),
    // where the preview draws two bars.
    for (const MazeWall& wall : WallLayout::wallsAlong(points, true))
        lines.push_back(draw(app, wall, bars, outlines, lines));
}

void WallDrawer::previewLineArr(const std::vector<Vec2>& points, const Ref<Group>& layer,
                                std::vector<Ref<>>& preview) const {
    for (const Ref<>& bar : preview) bar->remove();
    preview.clear();
    // A fresh list, so a slanted bar takes its shift from the preview's own earlier bars and not
    // from walls on the board.
    std::vector<WallShape> shapes;
    WallLayout::appendAll(shapes, WallLayout::wallsAlong(points, false));
    for (const WallShape& shape : shapes) {
        preview.push_back(layer->add<Rect>(Size{WallShape::barWidth, shape.length}, fill_)
                              .at(shape.centre)
                              .with({.rotation = shape.rotation}));
    }
}

DrawnWall WallDrawer::draw(App& app, const MazeWall& wall, const Ref<Group>& bars, const Ref<Group>& outlines,
                           const std::vector<DrawnWall>& lines) const {
    // After an upright wall, one from (0,0) to (10,-10) is centred on (4,-6) instead of (5,-5); as
    // the first wall, it is centred on (6,-4).
    const WallShape shape = WallLayout::shape(wall, lines.empty() ? nullptr : &lines.back().shape);
    const auto rect = [&](const Ref<Group>& layer, double width, Color color) {
        return layer->add<Rect>(Size{width, shape.length}, color).at(shape.centre).with({.rotation = shape.rotation});
    };
    DrawnWall drawn{.shape = shape,
                    .bar = rect(bars, WallShape::barWidth, fill_),
                    .outline = rect(outlines, WallShape::outlineWidth, outline_)};
    // Added once the bar has its place and rotation. The body belongs to the bar and not to the
    // outline; with no friction or bounce of its own, it adds neither grip nor rebound.
    app.physics().addBody(drawn.bar, {.type = BodyType::Static, .density = 10, .friction = 0, .bounce = 0});
    return drawn;
}

}  // namespace plimble
