/*
 * Builds the tour's stops that show an activity part way through play. Most of them reuse the
 * visit of an existing stop to open a scene and then make a few moves in it through the Driver;
 * the painting, story and maze stops find their own way from the start of the app. Time passes
 * only while the Driver steps or waits, so the moves wait on the scene's own state where it can be
 * asked, and for a set time where a panel or an animation must settle. A missing scene, node or
 * condition throws instead of giving a wrong picture. What a function leaves at its end, such as a
 * finger still down or a panel open, is part of the moment to be shown.
 */
#include "tour/MidPlay.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "activities/board/maze/MazeRecord.h"
#include "activities/board/spotdiff/ActivitySpotDiff.h"
#include "activities/create/paint/PaintCanvas.h"
#include "activities/music/room/ActivityMusicTime.h"
#include "activities/music/songs/ActivityMusicSongs.h"
#include "activities/stories/LibraryItemView.h"
#include "activities/stories/StoryPage.h"
#include "activities/stories/StoryPageEditor.h"
#include "activities/stories/StoryText.h"
#include "activities/words/oddword/ActivityFindOddWord.h"
#include "activities/words/slingshot/ActivitySlingshot.h"
#include "activities/words/sorting/ActivitySortWords.h"
#include "activities/words/spelling/ActivitySpellWords.h"
#include "activities/words/trace/LetterLesson.h"
#include "activities/words/trace/LetterTrace.h"
#include "activities/words/traceabc/ActivityTraceABC.h"
#include "activities/words/writewords/ActivityWriteWords.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {
namespace {

// Press, move and release must carry the same number to count as one touch, so the functions here
// that drive the finger directly share this one.
constexpr int kFinger = 1;
/// Units a frame: a brisk finger.
constexpr double kStrokeStep = 12;
/// Long enough for any activity to have dealt its first question.
constexpr Millis kOpening = 5s;

// The cast gives null both for another type of scene and for none at all, and either one throws.
// Ask only once the scene has changed, since the answer is whatever scene is current now.
template <class Scene>
Scene& sceneOf(Driver& driver) {
    auto* scene = dynamic_cast<Scene*>(driver.engine().scenes().current());
    if (!scene)
        throw std::runtime_error("the tour expected another scene than " +
                                 driver.app().navigation().currentSceneName());
    return *scene;
}

void waitUntil(Driver& driver, const std::function<bool()>& condition, Millis limit = 20s) {
    for (Millis waited{}; !condition(); waited += 100ms) {
        if (waited > limit)
            throw std::runtime_error("the tour waited in vain in " + driver.app().navigation().currentSceneName());
        driver.wait(100ms);
    }
}

/// The finger stays down, at the end, unless it lifts.
void stroke(Driver& driver, const std::vector<Vec2>& points, bool lift = true) {
    if (points.empty()) return;
    Input& input = driver.engine().input();
    Vec2 at = points.front();
    input.fingerDown(kFinger, at);
    driver.step();
    for (const Vec2 next : points) {
        // Each leg is cut into equal moves of at most kStrokeStep, one a frame: 30 units give
        // ceil(2.5) = 3 moves of 10. The first leg runs from the first point to itself, and max
        // makes it one still move, as for any repeated point.
        const int steps = std::max(1, static_cast<int>(std::ceil((next - at).length() / kStrokeStep)));
        for (int step = 1; step <= steps; ++step) {
            input.fingerMoved(kFinger, at + (next - at) * (static_cast<double>(step) / steps));
            driver.step();
        }
        at = next;
    }
    if (lift) {
        input.fingerUp(kFinger, at);
        driver.step();
    }
}

// The tree runs from bottom to top, so the search from its end finds the node drawn over the
// others when several share an id. Only visible nodes are in the tree, so a hidden one counts as
// missing.
Ref<> topmost(Driver& driver, std::string_view id) {
    const auto seen = driver.tree();
    const auto found =
        std::ranges::find_if(seen.rbegin(), seen.rend(), [&](const Sighting& each) { return each.node->id() == id; });
    if (found == seen.rend()) throw std::runtime_error("nothing is called " + std::string{id});
    return found->node;
}

void tapOn(Driver& driver, std::string_view id) { driver.tap(topmost(driver, id)->bounds().center()); }

void awaitScene(Driver& driver, std::string_view name) {
    waitUntil(driver, [&] { return driver.app().navigation().currentSceneName() == name; });
}

bool onScreen(Driver& driver, Vec2 point) { return driver.engine().screen().visible().contains(point); }

/// A part of a letter's strokes, in their order.
void traceStrokes(Driver& driver, const TraceObject& trace, std::string_view letter, double part) {
    const LetterDemoRecord* demo = driver.app().module<TraceData>().demo(letter);
    if (!demo) throw std::runtime_error("no strokes for " + std::string{letter});
    const double scale = trace.scale();
    // Counted in strokes, not dots. For a letter of three strokes, 0.6 gives 1.8: the first stroke
    // is traced whole, the second for 0.8 of its dots, and the third not at all.
    double left = part * static_cast<double>(demo->dots.size());
    for (const auto& path : demo->dots) {
        if (left <= 0 || path.empty()) break;
        // Rounded up, so that any part of a stroke covers at least one dot: 0.8 of 12 dots is 10.
        // A short stroke may come out whole this way, and then the finger lifts.
        const auto points = std::min(path.size(), static_cast<std::size_t>(std::ceil(left * path.size())));
        std::vector<Vec2> route;
        for (std::size_t i = 0; i < points; ++i) route.push_back(trace.toScreen(path[i].at() * scale));
        // A stroke left half done is undone when the finger lifts, so the finger stays on it.
        stroke(driver, route, points == path.size());
        left -= 1;
    }
}

void findSomeDifferences(Driver& driver) {
    driver.wait(kOpening);
    const auto& differences = sceneOf<ActivitySpotDiff>(driver).differences();
    for (std::size_t i = 0; i < std::min<std::size_t>(2, differences.size()); ++i) {
        // The first difference is tapped in the left picture and the second in the right one, so
        // that both sides are played.
        driver.tap((i % 2 == 0 ? differences[i].left : differences[i].right)->bounds().center());
        driver.wait(800ms);
    }
    driver.wait(1500ms);
}

/// A few notes of the song, the marker then waiting on the next key.
void followSomeNotes(Driver& driver) {
    auto& songs = sceneOf<music::ActivityMusicSongs>(driver);
    waitUntil(driver, [&] { return songs.expectedKey().has_value(); });
    // The expected key is asked for again before each note, as there may be none left before the
    // fourth.
    for (int note = 0; note < 4 && songs.expectedKey(); ++note) {
        // Expected keys count from 1 and the list from 0, so key 1 is the list's first. A number
        // beyond the list throws in at.
        const Bounds key = songs.surface()->keys().at(static_cast<std::size_t>(*songs.expectedKey() - 1)).key->bounds();
        // Four fifths of the way down the key and not at its centre: a key 200 high with its top
        // at 100 is tapped at 260.
        driver.tap({key.center().x, key.top + 0.8 * key.height()});
        driver.wait(300ms);
    }
    driver.wait(300ms);
}

/// Another instrument than the first, and a key of it held down.
void playAnInstrument(Driver& driver) {
    driver.wait(kOpening);
    auto& room = sceneOf<ActivityMusicTime>(driver);
    const auto icons = room.icons();
    // With a single icon there is nothing to switch to, and the instrument already there is
    // played.
    if (icons.size() > 1) driver.tap(icons[1]->bounds().center());
    driver.wait(3s);
    // Asked for only after the switch has had its time, so that the keys are those of the
    // instrument now shown.
    const auto& keys = room.surface()->keys();
    for (std::size_t k = 0; k < std::min<std::size_t>(3, keys.size()); ++k) {
        driver.tap(keys[k].key->bounds().center());
        driver.wait(250ms);
    }
    Input& input = driver.engine().input();
    // No release follows, so the middle key is still pressed when the function ends. With 13 keys
    // that is index 6; with none, at throws.
    input.fingerDown(kFinger, keys.at(keys.size() / 2).key->bounds().center());
    driver.wait(150ms);
}

void traceSomeOfALetter(Driver& driver) {
    auto& activity = sceneOf<ActivityTraceABC>(driver);
    // Gives the lesson's newest trace only while it takes strokes, and an empty reference
    // otherwise. It looks the trace up afresh at each call, because the lesson and its traces may
    // not exist yet when the wait begins.
    const auto trace = [&]() -> Ref<TraceObject> {
        if (!activity.lesson() || activity.lesson()->traces().empty()) return {};
        const Ref<TraceObject>& object = activity.lesson()->traces().back()->traceObject();
        return object && object->isActive && !object->done() ? object : Ref<TraceObject>{};
    };
    // The limit is three times the usual one, for what the lesson does before the child may trace.
    waitUntil(
        driver, [&] { return static_cast<bool>(trace()); }, 60s);
    driver.wait(500ms);
    traceStrokes(driver, *trace(), activity.lesson()->letter(), 0.6);
    driver.wait(400ms);
}

void writeSomeOfAWord(Driver& driver) {
    auto& activity = sceneOf<ActivityWriteWords>(driver);
    const auto& letters = activity.letters();
    for (std::size_t i = 0; i < std::min<std::size_t>(2, letters.size()); ++i) {
        // The active letter counts from 1 and i from 0. The wait at the second pass holds the
        // finger back until the activity has moved on from the first letter.
        waitUntil(driver, [&] { return activity.activeLetter() == static_cast<int>(i) + 1; });
        // The letter's checkpoints pop up first.
        driver.wait(800ms);
        // The first letter is traced whole, and the second for 0.4 of its strokes, which can leave
        // the finger down on it. A word of one letter is simply traced whole.
        traceStrokes(driver, *letters[i], letters[i]->letter, i == 0 ? 1.0 : 0.4);
    }
    driver.wait(400ms);
}

/// The odd picture carried half way to its place.
void carryTheOddOne(Driver& driver) {
    auto& game = sceneOf<ActivityFindOddWord>(driver);
    Ref<WordTile> odd;
    waitUntil(driver, [&] {
        for (const Ref<WordTile>& tile : game.tiles()) {
            // The tile is ready once it is fully opaque and exactly at its own place. One caught
            // earlier would be picked up from a point that it is still leaving.
            if (tile->id() == "oddTile" && tile->alpha() == 1 && tile->position() == Vec2{tile->origX, tile->origY})
                odd = tile;
        }
        return static_cast<bool>(odd);
    });
    const Vec2 from = odd->toScreen();
    // Held at the midpoint: from (100, 400) towards (500, 200), the finger stops at (300, 300) and
    // stays down, so the tile is not dropped.
    stroke(driver, {from, (from + game.placeholder()->toScreen()) / 2}, false);
    driver.wait(100ms);
}

void shootABalloon(Driver& driver) {
    auto& game = sceneOf<ActivitySlingshot>(driver);
    // A balloon must be loaded, not in flight and exactly at its rest point, since the press below
    // is aimed at its position.
    const auto ready = [&] {
        return game.playing() && game.balloon() && !game.balloonFlying() &&
               game.balloon()->position() == game.restPoint();
    };
    waitUntil(driver, ready);
    // The ducks and the letters swim in.
    driver.wait(3s);
    // Asked again, because the balloon's state may have changed during the three seconds.
    waitUntil(driver, ready);
    constexpr double kPull = 150;
    const Vec2 from = game.balloon()->position();
    const Vec2 to = from + Vec2{0, kPull};
    Input& input = driver.engine().input();
    // The whole pull is sent before the next frame is stepped. From a rest point of (400, 500) the
    // finger goes to (400, 575) and (400, 650), where it lets go; the moment shown is nine frames
    // later.
    input.fingerDown(kFinger, from);
    input.fingerMoved(kFinger, (from + to) / 2);
    input.fingerMoved(kFinger, to);
    input.fingerUp(kFinger, to);
    for (int frame = 0; frame < 9; ++frame) driver.step();
}

/// Two pictures, of those in sight, in their bins.
void sortTwoPictures(Driver& driver) {
    auto& game = sceneOf<ActivitySortWords>(driver);
    waitUntil(driver, [&] { return game.sorting(); });
    driver.wait(1s);
    // The loop counts drags and does not check that a picture was matched. It ends early when no
    // unmatched picture is in sight or no bin has its letter, leaving fewer sorted instead of
    // failing.
    for (int sorted = 0; sorted < 2;) {
        const auto& pictures = game.pictures();
        // Searched anew for each drag, as the last one may have matched a picture or moved others
        // into sight.
        const auto picture = std::ranges::find_if(pictures, [&](const DealtPicture& each) {
            return !each.matched && onScreen(driver, each.tile->toScreen());
        });
        if (picture == pictures.end()) break;
        const auto bin = std::ranges::find(game.bins(), picture->beginningletter, &SortBin::letter);
        if (bin == game.bins().end()) break;
        driver.drag(picture->tile->toScreen(), bin->center, 400ms);
        driver.wait(1200ms);
        ++sorted;
    }
}

void placeALetter(Driver& driver) {
    auto& game = sceneOf<ActivitySpellWords>(driver);
    waitUntil(driver, [&] { return game.active(); });
    driver.wait(500ms);
    // The tile is chosen by the part of the word that it carries. Its group is then dragged by the
    // centre to the gap.
    const auto right = std::ranges::find(game.tiles(), game.answer(), &SpellTile::part);
    if (right == game.tiles().end()) throw std::runtime_error("no tile says " + game.answer());
    driver.drag(right->group->bounds().center(), game.gap()->toScreen(), 400ms);
    driver.wait(300ms);
}

/// Part way through the page's reading, some of its words lit as they are read and the rest still waiting.
void readPartOfAPage(Driver& driver) {
    auto& page = sceneOf<StoryPage>(driver);
    // Comparing the two booleans lets one count serve both ways: true counts the words in the read
    // colour, and false those in any other.
    const auto words = [&](bool read) {
        int count = 0;
        for (const StoryBlock& block : page.blocks())
            for (const auto& line : block.lines)
                for (const Ref<Text>& word : line) count += (word->color() == storyText::kRead) == read;
        return count;
    };
    // The end of the reading is enough as well, so that a page with fewer than two words does not
    // run into the limit.
    waitUntil(
        driver, [&] { return words(true) >= 2 || page.reading().finished(); }, 60s);
}

// Must start from the creations screen, which has the button. The canvas is looked up only after
// the scene has changed, as the cast would fail on the screen before it.
PaintCanvas& openCanvas(Driver& driver) {
    tapOn(driver, "newCreation");
    awaitScene(driver, consts::PaintScenePath);
    driver.wait(500ms);
    return sceneOf<PaintCanvas>(driver);
}

// Pens are found by id, so 3 taps the node called pen3. The canvas controls must be open already,
// as paintAPicture sees to.
void choosePen(Driver& driver, int pen) {
    tapOn(driver, "paint");
    driver.wait(400ms);
    tapOn(driver, "pen" + std::to_string(pen));
    driver.wait(200ms);
}

/// A sun, a hill and a house, each in a pen of its own, and the pens left open.
void paintAPicture(Driver& driver, int which) {
    PaintCanvas& canvas = openCanvas(driver);
    const Ref<Group> paint = canvas.paintLayer();
    tapOn(driver, "openControls");
    driver.wait(600ms);
    // The drawing is laid out in the paint layer's own coordinates and turned into screen points
    // here, so it keeps its place on the paper wherever the layer lies.
    const auto at = [&](double x, double y) { return paint->toScreen({x, y}); };
    std::vector<Vec2> sun;
    constexpr double kTurns = 12;
    // Thirteen points for twelve sides: the last falls on the first and closes the circle. Its
    // radius is 50 and its centre moves 60 to the right with each picture, from (-180, -120) for
    // the first to (-60, -120) for the third.
    for (int i = 0; i <= kTurns; ++i) {
        const double angle = i * 2 * std::numbers::pi / kTurns;
        sun.push_back(at(-180 + which * 60 + 50 * std::cos(angle), -120 + 50 * std::sin(angle)));
    }
    constexpr int kPens[][3] = {{3, 5, 1}, {6, 2, 8}, {9, 4, 7}};
    // Pictures beyond the third start over with the first row of pens: for 4, the remainder is 1,
    // which gives pens 6, 2 and 8.
    const auto& pens = kPens[which % std::ssize(kPens)];
    choosePen(driver, pens[0]);
    stroke(driver, sun);
    choosePen(driver, pens[1]);
    stroke(driver, {at(-300, 150), at(-150, 60), at(0, 100), at(150, 40), at(300, 150)});
    choosePen(driver, pens[2]);
    stroke(driver, {at(60, 0), at(60, -80), at(110, -130), at(160, -80), at(160, 0), at(60, 0)});
    driver.wait(100ms);
    tapOn(driver, "paint");
    driver.wait(600ms);
}

// Ends on the creations screen where paintAPicture begins, so calls can follow one another.
void paintAndSave(Driver& driver, int which) {
    paintAPicture(driver, which);
    tapOn(driver, "save");
    awaitScene(driver, consts::MyCreationsScreenName);
    driver.wait(700ms);
}

void openPaintCreations(Driver& driver) {
    driver.awaitStart();
    // The pack must be current before the scene opens: paintings and stories share this screen,
    // and the pack decides what its button for a new creation leads to.
    driver.app().packManager().SetCurrentPackName(consts::PaintPackName);
    driver.gotoScene(consts::MyCreationsScreenName, {});
    driver.wait(700ms);
}

/// Long enough for the editor's toolbar or a panel to slide in.
constexpr Millis kPanelTime = 800ms;

/// In the page editor: a text, typed and added, and its handle left open.
void writeAText(Driver& driver, std::string_view words) {
    tapOn(driver, "text");
    driver.wait(kPanelTime);
    tapOn(driver, "textField");
    // Typed text has no target of its own, so the field is tapped first.
    driver.engine().input().type(std::string{words});
    tapOn(driver, "addText");
    driver.wait(500ms);
}

/// A sticker from the editor's panel, past the cell that imports a photo.
void addASticker(Driver& driver, std::size_t which) {
    tapOn(driver, "stickers");
    driver.wait(kPanelTime);
    const auto& cells = sceneOf<StoryPageEditor>(driver).stickers()->items();
    // which counts from 0, so sticker 3 needs at least four cells.
    if (cells.size() <= which) throw std::runtime_error("the editor offers too few stickers");
    driver.tap(cells[which]->bounds().center());
    driver.wait(500ms);
    // Down, out of the way of the text, which comes in the middle.
    const auto& stickers = sceneOf<StoryPageEditor>(driver).pageScene()->editedObjects();
    if (stickers.empty()) throw std::runtime_error("the sticker is not on the page");
    // The sticker just added is taken to be the last of the page's objects. Dragged by its centre,
    // it goes 120 to the right and 190 down: from (512, 300) to (632, 490).
    const Vec2 at = stickers.back()->bounds().center();
    driver.drag(at, at + Vec2{120, 190}, 400ms);
    driver.wait(300ms);
}

void dressAPage(Driver& driver) {
    driver.wait(kPanelTime);
    // The sticker goes first, because the text's handle is to be left open at the end.
    addASticker(driver, 3);
    writeAText(driver, "A big red bus");
}

/// The pencil of the rightmost card: the story's first page, in a new story.
void editTheLastCard(Driver& driver) {
    Ref<> found;
    for (const Sighting& each : driver.tree()) {
        // The left edges decide: of pencils at 200, 620 and 410, the one at 620 is tapped. Of two
        // at the same place, the first in the tree stays chosen.
        if (each.asset == "edit" && (!found || each.node->bounds().left > found->bounds().left)) found = each.node;
    }
    if (!found) throw std::runtime_error("the story maker shows no pencil");
    driver.tap(found->bounds().center());
}

// The caller must already have tapped what opens the page editor. It ends back in the story maker,
// where the next page can be started.
void writeAPage(Driver& driver, std::string_view words, std::size_t sticker) {
    awaitScene(driver, consts::StoryPageEditSceneName);
    driver.wait(kPanelTime);
    addASticker(driver, sticker);
    writeAText(driver, words);
    tapOn(driver, "done");
    awaitScene(driver, consts::StoryCreateSceneName);
    driver.wait(kPanelTime);
}

/// A story named, and three pages written, each with a sticker and a line.
void makeAStory(Driver& driver) {
    driver.awaitStart();
    // As with paintings, the pack is set before the shared creations screen opens; here its button
    // leads to the story maker.
    driver.app().packManager().SetCurrentPackName(consts::StoryCreatePackName);
    driver.gotoScene(consts::MyCreationsScreenName, {});
    driver.wait(700ms);
    tapOn(driver, "newCreation");
    awaitScene(driver, consts::StoryCreateSceneName);
    driver.wait(kPanelTime);
    tapOn(driver, "storyTitle");
    driver.engine().input().type("The bus");
    driver.engine().input().pressKey(Key::Enter);
    // The first page has a card already and is opened by its pencil, while the later two are
    // opened by the button for a new page.
    editTheLastCard(driver);
    writeAPage(driver, "A bus", 3);
    tapOn(driver, "newPage");
    writeAPage(driver, "goes up a hill", 5);
    tapOn(driver, "newPage");
    writeAPage(driver, "and home again", 7);
    driver.wait(600ms);
}

/// The walls of a small maze, drawn from dot to dot, with the figure and the home in their corners.
void drawAMaze(Driver& driver) {
    driver.awaitStart();
    auto maze = std::make_shared<MazeRecord>();
    maze->mode = "new";
    maze->name = driver.app().character().CreateCustomID();
    maze->size = SizeOption::Expert;
    maze->bg = MazePicture{.id = std::string("2")};
    maze->player = MazePicture{.id = std::string("3")};
    maze->home = MazePicture{.id = std::string("1")};
    maze->fillColor = std::vector<double>{1, 0.361, 0};
    maze->strokeColor = std::vector<double>{0.059, 0.059, 0.059};
    // The record must be in the app's state before the drawing scene is opened, and ownership
    // passes to the state here.
    driver.app().state().newMaze = std::move(maze);
    driver.gotoScene(consts::DrawBoardScreenName, {});
    driver.wait(kPanelTime);
    // On the lattice's dots, which lie a step apart from its first.
    constexpr double kStep = 96;
    const Vec2 first{32, 35};
    // Column 1, row 1 lies at (32 + 96, 35 + 96) = (128, 131), and column 4 of the same row at
    // (416, 131).
    const auto dot = [&](int column, int row) { return first + Vec2{column * kStep, row * kStep}; };
    // Each wall is a start column and row, then an end column and row. Every one is straight,
    // along a row or down a column, and is drawn in a single drag.
    constexpr int kWalls[][4] = {{1, 1, 4, 1}, {5, 1, 8, 1}, {1, 1, 1, 4}, {4, 2, 4, 5}, {2, 3, 6, 3},
                                 {7, 2, 9, 2}, {6, 4, 9, 4}, {1, 5, 5, 5}, {8, 4, 8, 6}, {3, 6, 7, 6}};
    for (const auto& wall : kWalls) {
        driver.drag(dot(wall[0], wall[1]), dot(wall[2], wall[3]), 300ms);
        driver.wait(100ms);
    }
}

/// The name of the stop beside which a moment of play sorts.
std::string playing(std::string_view scene) { return std::string{scene} + "-playing"; }

}  // namespace

