/*
 * Plays jigsaw levels with simulated fingers and checks where the pieces land, what is heard and
 * what is drawn. A test opens a level through the fixture, takes pieces from the pool at the left
 * and drops them at or near their targets. assemble() repeats this until the back button goes,
 * which is the sign of a finished picture here. takeSounds() empties the list of sounds heard, so
 * calling it first keeps earlier ones out of an exact check.
 */
#include "PictureTest.h"
#include "app/AppState.h"
#include "engine/input/Input.h"

namespace plimble {
namespace {

using players::piecesOnOffer;
using players::placePiece;
using testing::Contains;
using testing::Not;

class Jigsaw : public PictureTest {
protected:
    void open(int level, int sizeId = 3) { PictureTest::open(consts::PuzzleSceneName, level, sizeId); }

    /// Places every piece, and tells where each went.
    std::vector<Bounds> assemble() {
        std::vector<Bounds> places;
        // The back button vanishes once the last piece is home. HasFailure() is the second way
        // out: a piece that does not snap fails a check below, and the loop would otherwise run on
        // without end.
        while (find({.id = "back"}) && !HasFailure()) {
            const auto pieces = piecesOnOffer(*this);
            EXPECT_THAT(pieces.size(), testing::AllOf(testing::Ge(1u), testing::Le(3u)));
            for (const auto& piece : pieces) {
                EXPECT_LT(piece->bounds().right, consts::partsPoolWidth);
                placePiece(*this, piece);
                EXPECT_FALSE(piece->listens());
                places.push_back(piece->bounds());
            }
        }
        return places;
    }
};

TEST_F(Jigsaw, ACutPictureIsFinishedAtEverySize) {
    for (int sizeId = 1; sizeId <= std::ssize(consts::puzzleSizes); ++sizeId) {
        SCOPED_TRACE(sizeId);
        open(kCutLevel, sizeId);
        EXPECT_TRUE(find({.asset = consts::getPuzzleSize(sizeId).id}));
        EXPECT_EQ(std::ssize(assemble()), consts::getPuzzleSize(sizeId).pieces);
        EXPECT_TRUE(waitUntil([&] { return overlayName() == consts::levelEndScreenName; }, 1s));
    }
}

TEST_F(Jigsaw, ThePiecesMakeThePictureThatThenFadesInWithoutAGuide) {
    app().state().showPuzzleOverlay = false;
    open(kCutLevel, 4);
    for (const Ref<>& seen : findAll({.asset = "p2"})) EXPECT_EQ(seen->blend(), Blend::Normal) << "a guide shows";
    std::vector<Vec2> centres;
    for (const auto& piece : piecesOnOffer(*this)) {
        placePiece(*this, piece);
        centres.push_back(piece->toScreen());
    }
    wait(4s);  // for the stars to go
    const Bitmap pieces = screenshot();

    assemble();
    ASSERT_TRUE(waitUntil([&] { return !find({.id = "masks"}); }, 1s));
    const Bitmap whole = screenshot();
    // The sampled points are the centres of the pieces from the first offer, and a colour channel
    // may differ by up to 12 of 255 levels.
    for (const Vec2 centre : centres) EXPECT_LE(difference(pixelAt(pieces, centre), pixelAt(whole, centre)), 12);
}

TEST_F(Jigsaw, EveryBuiltInLevelOfPartsIsFinishedClearOfThePool) {
    const Bounds table{consts::partsPoolWidth, 0, 1024, 742};
    for (int level = 1; level <= consts::puzzleNum; ++level) {
        // The kinds of level take turns in threes, so 2, 5, 8 and so on are cut pictures and are
        // skipped.
        if (level % 3 == kCutLevel) continue;
        SCOPED_TRACE(level);
        open(level);
        const auto places = assemble();
        EXPECT_GE(places.size(), 4u);
        for (const Bounds& place : places) EXPECT_TRUE(table.contains(place));
    }
}

TEST_F(Jigsaw, APieceLetGoFarFromHomeFloatsBackBeforeItCanBeTakenAgain) {
    open(kNamedPartsLevel);
    const auto piece = piecesOnOffer(*this).front();
    const Bounds slot = piece->bounds();
    takeSounds();

    drag(piece, piece->target().position + Vec2{90, 0});
    // Ninety units off is too far, so the piece is still floating back when this second drag aims
    // straight at its home. It must be ignored, hence a single partPick and a single partReturn.
    drag(piece, piece->target().position, 50ms);
    wait(500ms);
    EXPECT_EQ(piece->bounds(), slot);
    EXPECT_THAT(takeSounds(), testing::ElementsAre("partPick", "partReturn"));

    // While paused, the piece stays in its slot and adds no sound to the list taken below.
    app().state().pause = true;
    placePiece(*this, piece);
    EXPECT_EQ(piece->bounds(), slot);
    app().state().pause = false;
    placePiece(*this, piece);
    EXPECT_THAT(takeSounds(), testing::ElementsAre("partPick", "partSnap", "treasure_found"));
}

TEST_F(Jigsaw, TwoFingersFlickBothPiecesHomeAtOnce) {
    open(kCutLevel, 1);
    const auto pieces = piecesOnOffer(*this);
    ASSERT_EQ(pieces.size(), 2u);
    // Both fingers go down and move before a single step, so the app meets two whole flicks in one
    // frame.
    for (const int finger : {0, 1}) {
        engine().input().fingerDown(finger, pieces[finger]->toScreen());
        engine().input().fingerMoved(finger, pieces[finger]->target().position);
    }
    driver().step();
    for (const int finger : {0, 1}) engine().input().fingerUp(finger, pieces[finger]->target().position);
    wait(150ms);

    for (const auto& piece : pieces) {
        EXPECT_EQ(piece->toScreen(), piece->target().position);
        EXPECT_EQ(piece->xScale(), 1);
    }
    EXPECT_FALSE(find({.id = "back"}));
}

TEST_F(Jigsaw, ThePoolAndTheLandscapeFollowTheWindow) {
    open(kPartsLevel);
    engine().resize({2560, 720});
    const Bounds visible = app().state().visible();
    const auto piece = piecesOnOffer(*this).front();
    // The pool hugs the left edge of what the window shows, which need not be x = 0 of the design
    // space.
    EXPECT_NEAR(piece->toScreen().x, visible.left + consts::partsPoolWidth / 2, 0.01);
    EXPECT_GE(find({.asset = "plainsFG3"})->bounds().right, visible.right - 0.01);
    placePiece(*this, piece);
    EXPECT_EQ(piece->toScreen(), piece->target().position);
}

TEST_F(Jigsaw, APacksOwnPartsKeepTheirOrderMirroringAndSounds) {
    driver().play("farmpuzzle", 1);
    const std::string block = Bitmap{300, 200, kWhite}.encode(ImageFormat::Png);
    documents.write("packs/farmpuzzle/block.png", block);
    documents.write("packs/farmpuzzle/blockMask.png", block);
    // In a part's row the fifth value, -1, mirrors it. The last row has no numbers and yields no
    // piece, which leaves two. The homes used below fit x * 2 + 272 and y * 2 + 50, so the row at
    // 150, 150 belongs at 572, 350.
    documents.write("packs/farmpuzzle/levels.json", R"({"pack_type": "Puzzle", "scene_type": "standalone",
        "assets": [["block", "block.png", 300, 200, 1, 300, 200], ["bg7", "block.png", 300, 200, 1, 300, 200]],
        "levels": [{"zone": 1, "bg": 7, "flipBG": true, "parts": [
            ["block", 100, 100, 1, -1, 1, "pop"], ["block", 150, 150, 1, 1, 1, "noSuchSound"], ["block", "far"]]}]})");
    start();
    driver().play("farmpuzzle", 1);
    auto pieces = piecesOnOffer(*this);
    ASSERT_EQ(pieces.size(), 2u);
    // Sorting by xScale puts the mirrored part, at -1, first.
    std::ranges::sort(pieces, {}, [](const auto& piece) { return piece->xScale(); });
    const auto mirrored = pieces[0], plain = pieces[1];
    EXPECT_EQ(find({.asset = "bg7"})->xScale(), -1);
    takeSounds();

    // A third of its width is near enough, but for a mirrored part.
    drag(plain, Vec2{572, 350} + Vec2{95, 0});
    // The part is 300 wide, so a third is 100: the plain one snaps from 95 away, while the
    // mirrored one floats back from 55.
    drag(mirrored, Vec2{472, 250} + Vec2{55, 0});
    EXPECT_THAT(takeSounds(), testing::ElementsAre("partPick", "partSnap", "partPick", "partReturn"));
    wait(600ms);
    placePiece(*this, mirrored);
    // A part's own sound takes the place of treasure_found. The plain part names a sound that does
    // not exist, and its snap was followed by nothing.
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains("pop"), Not(Contains("treasure_found"))));
    EXPECT_EQ(mirrored->xScale(), -1);
    // The order is that of the level's rows, though the plain part was placed first.
    EXPECT_EQ(findAll({.id = "piece"}), (std::vector<Ref<>>{mirrored, plain}));
    EXPECT_FALSE(find({.asset = "blockMask"}));
}

}  // namespace
}  // namespace plimble
