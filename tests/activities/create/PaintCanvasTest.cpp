/*
 * Plays the paint scene as a child would, with finger events and button taps, and checks what
 * comes of it. A test opens the scene, draws on the canvas or works its controls, and waits out
 * the slides and scene changes before it looks. Results are read from the undo and redo lists,
 * from a screenshot, or from the JPEG files and the character's list of pictures. The save tests
 * also break the disk at one operation after another, to show that a failed save costs the child
 * nothing.
 */
#include "activities/create/paint/PaintCanvas.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/Slider.h"
#include "harness/AppTest.h"
#include "support/FailingDisk.h"

namespace plimble {
namespace {

using testing::SizeIs;

// The brush colour of a freshly opened canvas, which the tests rely on when they draw without
// choosing a colour.
constexpr Color kRed{0.7, 0.15, 0.15, 1};

// Shares the steps of the tests: opening the scene, drawing in canvas units, and reading back what
// was saved. Canvas points count from the centre with y downwards, so they hold whatever the
// window's size.
class Paint : public AppTest {
protected:
    // Goes to the paint scene and hands out the scene that navigation then holds. The wait lets
    // the change of scene finish first; without it the old scene could still be current and the
    // cast would give null. With editMode the character's selected picture is opened instead of a
    // new one.
    PaintCanvas& open(bool editMode = false) {
        gotoScene(consts::PaintScenePath, {.isEditMode = editMode});
        wait(100ms);
        auto* canvas = dynamic_cast<PaintCanvas*>(app().navigation().currentScene());
        EXPECT_TRUE(canvas);
        return *canvas;
    }
    /// A point of the canvas, from its centre, on the screen.
    Vec2 onScreen(PaintCanvas& canvas, Vec2 point) { return canvas.paintLayer()->toScreen(point); }
    // Draws with one finger through the real input path. The list must hold at least one point, as
    // its front and back are read; with exactly one, the finger goes down and up in place, which
    // is a tap.
    void stroke(PaintCanvas& canvas, std::vector<Vec2> points) {
        Input& input = engine().input();
        input.fingerDown(1, onScreen(canvas, points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) input.fingerMoved(1, onScreen(canvas, points[i]));
        input.fingerUp(1, onScreen(canvas, points.back()));
        wait(20ms);
    }
    // The ids of the pictures registered with the character, which is a separate matter from the
    // files on disk.
    std::vector<CreationId> pictures() { return app().character().getCustomTypeLevels(MyCreationType::Puzzle); }
    /// The saved picture, one pixel a unit, read back.
    static Bitmap decoded(const std::string& bytes) { return Bitmap::decode(bytes).value_or(Bitmap{}); }
    // Compares to within 12 of 255 in each of red, green and blue, because JPEG does not give back
    // exact colours. For a channel of 0.7, which is 178.5, the values 167 to 190 pass. Alpha is
    // not compared.
    static bool near(Pixel pixel, Color color) {
        return std::abs(pixel.r - color.r * 255) < 12 && std::abs(pixel.g - color.g * 255) < 12 &&
               std::abs(pixel.b - color.b * 255) < 12;
    }
};

TEST_F(Paint, TheRoundBrushLaysOneLineBetweenTwoDabsAndSmallMovesAddNothing) {
    PaintCanvas& canvas = open();
    // 10 units is within half the brush size of the start, so it is not taken.
    stroke(canvas, {{-200, 0}, {-190, 0}, {-100, 0}, {0, 0}, {100, 0}});
    // However many points a stroke has, it is one entry, so one undo takes it all back.
    ASSERT_THAT(canvas.history(), SizeIs(1));
    const Ref<Group> laid = canvas.history().front().as<Group>();
    // The line comes first and the two dabs that round off its ends follow it.
    ASSERT_THAT(laid->children(), SizeIs(3));
    const Ref<Line> line = laid->children().front().as<Line>();
    ASSERT_TRUE(line);
    // The brush is 24 wide, so a move has to exceed 12 units to count. The point at -190 is 10
    // from the start and is missing; -100 is measured from -200 and is taken.
    EXPECT_EQ(line->points(), (std::vector<Vec2>{{-200, 0}, {-100, 0}, {0, 0}, {100, 0}}));
    EXPECT_EQ(line->strokeWidth(), 24);

    const Bitmap shot = engine().renderer().screenshot();
    const auto at = [&](Vec2 point) {
        const Vec2 pixel = onScreen(canvas, point);
        return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // -150 lies between two taken points, so red there proves that the line fills the gap and not
    // just the points themselves.
    EXPECT_TRUE(near(at({-150, 0}), kRed));
    EXPECT_TRUE(near(at({100, 0}), kRed));
    // The stroke reaches 12 units to either side of its middle, so 30 units away the canvas must
    // still be white.
    EXPECT_TRUE(near(at({-150, 30}), consts::ColorWhite));

    // A tap leaves one dab, in the brush's size and colour.
    canvas.brush.color = {0, 0, 1, 1};
    canvas.brush.size = 60;
    stroke(canvas, {{200, 200}});
    ASSERT_THAT(canvas.history(), SizeIs(2));
    const Ref<Group> tap = canvas.history().back().as<Group>();
    ASSERT_THAT(tap->children(), SizeIs(1));
    // A single dab is as wide as the brush, 60, and takes the colour set just before the tap.
    EXPECT_EQ(tap->children().front()->size(), (Size{60, 60}));
    EXPECT_EQ(tap->children().front()->color(), (Color{0, 0, 1, 1}));
}

TEST_F(Paint, UndoAndRedoTakeBackAndBringBackTheNewestEntries) {
    PaintCanvas& canvas = open();
    // With nothing drawn, both calls must simply do nothing.
    canvas.undoStroke();
    canvas.redoStroke();
    EXPECT_TRUE(canvas.history().empty());

    stroke(canvas, {{-100, -100}, {-50, -100}});
    stroke(canvas, {{100, 100}, {150, 100}});
    const Ref<> first = canvas.history().front(), second = canvas.history().back();
    canvas.undoStroke();
    canvas.undoStroke();
    // The two undos take back the second stroke and then the first, so the redo brings the first
    // one back and leaves the second waiting.
    canvas.redoStroke();
    EXPECT_EQ(canvas.history(), std::vector<Ref<>>{first});
    EXPECT_EQ(canvas.redoList(), std::vector<Ref<>>{second});
    // An undone stroke is hidden and stays in existence, which is what lets redo show the same
    // object again.
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(second->visible());

    // A dropped item keeps what was undone; a new stroke does not.
    const Ref<> item = canvas.itemsLayer()->add<Circle>(20).at(canvas.paintLayer()->position());
    // Puts the item into the history by the path of a dropped sticker, while the second stroke is
    // still waiting to be redone.
    canvas.commitItem(item);
    EXPECT_EQ(canvas.redoList(), std::vector<Ref<>>{second});
    canvas.redoStroke();
    EXPECT_EQ(canvas.history(), (std::vector<Ref<>>{first, item, second}));
    // The redone stroke is the newest in the history, yet it keeps its old place in the layer and
    // so lies beneath the item dropped in the meantime.
    EXPECT_LT(*canvas.paintLayer()->indexOf(second), *canvas.paintLayer()->indexOf(item));
    // Puts the second stroke back on the redo list, so that the new stroke has something to
    // discard.
    canvas.undoStroke();
    stroke(canvas, {{0, 0}});
    EXPECT_TRUE(canvas.redoList().empty());
    // The reference turns empty when its object is destroyed, so this shows that the discarded
    // stroke is gone and not merely hidden.
    EXPECT_FALSE(second);
}

TEST_F(Paint, ASavedPictureAndItsThumbnailHoldTheCanvasAloneAndRegisterOnce) {
    PaintCanvas& canvas = open();
    const CreationId id = canvas.level();
    canvas.setCanvasColor({0, 1, 0, 1});
    stroke(canvas, {{-300, 0}, {-200, 0}, {300, 0}});
    // Beyond the canvas's edge nothing is kept.
    stroke(canvas, {{340, -300}, {420, -300}});
    canvas.savePicture();
    // A second press before the scene has closed must not list the picture twice.
    canvas.savePicture();
    wait(50ms);
    EXPECT_EQ(pictures(), std::vector<CreationId>{id});

    const Bitmap picture = decoded(documents.read("puzzles/p" + id.text + ".jpg"));
    const Bitmap thumb = decoded(documents.read("thumbs/t" + id.text + ".jpg"));
    ASSERT_EQ(picture.size(), (Size{720, 640}));
    ASSERT_EQ(thumb.size(), (Size{180, 160}));
    // The picture is 720 by 640 with the canvas's centre at (360, 320), which the first stroke
    // crosses. The thumbnail is a quarter of that each way, so its centre is (90, 80).
    EXPECT_TRUE(near(picture.at(360, 320), kRed));
    EXPECT_TRUE(near(thumb.at(90, 80), kRed));
    // The top bar lies over the canvas's top edge on the screen, but not in the picture.
    EXPECT_TRUE(near(picture.at(360, 4), {0, 1, 0, 1}));
    // The second stroke runs at y -300, which is row 320 - 300 = 20. It starts in column 360 + 340
    // = 700 and would end in column 780, so 716 is on the part before the edge at 720.
    EXPECT_TRUE(near(picture.at(716, 20), kRed));

    // The save also leaves the scene, which takes a moment longer than writing the files.
    wait(100ms);
    EXPECT_NE(sceneName(), consts::PaintScenePath);
}

TEST_F(Paint, ThePaintingPacksNewPictureGoesBackToTheCreationsAndLeavesNothingOfIt) {
    // The way back depends on where the scene was entered from, so this test comes in through the
    // pack and its creations screen and does not use open().
    app().packManager().SetCurrentPack(consts::PaintPackName, blankScene());
    wait(1500ms);
    ASSERT_EQ(sceneName(), consts::MyCreationsScreenName);
    tapOn({.id = "newCreation"});
    wait(100ms);
    ASSERT_EQ(sceneName(), consts::PaintScenePath);
    auto& canvas = dynamic_cast<PaintCanvas&>(*app().navigation().currentScene());
    stroke(canvas, {{0, 0}, {100, 0}});
    const std::string voice = "voice/v" + canvas.level().text + ".aif";
    // Stands in for a recording made with this picture, so that leaving unsaved has a file to
    // clear away.
    documents.write(voice, "recorded");
    // The back button sits on a bar that starts off the screen, so the controls have to slide in
    // before it can be pressed.
    tap(find({.id = "openControls"}));
    wait(500ms);
    tap(find({.id = "back"}));
    wait(100ms);
    EXPECT_EQ(sceneName(), consts::MyCreationsScreenName);
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(documents.has(voice));
}

TEST_F(Paint, AFailedSaveKeepsTheChildOnTheCanvasWithThePictureAndRegistersNothing) {
    int reported = 0;
    // Each round lets a later disk operation fail, until a save finishes without reaching the
    // failing one. All operations of a save are covered this way, and the test needs no count of
    // them.
    for (int operation = 1;; ++operation) {
        PaintCanvas& canvas = open();
        stroke(canvas, {{-100, 0}, {100, 0}});
        const std::string id = canvas.level().text;
        // Earlier rounds leave their pictures registered, so the counts below are compared with
        // this one and not with zero.
        const std::size_t before = pictures().size();
        bool failed = false;
        {
            // The disk fails while this object lives. The result has to be read inside the block,
            // and the checks and the second save after it work on a sound disk again.
            const FailingDisk disk(operation);
            canvas.savePicture();
            failed = disk.hasFailed();
        }
        if (!failed) break;
        // Both files must decode to their full size. A missing or torn file decodes to an empty
        // bitmap and fails the comparison.
        const bool whole = decoded(documents.read("puzzles/p" + id + ".jpg")).size() == Size{720, 640} &&
                           decoded(documents.read("thumbs/t" + id + ".jpg")).size() == Size{180, 160};
        // No alert means the save counted as done, so the files must be whole and the picture
        // registered.
        if (!engine().alerts().current()) {
            // A failure after the files were whole is no loss.
            EXPECT_TRUE(whole) << operation;
            EXPECT_EQ(pictures().size(), before + 1) << operation;
            continue;
        }
        ++reported;
        EXPECT_EQ(engine().alerts().current()->title, "Can't Save Picture");
        engine().alerts().answer(1);
        EXPECT_EQ(pictures().size(), before) << operation;
        // For a new picture a half-finished save has to be cleared away, both the picture and its
        // thumbnail.
        EXPECT_FALSE(documents.has("puzzles/p" + id + ".jpg")) << operation;
        EXPECT_FALSE(documents.has("thumbs/t" + id + ".jpg")) << operation;
        // Gives a wrongly started change of scene time to show before the current scene is
        // checked.
        wait(20ms);
        EXPECT_EQ(app().navigation().currentScene(), &canvas) << operation;
        EXPECT_THAT(canvas.history(), SizeIs(1));

        // The child can try again.
        canvas.savePicture();
        EXPECT_EQ(pictures().size(), before + 1) << operation;
    }
    // Guards against a loop that ends too early: if the failures never reached the save, the
    // checks above would pass without having tested anything.
    EXPECT_GE(reported, 4);
}

TEST_F(Paint, TheBarsSlideInAndOutAndATransparentCloseButtonLetsTheOpenButtonBePressed) {
    PaintCanvas& canvas = open();
    const Ref<> top = find({.id = "topBar"}), left = find({.id = "leftBar"}), colours = find({.id = "colourPanel"});
    // The places while put away, kept so that closing can be checked to bring the bars back to
    // exactly the same spots.
    const double hiddenTop = top->y(), hiddenColours = colours->x();
    tap(find({.id = "openControls"}));
    wait(500ms);
    EXPECT_GT(top->y(), hiddenTop);
    EXPECT_GT(left->x(), 0);

    tap(find({.id = "paint"}));
    wait(800ms);
    const double shownColours = colours->x();
    // The colour panel comes in from the right, so shown means a smaller x; the top bar comes
    // down, so for it shown means a larger y.
    EXPECT_LT(shownColours, hiddenColours);
    // Pressed again, the panels slide out and back to the same place.
    tap(find({.id = "paint"}));
    // Partway through, the panel must be seen on its way out. The remaining 600 ms make up the
    // same 800 ms as the first slide in.
    wait(200ms);
    EXPECT_GT(colours->x(), shownColours);
    wait(600ms);
    EXPECT_EQ(colours->x(), shownColours);

    tap(find({.id = "closeControls"}));
    wait(500ms);
    EXPECT_EQ(top->y(), hiddenTop);
    EXPECT_EQ(colours->x(), hiddenColours);
    // The open button reacts again once it is fully shown, through the close button above it.
    tap(find({.id = "openControls"}));
    wait(500ms);
    EXPECT_GT(top->y(), hiddenTop);
    // None of the taps on the controls may have reached the canvas as paint.
    EXPECT_TRUE(canvas.history().empty());
}

// After a change of window while a panel slides in, the controls are put away off the new screen, and open again
// within it, so that the back button is always within reach.
TEST_F(Paint, TheBarsAndPanelsKeepToTheScreenWhenTheWindowChanges) {
    // A very wide window, a very small one and an upright one.
    for (const Size window : {Size{2520, 1080}, Size{480, 320}, Size{800, 1000}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        // Undoes the previous round's window, so that each change starts from the same size.
        engine().resize({1024, 742});
        open();
        tap(find({.id = "openControls"}));
        wait(500ms);
        tap(find({.id = "stickersIcon"}));
        wait(400ms);  // on its way in
        engine().resize(window);
        wait(20ms);
        // Has to be read after the resize, as both helpers below compare with the new screen. The
        // helpers look controls up by id again on each call and so do not hold on to one from
        // before the change.
        const Bounds screen = engine().screen().visible();
        // One unit of slack keeps rounding at the screen's edge from failing the check.
        const auto onScreen = [&](const char* id) { return screen.grown(1).contains(find({.id = id})->bounds()); };
        const auto offScreen = [&](const char* id) { return !find({.id = id})->bounds().overlaps(screen); };
        for (const char* closed : {"topBar", "leftBar", "colourPanel", "pensPanel", "voicePanel", "backgroundsGrid",
                                   "stickersGrid", "stampsGrid"})
            EXPECT_TRUE(offScreen(closed)) << closed;
        EXPECT_TRUE(onScreen("openControls"));

        tap(find({.id = "openControls"}));
        wait(500ms);
        EXPECT_TRUE(onScreen("back"));
        EXPECT_TRUE(onScreen("stickersIcon"));
        tap(find({.id = "stickersIcon"}));
        wait(800ms);
        const Ref<> grid = find({.id = "stickersGrid"});
        EXPECT_GE(grid->bounds().left, screen.left);
        EXPECT_LE(grid->toScreen({0, 0}).x, screen.right + 1) << "its top right corner";
        // Pressing the button, and not merely finding it on the screen, proves that it can be
        // reached.
        tap(find({.id = "back"}));
        wait(200ms);
        EXPECT_EQ(sceneName(), consts::MyCreationsScreenName);
    }
}

TEST_F(Paint, TheSlidersAndPensSetTheBrush) {
    PaintCanvas& canvas = open();
    const auto slider = [&](const char* id) { return find({.id = id}).as<Slider>(); };
    // Sliders run in hundredths of a channel: the red of 0.7 shows as 70 and full alpha as 100.
    EXPECT_EQ(slider("sliderR")->value(), 70);
    EXPECT_EQ(slider("sliderA")->value(), 100);
    // Pairs of slider value and resulting brush size. Sizes below 2 are raised to 2, so that a
    // slider at zero still paints.
    const std::pair<int, double> sizes[] = {{0, 2}, {1, 2}, {2, 2}, {57, 57}, {100, 100}};
    for (const auto& [value, size] : sizes) {
        canvas.setBrushSize(value);
        EXPECT_EQ(canvas.brush.size, size) << value;
    }

    canvas.setBrushChannel(3, 50);
    // A pen brings its red, green and blue but leaves the alpha set just before, hence 0.5 in the
    // result. Its green of 0.498 is 49.8 hundredths and shows as 50 on the slider.
    canvas.pickPenColor(canvas.penColors().at(3));
    EXPECT_EQ(canvas.brush.color, (Color{0, 0.498, 0.016, 0.5}));
    EXPECT_EQ(slider("sliderG")->value(), 50);
    EXPECT_EQ(slider("sliderA")->value(), 50);

    const Color before = canvas.brush.color;
    // The first two pens stay dark and white through repeated mixes, while the others may change.
    for (int mix = 0; mix < 5; ++mix) {
        canvas.setPenColors(false);
        EXPECT_EQ(canvas.penColors().at(0), (Color{0.1, 0.1, 0.1}));
        EXPECT_EQ(canvas.penColors().at(1), (Color{1, 1, 1}));
    }
    // New pens on offer must not change the colour the child is painting with.
    EXPECT_EQ(canvas.brush.color, before);

    canvas.selectBrushShape(7);
    // With the brush at 100, a step of 50 is not taken, and one of 51 is.
    stroke(canvas, {{-200, 0}, {-150, 0}, {-149, 0}, {-98, 0}});
    const Ref<Group> laid = canvas.history().back().as<Group>();
    // The brush is still at 100 from the last size set above. From -200 the point at -150 is 50
    // away and dropped, -149 is 51 away and taken, and -98 is 51 from that and taken: three dabs.
    EXPECT_THAT(laid->children(), SizeIs(3));  // a chain of dabs, and no line
    EXPECT_FALSE(laid->children().front().as<Line>());
}

TEST_F(Paint, AScreenWideEnoughForMorePensThanColoursHasOnePenForEachColour) {
    // The size has to be set before open() brings the app up.
    options.size = {3200, 742};
    PaintCanvas& canvas = open();
    EXPECT_THAT(canvas.penColors(), SizeIs(16));
    EXPECT_THAT(findAll({.asset = "penOver"}), SizeIs(16));
}

// Begun on a wide screen that then turns narrow, the canvas can still be left, and keeps the picture and the brush.
TEST_F(Paint, TheControlsFollowTheScreenAsItTurns) {
    options.size = {2520, 1080};
    launch();
    PaintCanvas& canvas = open();
    stroke(canvas, {{0, 0}, {100, 0}});
    canvas.selectBrushShape(7);
    // The window changes while the scene is open with a stroke on it, so the controls must adapt
    // without the canvas being lost.
    engine().resize({1024, 768});
    wait(100ms);
    EXPECT_TRUE(app().state().visible().contains(find({.id = "openControls"})->bounds()));
    tap(find({.id = "openControls"}));
    wait(500ms);
    for (const char* control : {"back", "save", "eraser", "wand"})
        EXPECT_TRUE(app().state().visible().contains(find({.id = control})->bounds())) << control;
    EXPECT_THAT(canvas.history(), SizeIs(1));
    EXPECT_EQ(canvas.brush.shape, 7);
    // The slider must agree with the brush after the turn, or the next touch of it would make the
    // size jump.
    EXPECT_EQ(find({.id = "sliderS"}).as<Slider>()->value(), canvas.brush.size);
    tap(find({.id = "back"}));
    wait(100ms);
    EXPECT_NE(sceneName(), consts::PaintScenePath);
}

TEST_F(Paint, AFloatingStickerGoesIntoThePhotoLibraryCopyAndTheCanvasStaysOpen) {
    PaintCanvas& canvas = open();
    stroke(canvas, {{-100, 0}, {100, 0}});
    // Placed over the canvas's centre but never dropped there, so it is on the items layer and not
    // in the history.
    const Ref<> sticker = canvas.itemsLayer()->add<Circle>(30, Color{0, 0, 1, 1}).at(canvas.paintLayer()->position());
    // Pressed again before the copy is made, as a child does.
    canvas.saveToPhotoLibrary();
    wait(100ms);
    canvas.saveToPhotoLibrary();
    wait(400ms);
    ASSERT_TRUE(engine().alerts().current());
    EXPECT_EQ(engine().alerts().current()->title, "Well Done!");
    engine().alerts().answer(1);
    EXPECT_FALSE(engine().alerts().current()) << "one copy, one alert";
    // The copy takes the sticker into the canvas. Its position is now counted from the canvas's
    // centre, so the same spot on the screen reads as (0, 0).
    EXPECT_EQ(sticker->parent(), canvas.paintLayer().get());
    EXPECT_EQ(sticker->position(), (Vec2{}));
    // The stroke is still the one entry; taking in the sticker adds none.
    EXPECT_THAT(canvas.history(), SizeIs(1));
    // A copy in the photo library is not a saved creation, so nothing is registered.
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(app().navigation().currentScene(), &canvas);
}

TEST_F(Paint, AStampDraggedOntoThePictureIsOneEntryAndADrawingFitsInsideTheCanvas) {
    PaintCanvas& canvas = open();
    tap(find({.id = "openControls"}));
    wait(500ms);
    tap(find({.id = "wand"}));
    wait(600ms);
    tap(find({.id = "stamp3"}));
    ASSERT_THAT(canvas.itemsLayer()->children(), SizeIs(1));
    const Ref<Group> stamp = canvas.itemsLayer()->children().front().as<Group>();
    EXPECT_THAT(stamp->children().size(), testing::AllOf(testing::Ge(5U), testing::Le(10U)));
    // The new stamp must appear beside the grid and not under it, or it could not be picked up.
    EXPECT_LT(stamp->bounds().right, find({.id = "stampsGrid"})->bounds().left + 1);

    const Vec2 target = onScreen(canvas, {-100, 50});
    Input& input = engine().input();
    input.fingerDown(1, stamp->children().front()->toScreen());
    input.fingerMoved(1, target);
    input.fingerUp(1, target);
    wait(20ms);
    // The stamp is a group of several pieces, yet it enters the history as one, so a single undo
    // hides the whole of it.
    EXPECT_EQ(canvas.history(), std::vector<Ref<>>{stamp});
    EXPECT_EQ(stamp->position(), (Vec2{-100, 50}));
    canvas.undoStroke();
    EXPECT_FALSE(stamp->visible());

    // A stamp still floating stays through a wipe.
    tap(find({.id = "stamp9"}));
    canvas.wipeCanvas();
    // Wiping asks first, and this answer confirms it.
    engine().alerts().answer(1);
    EXPECT_THAT(canvas.itemsLayer()->children(), SizeIs(1));
    EXPECT_TRUE(canvas.history().empty());

    canvas.chooseBackground("drawing2");
    const auto drawings = findAll({.asset = "drawing2"});
    // The same asset is also found in a small size, so the width tells the drawing on the canvas
    // apart.
    const auto large = std::ranges::find_if(drawings, [](const Ref<>& found) { return found->bounds().width() > 100; });
    ASSERT_NE(large, drawings.end());
    const Ref<> drawing = *large;
    // The drawing is square and the canvas 720 by 640, so the height is the limit.
    EXPECT_EQ(drawing->bounds().width(), 640);
    EXPECT_EQ(drawing->bounds().height(), 640);
    canvas.chooseBackground("currColor");
    EXPECT_TRUE(drawing);  // a colour keeps the picture
}

TEST_F(Paint, AnOpenedPictureIsPaintedOverAndSavedUnderItsOwnId) {
    Bitmap old(720, 640, Color{0, 0, 1, 1});
    start();  // the documents are read at the start, and this picture is made later
    documents.write("puzzles/p1700000000.jpg", old.encode(ImageFormat::Jpeg));
    // The returned position selects the picture, and edit mode then opens the selected one.
    const int position = app().character().AddCustomLevel(CreationId{"1700000000"}, MyCreationType::Puzzle);
    app().character().SetLevel(position, MyCreationType::Puzzle);
    PaintCanvas& canvas = open(/*editMode=*/true);
    EXPECT_EQ(canvas.level(), CreationId{"1700000000"});
    stroke(canvas, {{-300, 0}, {300, 0}});
    canvas.savePicture();
    wait(50ms);
    EXPECT_EQ(pictures(), std::vector<CreationId>{CreationId{"1700000000"}});
    const Bitmap picture = decoded(documents.read("puzzles/p1700000000.jpg"));
    ASSERT_EQ(picture.size(), (Size{720, 640}));
    EXPECT_TRUE(near(picture.at(360, 320), kRed));
    // 220 rows above the stroke the blue of the old picture must have survived, which shows that
    // it was painted over and not replaced.
    EXPECT_TRUE(near(picture.at(360, 100), {0, 0, 1, 1}));
    EXPECT_TRUE(documents.has("thumbs/t1700000000.jpg"));
}

// An opened picture whose save fails at any operation keeps its earlier picture, and the child stays with the strokes.
TEST_F(Paint, AFailedSaveOfAnOpenedPictureKeepsItsEarlierFileAndSaysSo) {
    const std::string file = "puzzles/p1700000000.jpg", thumb = "thumbs/t1700000000.jpg";
    start();
    const int position = app().character().AddCustomLevel(CreationId{"1700000000"}, MyCreationType::Puzzle);
    app().character().SetLevel(position, MyCreationType::Puzzle);
    int reported = 0;
    // Works through the disk operations as the test for a new picture does, but here a file
    // already exists that a failure must not harm.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        // Both files are put back to plain blue in each round, because an earlier round may have
        // saved its stroke into them.
        documents.write(file, Bitmap(720, 640, Color{0, 0, 1, 1}).encode(ImageFormat::Jpeg));
        documents.write(thumb, Bitmap(180, 160, Color{0, 0, 1, 1}).encode(ImageFormat::Jpeg));
        const std::string earlier = documents.read(file);
        PaintCanvas& canvas = open(/*editMode=*/true);
        stroke(canvas, {{-300, 0}, {300, 0}});
        bool failed = false;
        {
            const FailingDisk disk(operation);
            canvas.savePicture();
            failed = disk.hasFailed();
        }
        if (!failed) break;
        EXPECT_EQ(decoded(documents.read(thumb)).size(), (Size{180, 160})) << "the thumbnail is old or new, never torn";
        // Without an alert the new stroke must be in the file; with one, the file must match the
        // earlier bytes exactly.
        if (!engine().alerts().current()) {
            EXPECT_TRUE(near(decoded(documents.read(file)).at(360, 320), kRed)) << "saved, though an operation failed";
            continue;
        }
        ++reported;
        EXPECT_EQ(engine().alerts().current()->title, "Can't Save Picture");
        EXPECT_EQ(documents.read(file), earlier);
        engine().alerts().answer(1);
        wait(20ms);
        EXPECT_EQ(app().navigation().currentScene(), &canvas);
        EXPECT_THAT(canvas.history(), SizeIs(1));
        EXPECT_EQ(pictures(), std::vector<CreationId>{CreationId{"1700000000"}}) << "still listed once";
    }
    EXPECT_GE(reported, 4);
}

TEST_F(Paint, PicturesBegunInTheSameSecondHaveTheirOwnIds) {
    // open() waits just 100 ms, so the two canvases are normally begun within one second, when an
    // id taken from the clock's seconds alone would repeat.
    const CreationId first = open().level();
    const CreationId second = open().level();
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace plimble
