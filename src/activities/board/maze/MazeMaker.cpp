/*
 * Runs the making of a maze over three pages: one that gathers size, pictures and colours, one for
 * choosing the colours, and the board where walls are drawn. They share the record in the app's
 * state, which `newMaze` begins on first use; the first page reads from it which steps are done.
 * The board works on a copy and writes that back only after the thumbnail and the maze file are
 * saved. `leaving_` drops further presses once a page is on its way out, and it must be cleared
 * when a page is built or a save fails.
 */
#include "activities/board/maze/MazeMaker.h"

#include <chrono>

#include "activities/board/maze/MazeFiles.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/FileTypes.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/Alerts.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Controls.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

// Scene changes wait this long, so they run from a timer after the button's own handler has
// returned.
constexpr Millis kLeaveAfter = 10ms;
constexpr double kRowGap = 120;
constexpr double kTitleY = 45;
constexpr double kTickX = -360, kGoX = 380;  ///< From the centre, clear of the size control.

}  // namespace

// The reference points into the app's state, so a write through it is seen by the other pages. The
// mode "new" set here later makes `saved` enter the maze among the character's creations.
MazeRecord& newMaze(App& app) {
    auto& maze = app.state().newMaze;
    if (!maze) maze = std::make_shared<MazeRecord>(MazeRecord{.mode = "new"});
    return *maze;
}

void MazeCreatePage::create() {
    // The page may be built again after it was left, and a flag still set would make its buttons
    // dead.
    leaving_ = false;
    App& app = this->app();
    const AppState& state = app.state();
    MazeRecord& maze = newMaze(app);
    // A new maze comes without a name or a size.
    if (!maze.name) {
        // Only an unnamed maze gets these. Once named, it keeps its id and chosen size when the
        // child comes back from another step.
        maze.name = app.character().CreateCustomID();
        maze.size = SizeOption::Expert;
    }

    utils::createBG(app, view());
    ui::newText(app, view(), app.i10l().getString("newMazeTitle"), {.size = consts::headerFontSize})
        .at(state.center.x, state.sceneY + kTitleY);
    utils::addBackButton(app, view(), [this] {
        // `exchange` hands back the old value while setting the flag, so the first press passes
        // and a second one ends here.
        if (std::exchange(leaving_, true)) return;
        utils::showLoading(this->app(), view());
        after(kLeaveAfter, [this] { this->app().navigation().returnTo(consts::MyCreationsScreenName); });
    });

    const bool colorsSet = maze.fillColor && maze.strokeColor;
    const double left = state.center.x + kTickX;
    int row = 0;
    // The order of the calls sets the layout: the first row lies 120 below the scene's top, the
    // second 240. The tick marks a step that is already done.
    const auto addRow = [&](bool done, const Ref<>& control) {
        ++row;
        const double y = state.sceneY + row * kRowGap;
        if (done) app.assetLoader().NewImage(view(), "vsign", {.frame = 1, .scale = 0.8}).at(left, y);
        control.at(state.center.x, y);
    };
    const auto step = [&](const char* key, Callback onPress) {
        return ui::newTextButton(app, view(), key, std::move(onPress),
                                 {.skin = "buttonTemplate2", .over = "buttonTemplateOver2"});
    };
    // The size's row is ticked from the start, since a size has been set above. Segments run
    // against the sizes' numbers: size 1 selects segment 3, and pressing segment 3 gives 4 - 3 = 1
    // again. The handler writes straight into the shared record, which must therefore outlive the
    // control.
    addRow(true,
           utils::createSegmentControl(app, view(),
                                       {.labels = app.i10l().getList("mazeSize"),
                                        .selected = 4 - static_cast<int>(maze.size),
                                        .segmentWidth = 200,
                                        .onPress = [&maze](int segment) { maze.size = SizeOption(4 - segment); }}));
    const FileTypes& types = app.consts().fileTypes;
    const auto pick = [this](const FileType& type) {
        return [this, &type] {
            // Checked before the write, so that a quick press on another row cannot change the
            // type after the first press has settled it.
            if (leaving_) return;
            // A pointer into the app's constants, which must stay in place while the picture page
            // uses it; `completedMaze` clears it.
            newMaze(this->app()).TypeToShow = &type;
            leaveFor(consts::PictureSelectScreenName);
        };
    };
    addRow(maze.bg.has_value(), step("selectBG", pick(types.bg)));
    addRow(maze.player.has_value(), step("selectPlayer", pick(types.mazePlayer)));
    addRow(maze.home.has_value(), step("selectHome", pick(types.mazeHome)));
    addRow(colorsSet, step("selectColor", [this] { leaveFor(consts::SelectColorScreenName); }));

    // The board opens only for a maze with all its pictures and both colours. The size needs no
    // test, as it has a value from the start.
    if (maze.bg && maze.player && maze.home && colorsSet) {
        ui::newRoundImageButton(app, view(), "go",
                                [this] {
                                    utils::showLoading(this->app(), view());
                                    this->app().navigation().gotoScene(consts::DrawBoardScreenName);
                                },
                                {.scale = 1.5})
            .at(state.center.x + kGoX, state.sceneY + 3 * kRowGap)
            ->setId("go");
    }
}

