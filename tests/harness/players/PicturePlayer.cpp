/*
 * Solves whichever standalone activity is running by finding its player in a table under the
 * activity's name. openPicture enables a single activity and opens a level, solvePicture plays it,
 * and finishPicture also waits for the level to end. The jigsaw, the tiles and the rubbing are
 * played here, the rest by other players. The jigsaw and tile solvers wait for movement to end
 * before they read the pieces, as a piece on its way would give a wrong state or position.
 */
#include "harness/players/PicturePlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/players/BalloonPlayer.h"
#include "harness/players/DotsPlayer.h"
#include "harness/players/FlowPlayer.h"
#include "harness/players/MazePlayer.h"
#include "harness/players/MusicPlayer.h"
#include "harness/players/MusicRoomPlayer.h"
#include "harness/players/SpotDiffPlayer.h"
#include "harness/players/StoryPlayer.h"
#include "harness/players/TracePlayer.h"
#include "harness/players/WordGamesPlayer.h"
#include "harness/players/WordsPlayer.h"
#include "play/standalone/ActivityScene.h"

namespace plimble::players {
namespace {

constexpr Millis kSwapTime = 350ms;

void solveJigsaw(AppTest& test) {
    constexpr int kMostRounds = 30;
    // Pieces that did not stay are on offer again in the next round. It ends when none is left or
    // when "back" is gone, and the limit turns endless rounds into a failure.
    for (int round = 0; round < kMostRounds; ++round) {
        const auto pieces = piecesOnOffer(test);
        for (const auto& piece : pieces) placePiece(test, piece);
        if (pieces.empty() || !test.find({.id = "back"})) return;
    }
    FAIL() << "the pieces do not stay in place";
}

void swipe(AppTest& test, const Ref<>& tile, Vec2 direction) {
    test.drag(tile, tile->toScreen() + direction * 60, 50ms);
    test.wait(kSwapTime);
}

/// Each tile in turn goes across and then up, which disturbs none of those before it.
void solveTiles(AppTest& test) {
    auto tiles = tilesAtRest(test);
    std::vector<Vec2> cells;
    // The tiles are still in reading order here, so cells[i] is the i-th place on the board.
    // Sorting them by id afterwards pairs tiles[i] with its own place, so the two steps must not
    // change places.
    for (const Ref<>& tile : tiles) cells.push_back(tile->position());
    // Compared as numbers, since as text "10" would come before "2".
    std::ranges::sort(tiles, {}, [](const Ref<>& tile) { return std::stoi(tile->id()); });

    // The cells before i are filled, so tile i lies further right in its own row or in a lower
    // one. In a grid of 3 columns, a tile for the middle of row 1 that lies at the left of row 2
    // goes right once, then up once, and passes through later cells only.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t moves = 0; tiles[i]->position() != cells[i]; ++moves) {
            // Ends the test where a swipe does not move the tile, which would otherwise loop
            // forever.
            ASSERT_LT(moves, tiles.size()) << "tile " << tiles[i]->id() << " does not get home";
            const double across = cells[i].x - tiles[i]->x();
            swipe(test, tiles[i], across == 0 ? Vec2{0, -1} : Vec2{std::copysign(1, across), 0});
        }
    }
}

/// Who plays each activity, by its scene name.
const std::map<std::string, void (*)(AppTest&), std::less<>> kSolvers{
    {consts::PuzzleSceneName, solveJigsaw},
    {consts::ScratchSceneName, rubOff},
    {consts::ColorizeSceneName, rubOff},
    {consts::PuzzleSwipeSceneName, solveTiles},
    {consts::MazeSceneName, dragFigureHome},
    {consts::FlowSceneName, joinEveryPair},
    {consts::balloonPopSceneName, playBalloonRound},
    {consts::DotsSceneName, joinDots},
    {consts::SpotDiffSceneName, findEveryDifference},
    {consts::TraceABCSceneName, playLetter},
    {consts::WriteWordsSceneName, writeCurrentWord},
    {consts::MusicTimeSceneName, playMusicRoom},
    {consts::SortWordsSceneName, [](AppTest& test) { sortSet(test); }},
    {consts::SpellWordsSceneName, [](AppTest& test) { spellWord(test); }},
    {consts::MusicSongsSceneName, followTheMarker},
    {consts::FindOddWordSceneName, dragOddOneOut},
    {consts::SlingshotSceneName, shootWord},
    {consts::StorySceneName, readToTheEnd},
};

}  // namespace