// The new stops come back in a list of their own, and the given ones are left as they are. Each
// takes its scene's name with a suffix, so that the two sort together.
std::vector<Stop> midPlayStops(const std::vector<Stop>& stops) {
    const std::vector<std::pair<std::string_view, void (*)(Driver&)>> moments = {
        {consts::SpotDiffSceneName, findSomeDifferences}, {consts::MusicSongsSceneName, followSomeNotes},
        {consts::MusicTimeSceneName, playAnInstrument},   {consts::TraceABCSceneName, traceSomeOfALetter},
        {consts::WriteWordsSceneName, writeSomeOfAWord},  {consts::FindOddWordSceneName, carryTheOddOne},
        {consts::SlingshotSceneName, shootABalloon},      {consts::SortWordsSceneName, sortTwoPictures},
        {consts::SpellWordsSceneName, placeALetter},      {consts::StorySceneName, readPartOfAPage},
    };
    std::vector<Stop> shown;
    for (const auto& [scene, play] : moments) {
        // A scene that is also a standalone activity is visited twice, and the second visit plays its showcase.
        const auto opening = std::ranges::find(stops.rbegin(), stops.rend(), scene, &Stop::name);
        if (opening == stops.rend()) throw std::logic_error("the tour has no stop " + std::string{scene});
        // The opening visit is copied into the new stop, which therefore does not depend on the
        // given list staying alive.
        shown.push_back({playing(scene),
                         [open = opening->visit, play](Driver& driver) {
                             // The moves expect their scene to be current, so the opening visit
                             // has to run first.
                             open(driver);
                             play(driver);
                         },
                         false});
    }
    shown.push_back({playing(consts::PaintScenePath),
                     [](Driver& driver) {
                         openPaintCreations(driver);
                         paintAPicture(driver, 0);
                     },
                     false});
    shown.push_back({playing(consts::MyCreationsScreenName),
                     [](Driver& driver) {
                         openPaintCreations(driver);
                         // Each painting has its sun in another place and its own row of pens, so
                         // the three saved pictures can be told apart in the list.
                         for (int which = 0; which < 3; ++which) paintAndSave(driver, which);
                     },
                     false});
    shown.push_back({playing(consts::StoryCreateSceneName), makeAStory, false});
    // The page editor is opened by a copy of its own stop's visit too, but taken from the first
    // stop of that name and not the last.
    shown.push_back(
        {playing(consts::StoryPageEditSceneName),
         [editing = std::ranges::find(stops, consts::StoryPageEditSceneName, &Stop::name)->visit](Driver& driver) {
             editing(driver);
             dressAPage(driver);
         },
         false});
    shown.push_back({playing(consts::DrawBoardScreenName), drawAMaze, false});
    return shown;
}

}  // namespace plimble