void MazeCreatePage::enter() {
    // The creations' page shows it while the maker is built.
    engine().activityIndicator().hide();
}

// `scene` is kept as a bare pointer until the timer fires, so pass a string that lasts, such as a
// scene name constant.
void MazeCreatePage::leaveFor(const char* scene) {
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    after(kLeaveAfter, [this, scene] { app().navigation().gotoScene(scene); });
}

// The order matters: entry 1 is the fill and entry 0 the outline that the page starts with, and an
// entry's index also gives its swatch's id and place. There are sixteen, for four rows of four.
const std::vector<Color>& SelectColorPage::palette() {
    static const std::vector<Color> colors{
        {0.059, 0.059, 0.059}, {0.941, 0.941, 0.941}, {0.471, 0, 0},         {0.996, 0, 0.016},
        {1, 0.361, 0},         {0.941, 0.694, 0},     {0.941, 0.878, 0},     {0.941, 0.62, 0.863},
        {0.518, 0.275, 0.902}, {0.518, 0.02, 0.333},  {0.039, 0.039, 0.314}, {0.106, 0.361, 0.922},
        {0, 0.706, 1},         {0.047, 0.255, 0.047}, {0, 0.498, 0.016},     {0.039, 0.706, 0.039}};
    return colors;
}

namespace {

// The gap is measured between centres, so swatches 100 wide stand 30 apart.
constexpr double kSwatch = 100, kSwatchCorner = 10, kSwatchGap = 130, kPaletteTop = 120;
constexpr double kTakeWithin = 75;  ///< Three quarters of a swatch, from a target's centre.
constexpr Millis kGlide = 100ms;
constexpr double kClearOfButtons = 8;  ///< Between the back button and the figure beside it.

// The record keeps a colour as a list of red, green and blue; the alpha is not carried over.
std::vector<double> channelsOf(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

void SelectColorPage::create() {
    leaving_ = false;
    App& app = this->app();
    const AppState& state = app.state();
    utils::createBG(app, view());
    utils::addBackButton(app, view(), [this] { leave(false); });
    // The page starts from these two and not from colours the maze already has, so "go" without
    // any dragging stores them, while going back leaves the maze's own.
    fill_ = palette()[1];
    outline_ = palette()[0];

    const double labelX = state.sceneX + 130, swatchX = labelX + 150;
    const auto swatch = [&](Color color, double y) {
        const auto square = view()->add<RoundedRect>(Size{kSwatch, kSwatch}, kSwatchCorner, color).at(swatchX, y);
        square->setStroke(5, kBlack);
        return Ref<Shape>(square);
    };
    const auto label = [&](const char* key, double y) {
        ui::newText(app, view(), app.i10l().getString(key), {.size = 40}).at(labelX, y);
    };
    const double middle = state.center.y;
    label("fill", middle - 110);
    fillSwatch_ = swatch(fill_, middle - 110);
    const auto sample = view()->add<RoundedRect>(Size{300, 40}, 4.0, fill_).at((labelX + swatchX) / 2, middle);
    sample->setStroke(10, outline_);
    sample_ = sample;
    label("stroke", middle + 110);
    outlineSwatch_ = swatch(outline_, middle + 110);

    // Emptied first, because the page may be built more than once and index n here must stay the
    // place of palette entry n.
    places_.clear();
    for (int index = 0; index < std::ssize(palette()); ++index) {
        // Index 6 goes to column 2 and row 1: 50 + 260 right of the centre, and 120 + 130 below
        // the scene's origin.
        const Vec2 place{state.center.x + kSwatch / 2 + (index % 4) * kSwatchGap,
                         state.sceneOriginY + kPaletteTop + (index / 4) * kSwatchGap};
        places_.push_back(place);
        const auto square = view()->add<RoundedRect>(Size{kSwatch, kSwatch}, kSwatchCorner, palette()[index]).at(place);
        square->setId("color" + std::to_string(index + 1));
        square->onTouch(
            [this, index, swatch = Ref<>(square)](const Touch& touch) { return onSwatchTouch(touch, index, swatch); });
    }
    ui::newRoundImageButton(app, view(), "go", [this] { leave(true); })
        .at(state.center.x, state.maxContentY - 70)
        ->setId("go");
}

// Drags a copy of a swatch while the swatch itself stays in the palette. `dragged_` is set from
// the press until the release, so one colour at a time is in hand.
bool SelectColorPage::onSwatchTouch(const Touch& touch, int index, const Ref<>& swatch) {
    if (touch.began()) {
        // A second finger gets no copy of its own while another is being dragged.
        if (dragged_) return true;
        swatch->capture(touch);
        dragged_ = view()
                       ->add<RoundedRect>(Size{kSwatch, kSwatch}, kSwatchCorner, palette()[index])
                       .at(view()->toLocal(touch.position));
        app().music().playEventSound("partPick");
        return true;
    }
    // Passes over touches that this swatch has not captured, so another finger cannot move or drop
    // the copy.
    if (!dragged_ || !swatch->holds(touch)) return true;
    dragged_->setPosition(view()->toLocal(touch.position));
    if (!touch.over()) return true;
    swatch->releaseTouches();
    const Vec2 at = dragged_->position();
    // Emptying `dragged_` now lets the next drag begin while this copy still glides; the local
    // reference serves the tween.
    const Ref<Shape> copy = std::exchange(dragged_, {});
    // The two targets lie 220 apart, more than twice the reach of 75, so a drop is never within
    // reach of both.
    const auto near = [&](const Ref<Shape>& target) { return at.distanceTo(target->position()) <= kTakeWithin; };
    // The fill is tried first.
    const Ref<Shape> target = near(fillSwatch_) ? fillSwatch_ : near(outlineSwatch_) ? outlineSwatch_ : Ref<Shape>{};
    // A miss sends the copy back to its place in the palette, where it is removed; no colour
    // changes.
    if (!target) {
        tween(copy, {.position = places_[index], .time = kGlide, .thenRemove = true});
        app().music().playEventSound("partReturn");
        return true;
    }
    const Color color = palette()[index];
    target->setColor(color);
    // The sample bar shows both choices together: its inside follows the fill and its edge the
    // outline.
    if (target == fillSwatch_) {
        fill_ = color;
        sample_->setColor(color);
    } else {
        outline_ = color;
        sample_->setStrokeColor(color);
    }
    tween(copy, {.position = target->position(), .time = kGlide, .thenRemove = true});
    app().music().playEventSound("draw");
    return true;
}

void SelectColorPage::leave(bool keep) {
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    // The colours are stored before the scene change is scheduled, so the creation page finds them
    // when it decides which steps are ticked.
    if (keep) {
        MazeRecord& maze = newMaze(app());
        maze.fillColor = channelsOf(fill_);
        maze.strokeColor = channelsOf(outline_);
    }
    after(kLeaveAfter, [this] { app().navigation().gotoScene(consts::MazeCreateSceneName); });
}

// Builds the board from the back to the front and sets each part up before something reads it: the
// record before the pictures, the lattice before the sizes and the buttons before the corners.
void MazeDrawBoard::create() {
    App& app = this->app();
    const AppState& state = app.state();
    app.physics().start();
    leaving_ = false;
    // Walls of an earlier visit must go, or `save` would write them into this maze.
    lines_.clear();
    tempLines_.clear();
    // A board opened on its own, with no maze begun on the main page, still saves under an id of its own.
    if (!newMaze(app).name) newMaze(app).name = app.character().CreateCustomID();
    // A copy: going back without saving leaves the shared record as it is here.
    record_ = newMaze(app);
    view()->onTouch([this](const Touch& touch) { return onBoardTouch(touch); });
    // Background, pictures and walls go into this group, while buttons, dots and the stroke's
    // preview go into the view. The thumbnail is taken from the group alone and so shows none of
    // those.
    maze_ = view()->add();

    const SizeOption size = record_.size;
    const MazePictureSources pictures =
        mazeFiles::mazePictures(record_, app.consts().fileTypes, {}, state.visible().size());
    lattice_ = MazeLattice::of(size, consts::designSize);
    const Size playerSize{consts::gridSizes[size], consts::gridSizes[size] - consts::playerHeightDif[size]};
    const Size homeSize{lattice_.cell, lattice_.cell};
    // The buttons lie above the maze, which was added first; the figure starts beside the back button, in the same
    // band along the top, clear of the lattice's lines below it.
    backButton_ = ui::newRoundImageButton(app, view(), "back", [this] { goBack(); }, {.scale = 0.5});
    backButton_->setId("back");
    eraseButton_ = ui::newRoundImageButton(app, view(), "erase", [this] { eraseLast(); }, {.scale = 0.5});
    eraseButton_->setId("erase");
    goButton_ = ui::newRoundImageButton(app, view(), "go", [this] { save(); }, {.scale = 0.5});
    goButton_->setId("go");
    placeButtons();
    // Must follow `placeButtons`, since it reads where the back button's right edge has come to
    // lie.
    corners_ = mazeCorners(state.safeArea(), playerSize, homeSize, backButton_->bounds().right + kClearOfButtons);

    if (const Ref<> bg = addPicture(pictures.bg)) bg.at(state.center);
    // Added between the background and the two pictures, so what is put into it is covered by the
    // figure and the home but not by the background.
    underLayer_ = maze_->add();
    player_ = addPicture(pictures.player);
    if (player_) {
        player_.at(corners_.player).with({.id = "player"});
        // The body is narrower than a cell: with cells of 100 the radius is 44, which leaves 6 on
        // either side in a passage one cell wide.
        app.physics().addBody(
            player_,
            {.type = BodyType::Dynamic, .density = 10, .friction = 0, .bounce = 0, .radius = (lattice_.cell - 12) / 2});
        makeDraggable(player_);
    }
    home_ = addPicture(pictures.home);
    if (home_) {
        home_.at(corners_.home).with({.id = "home"});
        app.physics().addBody(
            home_,
            {.type = BodyType::Dynamic, .density = 10, .friction = 0, .bounce = 0, .radius = homeSize.width / 2});
        makeDraggable(home_);
    }

    const auto dots = view()->add();
    // The bounds are inclusive because dots mark the corners of cells: 8 by 5 cells need 9 by 6
    // dots.
    for (int column = 0; column <= lattice_.columns; ++column) {
        for (int row = 0; row <= lattice_.rows; ++row) {
            dots->add<Circle>(2.0, Color{1, 1, 1, 0.5})
                .at(lattice_.origin + Vec2{column * lattice_.cell, row * lattice_.cell});
        }
    }

    drawer_.init(record_);
    // A maze being edited gets its saved walls back, and its pictures move from the corners to
    // their saved places. In other modes the board starts without walls.
    if (record_.mode == "edit") {
        drawer_.drawLineArr(app, record_, maze_, underLayer_, lines_);
        if (player_ && record_.player && record_.player->x) player_->setPosition(record_.player->position());
        if (home_ && record_.home && record_.home->x) home_->setPosition(record_.home->position());
    }
}

Ref<> MazeDrawBoard::addPicture(const std::optional<MazePictureSource>& source) {
    return source ? addMazePicture(app(), maze_, *source) : Ref<>{};
}

void MazeDrawBoard::makeDraggable(const Ref<>& picture) {
    picture->onTouch([this, picture](const Touch& touch) {
        if (touch.began()) {
            picture->capture(touch);
            return true;
        }
        if (!picture->holds(touch)) return true;
        picture->setPosition(maze_->toLocal(touch.position));
        // The picture has a dynamic body, so speed picked up from the physics would carry it away
        // from the finger; it is cleared at each step of the drag.
        app().physics().bodyOf(picture).setVelocity({});
        if (touch.over()) picture->releaseTouches();
        return true;
    });
}

bool MazeDrawBoard::onBoardTouch(const Touch& touch) {
    // Walls are kept in the maze group's coordinates, so the touch is converted before it is
    // snapped.
    const Vec2 point = maze_->toLocal(touch.position);
    if (touch.began()) {
        view()->capture(touch);
        stroke_.emplace(lattice_, point);
        return true;
    }
    if (!stroke_ || !view()->holds(touch)) return true;
    // `moveTo` stands first so that it also runs for the lifting touch, whose node belongs to the
    // wall. The preview is redrawn only when a node was added, and not at the end, where it is
    // cleared anyway.
    if (stroke_->moveTo(point) && touch.moved()) drawer_.previewLineArr(stroke_->points(), view(), tempLines_);
    if (touch.over()) {
        drawer_.previewLineArr({}, view(), tempLines_);
        // A mere tap has a single node and leaves nothing behind.
        if (stroke_->makesWalls()) drawer_.designLineArr(app(), stroke_->points(), maze_, underLayer_, lines_);
        stroke_.reset();
        view()->releaseTouches();
    }
    return true;
}

// Takes back the newest wall and does nothing on an empty board.
void MazeDrawBoard::eraseLast() {
    if (lines_.empty()) return;
    // Copied before `pop_back`, which would leave a reference to the last element dangling.
    const DrawnWall wall = lines_.back();
    lines_.pop_back();
    // The body is found through the bar, so it is removed while the bar is still there.
    app().physics().bodyOf(wall.bar).remove();
    wall.bar->remove();
    if (wall.outline) wall.outline->remove();
}

// Needs all three buttons to exist.
void MazeDrawBoard::placeButtons() {
    constexpr double kInset = 40;
    const AppState& state = app().state();
    const double top = state.sceneY + kInset;
    backButton_->setPosition({state.sceneX + kInset, top});
    eraseButton_->setPosition({state.center.x, top});
    goButton_->setPosition({state.maxContentX - kInset, top});
}

void MazeDrawBoard::goBack() {
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    after(kLeaveAfter, [this] { app().navigation().gotoScene(consts::MazeCreateSceneName); });
}

// Gathers the board into a finished record, then writes the thumbnail and the maze in turn.
// `leaving_` stays set throughout, so neither another save nor going back can cut in;
// `failedToSave` clears it again.
void MazeDrawBoard::save() {
    if (std::exchange(leaving_, true)) return;
    const auto position = [](const Ref<>& picture) {
        // A picture that is not on the board gives no position, and `completedMaze` then falls
        // back on its saved place or corner.
        return picture ? std::optional(picture->position()) : std::nullopt;
    };
    std::vector<MazeWall> walls;
    // Kept in drawing order, which `eraseLast` relies on if the maze is opened again.
    for (const DrawnWall& line : lines_) walls.push_back(line.shape.data);
    const MazeRecord completed = completedMaze(record_, position(player_), position(home_), corners_, std::move(walls));
    // `completed` is captured by value, as the callbacks run after this method has returned. Its
    // name is present because `create` gave the shared record one before copying it.
    after(kLeaveAfter, [this, completed] {
        this->app().bgManager().savePhoto(*this, this->app().consts().fileTypes.mazeThumb, maze_, *completed.name, {},
                                          [this, completed](bool thumbSaved) {
                                              // The maze file is written only once the thumbnail
                                              // is there; if that failed, the `||` skips
                                              // `saveMaze`.
                                              if (!thumbSaved || !mazeFiles::saveMaze(engine().storage(), completed))
                                                  return failedToSave();
                                              saved(completed);
                                          });
    });
}

void MazeDrawBoard::failedToSave() {
    // The maze stays on the board, so that the child's walls are not lost; the earlier files are as they were.
    engine().alerts().show({"Can't save maze", "The maze could not be saved. Please try again."});
    // Puts the group back at its own scale and origin, where its coordinates match the lattice and
    // the dots again, so that drawing can go on.
    maze_->setScale(1);
    maze_->setPosition({});
    leaving_ = false;
}

// Runs only after both files are written. The shared record is overwritten in place, not replaced,
// so references to it stay valid.
void MazeDrawBoard::saved(const MazeRecord& completed) {
    App& app = this->app();
    utils::showLoading(app, view());
    *app.state().newMaze = completed;
    after(kLeaveAfter, [this, completed] {
        App& app = this->app();
        app.state().mazeSize = completed.size;
        // An edited maze is saved under the id it already had, so only a new one is entered in the
        // character's list.
        if (completed.mode == "new") app.character().AddCustomLevel(*completed.name, MyCreationType::Maze);
        app.navigation().returnTo(consts::MyCreationsScreenName);
    });
}

}  // namespace plimble
