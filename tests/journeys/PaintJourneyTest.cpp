#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/create/paint/PaintCanvas.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/audio/Audio.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/ScrollView.h"
#include "harness/AppTest.h"
#include "harness/players/CreationsPlayer.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Millis kPanelTime = 800ms;  ///< The open panels slide out, then the new ones in.

/// A child who uses everything that the painting canvas offers, on a wide window, where a picture has more pixels
/// than content units.
class PaintJourney : public AppTest {
protected:
    PaintCanvas& canvas() {
        auto* canvas = dynamic_cast<PaintCanvas*>(app().navigation().currentScene());
        if (!canvas) throw std::runtime_error("not on the canvas but in " + sceneName());
        return *canvas;
    }
    Vec2 onCanvas(Vec2 point) { return canvas().paintLayer()->toScreen(point); }
    void stroke(Vec2 from, Vec2 to) { driver().drag(onCanvas(from), onCanvas(to), 200ms); }
    void use(const char* tool) {
        tapOn({.id = tool});
        wait(kPanelTime);
    }
    /// Presses the slider where its handle's travel gives that share of its range.
    void setSlider(const char* id, double share) {
        constexpr double kHandle = 32;
        const Bounds track = find({.id = id})->bounds();
        tap({track.left + kHandle / 2 + (track.width() - kHandle) * share, track.center().y});
    }
    /// Scrolls the shapes grid, as a swipe would, until the shape's row shows, and presses it.
    void pickShape(int shape) {
        const auto view = find({.id = "shapesGrid"}).as<Group>()->children().front().as<ScrollView>();
        view->scrollTo(std::clamp((shape - 1) / 2 * 100.0 - 100, 0.0, view->maxOffset()));
        wait(50ms);
        tapOn({.id = "shape" + std::to_string(shape)});
    }
    /// A picture's pixel at a point of the canvas.
    static Pixel inPicture(const Bitmap& picture, Vec2 point) {
        return picture.at(static_cast<int>((point.x + 360) / 720 * picture.width()),
                          static_cast<int>((point.y + 320) / 640 * picture.height()));
    }
    /// A screenshot's pixel at a point of the canvas, whose centre lay at `centre` on the screen.
    Pixel onScreen(const Bitmap& shot, Vec2 centre, Vec2 point) {
        const Screen& screen = engine().screen();
        const Vec2 pixel = (centre + point - screen.visible().topLeft()) * screen.scale();
        return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    static bool alike(Pixel a, Pixel b) {
        return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
    }
};

TEST_F(PaintJourney, APictureMadeWithEveryToolIsSavedAsShownListedAfterARestartPlayedAndErased) {
    options.size = {1920, 1080};
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    tapOn({.id = "newCreation"});
    ASSERT_TRUE(waitForScene(consts::PaintScenePath, 2s));
    wait(100ms);
    const std::string id = canvas().level().text;
    tapOn({.id = "openControls"});
    wait(500ms);

    // A background under everything.
    use("bgIcon");
    tapOn({.id = "bg:drawing1"});
    wait(100ms);

    // Every shape, every pen's colour, and opacities from whole to faint, a stroke each.
    use("paint");
    const int pens = static_cast<int>(canvas().penColors().size());
    ASSERT_GE(pens, 8);
    const int strokes = std::max(PaintBrush::kShapes, pens);
    for (int i = 0; i < strokes; ++i) {
        SCOPED_TRACE(i);
        pickShape(i % PaintBrush::kShapes + 1);
        tapOn({.id = "pen" + std::to_string(i % pens + 1)});
        const double opacity = 1 - (i % 4) * 0.25;
        setSlider("sliderA", opacity);
        EXPECT_NEAR(canvas().brush.color.a, opacity, 0.02);
        EXPECT_EQ(canvas().brush.shape, i % PaintBrush::kShapes + 1);
        const double y = -200 + 400.0 * i / strokes;
        stroke({-300, y}, {250, y});
        EXPECT_EQ(std::ssize(canvas().history()), i + 1);
    }

    // The last stroke taken back and brought back.
    const Ref<> last = canvas().history().back();
    tapOn({.id = "undo"});
    EXPECT_FALSE(last->visible());
    tapOn({.id = "redo"});
    EXPECT_TRUE(last->visible());
    EXPECT_EQ(std::ssize(canvas().history()), strokes);

    // A sticker and a stamp, dragged onto the picture from beside their grids.
    use("stickersIcon");
    tapOn({.id = "sticker1"});
    use("wand");
    tapOn({.id = "stamp3"});
    ASSERT_EQ(canvas().itemsLayer()->children().size(), 2u);
    const Ref<> sticker = canvas().itemsLayer()->children().front();
    const Ref<> stamp = canvas().itemsLayer()->children().back();
    driver().drag(sticker->bounds().center(), onCanvas({220, 230}), 300ms);
    driver().drag(stamp->bounds().center(), onCanvas({-220, 230}), 300ms);
    EXPECT_EQ(std::ssize(canvas().history()), strokes + 2);

    // A voice note.
    tapOn({.id = "voice"});
    wait(kPanelTime);
    const File voice = File::resource("res/sound/acts/Colors.mp3");
    ASSERT_TRUE(engine().audio().setMicrophoneInput(engine().storage().absolutePath(voice)));
    tapOn({.id = "record"});
    wait(800ms);
    tapOn({.id = "stop"});
    wait(100ms);
    EXPECT_TRUE(documents.has("voice/v" + id + ".aif"));

    // What the canvas shows with the controls away, against what is saved with them open over it.
    tapOn({.id = "closeControls"});
    wait(600ms);
    const Bitmap shown = engine().renderer().screenshot();
    const Vec2 centre = onCanvas({0, 0});
    ASSERT_EQ(onCanvas({100, 100}) - centre, (Vec2{100, 100})) << "the canvas is drawn at one unit a unit";
    tapOn({.id = "openControls"});
    wait(500ms);
    use("paint");
    // Where the top bar's buttons lie over the canvas's top edge.
    const Bitmap covered = engine().renderer().screenshot();
    std::vector<Vec2> underButtons;
    for (const char* button : {"back", "undo", "voice", "photoLibrary", "redo", "save"})
        underButtons.push_back(find({.id = button})->bounds().center() - centre);
    tapOn({.id = "save"});
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    EXPECT_THAT(players::listedCreations(*this), ElementsAre(id));

    const double scale = engine().screen().scale();
    ASSERT_GT(scale, 1.3);
    const Bitmap picture = Bitmap::decode(documents.read("puzzles/p" + id + ".jpg")).value_or(Bitmap{});
    const Bitmap thumb = Bitmap::decode(documents.read("thumbs/t" + id + ".jpg")).value_or(Bitmap{});
    EXPECT_EQ(picture.size(), (Size{std::round(720 * scale), std::round(640 * scale)}));
    EXPECT_EQ(thumb.size(), (Size{std::round(180 * scale), std::round(160 * scale)}));
    ASSERT_FALSE(picture.empty());
    int unlike = 0, samples = 0;
    for (double y = -310; y <= 310; y += 20) {
        for (double x = -350; x <= 350; x += 20, ++samples)
            unlike += !alike(inPicture(picture, {x, y}), onScreen(shown, centre, {x, y}));
    }
    EXPECT_LT(unlike * 100, samples) << unlike << " of " << samples << " points differ from the canvas as shown";
    int showingButtons = 0;
    for (const Vec2 at : underButtons) {
        ASSERT_GT(at.y, -320) << "the button lies over the canvas";
        showingButtons += !alike(onScreen(covered, centre, at), onScreen(shown, centre, at));
        EXPECT_TRUE(alike(inPicture(picture, at), onScreen(shown, centre, at)))
            << at.x << " is painted, not the button";
    }
    EXPECT_GE(showingButtons, 3) << "the buttons' middles stand out from the picture on the screen";
    EXPECT_TRUE(alike(inPicture(thumb, {0, -200}), onScreen(shown, centre, {0, -200}))) << "the first stroke";

    // After a restart: listed, played, erased with its files.
    start();
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    ASSERT_THAT(players::listedCreations(*this), ElementsAre(id));
    players::playCreation(*this, id);
    ASSERT_TRUE(waitUntil([this] { return sceneName().starts_with("activity"); }, 5s)) << sceneName();
    EXPECT_EQ(app().character().GetLevelName(), "puzzles/p" + id + ".jpg");
    tapOn({.id = "back"});
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    players::trashCreation(*this, id);
    wait(400ms);
    EXPECT_THAT(players::listedCreations(*this), IsEmpty());
    for (const std::string& file : {"puzzles/p" + id + ".jpg", "thumbs/t" + id + ".jpg", "voice/v" + id + ".aif"})
        EXPECT_FALSE(documents.has(file)) << file;
}

}  // namespace
}  // namespace plimble