// Activities are numbered from 1 in the order of standardPuzzleActivities, so the third in the
// list is switched as 3. A name that is not in the list switches all of them off.
void allowOnly(AppTest& test, std::string_view activity) {
    int index = 0;
    for (const char* each : consts::standardPuzzleActivities)
        test.app().character().SetActivityUserEnableState(++index, each == activity);
}

void openPicture(AppTest& test, std::string_view activity, const std::string& pack, int level) {
    // Comes before play, so that the wanted activity is the only one enabled when the picture
    // opens.
    allowOnly(test, activity);
    test.driver().play(pack, level);
    test.driver().step();
}

std::vector<Ref<PuzzlePiece>> piecesOnOffer(AppTest& test) {
    // Longer than a default tween, so that a piece that was just let go has settled before it is
    // asked whether it listens.
    test.wait(kDefaultTweenTime + 50ms);
    std::vector<Ref<PuzzlePiece>> pieces;
    for (const Ref<>& piece : test.findAll({.id = "piece"})) {
        if (piece->listens()) pieces.push_back(piece.as<PuzzlePiece>());
    }
    return pieces;
}

void placePiece(AppTest& test, const Ref<PuzzlePiece>& piece) {
    // The piece is let go 25 units from its target, so it gets home only if the board accepts a
    // near miss.
    constexpr Vec2 kClumsiness{20, -15};
    test.drag(piece, piece->target().position + kClumsiness, 150ms);
    test.wait(150ms);
}

// Goes over the cover row by row and leaves the finger down. Share is the part of the height to
// cover: on a cover of 300 by 200, the inset area is 250 by 150, so 1 gives four rows of six moves
// and 0.5 gives two rows.
void rub(AppTest& test, double share, int finger) {
    constexpr double kStep = 50;
    const Bounds cover = test.find({.id = "cover"})->bounds().grown(-kStep / 2);
    Input& input = test.engine().input();
    input.fingerDown(finger, cover.topLeft());
    for (double y = cover.top; y <= cover.top + share * cover.height(); y += kStep) {
        for (double x = cover.left; x <= cover.right; x += kStep) input.fingerMoved(finger, {x, y});
        test.driver().step();
    }
}

void rubOff(AppTest& test) {
    const Ref<> cover = test.find({.id = "cover"});
    // Checked here because rub() reads the cover's bounds without a check.
    ASSERT_TRUE(cover);
    rub(test, 1);
    test.engine().input().fingerUp(1, cover->toScreen());
}

std::vector<Ref<>> tilesAtRest(AppTest& test) {
    auto tiles = test.find({.id = "parts"}).as<Group>()->children();
    // Allows one swap time for each tile: 9 tiles wait 3150 ms.
    test.wait(kSwapTime * static_cast<int>(tiles.size()));
    // Row by row from the top, and from left to right within a row, which solveTiles relies on.
    std::ranges::sort(tiles, {}, [](const Ref<>& tile) { return std::pair{tile->y(), tile->x()}; });
    return tiles;
}

void solvePicture(AppTest& test) {
    const auto* scene = dynamic_cast<const ActivityScene*>(test.engine().scenes().current());
    ASSERT_TRUE(scene) << test.sceneName() << " is no standalone activity";
    const auto found = kSolvers.find(scene->activityName());
    ASSERT_NE(found, kSolvers.end()) << "nobody plays " << test.sceneName();
    found->second(test);
}

void finishPicture(AppTest& test) {
    // Kept from before the solving, as the scene may have changed by the time it returns.
    const std::string scene = test.sceneName();
    solvePicture(test);
    // Where a prize is due, the level end leads straight on to it.
    ASSERT_TRUE(test.waitUntil([&] { return !test.overlayName().empty() || test.sceneName() != scene; }, 3s))
        << scene << " does not end";
}

}  // namespace plimble::players
