/*
 * Plays the board activities OrderNumbers, OrderSize and MatrixMatch in the running app, by driver
 * calls, drags and raw finger events, and checks where the pieces end up. The fixture opens an
 * activity and lets the board settle, after which a test takes the loose pieces and moves them.
 * The waits are part of what is tested, since a check made earlier could see a piece still on its
 * way. Some tests also compare driver counts or the sounds recorded since they were last taken.
 */
#include "app/AppState.h"
#include "engine/input/Input.h"
#include "harness/players/BoardPlayers.h"
#include "harness/players/Players.h"
#include "harness/players/Trials.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Boards : public AppTest {
protected:
    // The 3 seconds let the opening finish before pieces() is asked; a test that listens to the
    // opening calls the driver itself.
    void play(const std::string& activity, int level = 1) {
        driver().play(activity, level);
        wait(3s);
    }
    std::vector<Ref<>> pieces() { return players::loosePieces(*this); }
    Input& fingers() { return engine().input(); }
};

TEST_F(Boards, NumbersAreOrderedAtEveryLevel) { players::playEveryLevel(*this, "OrderNumbers", 3); }
TEST_F(Boards, SizesAreOrderedAtEveryLevel) { players::playEveryLevel(*this, "OrderSize", 3); }
TEST_F(Boards, TheMatrixIsFilledAtEveryLevel) { players::playEveryLevel(*this, "MatrixMatch", 3); }

TEST_F(Boards, TheSizeQuestionIsSpokenInOneGo) {
    driver().play("OrderSize");
    wait(5s);
    EXPECT_TRUE(find({.text = "Order the shapes by size"}));
    EXPECT_THAT(takeSounds(), IsSupersetOf({"orderThe", "shapes", "bySize"}));
}

TEST_F(Boards, ACardSnapsInOnlyFromNearItsCellAndCannotBeCaughtOnItsWayBack) {
    play("MatrixMatch");
    const Ref<> card = pieces().front();
    const Vec2 home = card->position();
    const auto sinks = findAll({.id = "sink"});
    for (const Ref<>& sink : sinks) {
        // Two distances bracket the snapping limit: 72 from a cell is too far, while 68, in the
        // second loop, is near enough. The quick second drag goes to the cell's very centre while
        // the card is flying home. Had it caught the card, the fitting cell would have kept it and
        // the check for home would fail.
        drag(card, sink->position() + Vec2{72, 0});
        ASSERT_TRUE(card->listens());
        drag(card, sink->position(), 50ms);
        wait(600ms);
        ASSERT_EQ(card->position(), home);
    }
    for (const Ref<>& sink : sinks) {
        // The cells are tried in turn until the fitting one takes the card, which then stops
        // listening, so the rest are skipped.
        if (card->listens()) drag(card, sink->position() + Vec2{68, 0});
        wait(600ms);
    }
    EXPECT_THAT(sinks,
                Contains(testing::ResultOf([](const Ref<>& sink) { return sink->position(); }, card->position())));
}

TEST_F(Boards, APieceObeysOneFingerAndGoesBackUprightWhenThatIsCancelled) {
    play("OrderSize");
    Ref<> piece;
    ASSERT_TRUE(waitUntil([&] {
        // The idle hint tilts a piece, and the piece stays null until one is seen past 10 degrees.
        // Starting from a tilted piece is what gives the final check for rotation 0 its meaning.
        for (const Ref<>& loose : pieces()) piece = loose->rotation() > 10 ? loose : piece;
        return bool{piece};
    })) << "no idle hint";

    const Vec2 home = piece->position();
    fingers().fingerDown(1, home);
    fingers().fingerDown(2, home);
    fingers().fingerMoved(1, home + Vec2{0, -20});
    // Finger 2 pulls sideways and lifts, yet the piece must follow finger 1 alone and stay held.
    fingers().fingerMoved(2, home + Vec2{20, 0});
    fingers().fingerUp(2, home + Vec2{20, 0});
    wait(1s);
    EXPECT_EQ(piece->position(), home + Vec2(0, -20));

    fingers().fingerCancelled(1);
    wait(400ms);
    EXPECT_EQ(piece->position(), home);
    EXPECT_EQ(piece->rotation(), 0);
}

TEST_F(Boards, NoBubbleCanBeDroppedOrSqueezedOffTheScreen) {
    play("OrderNumbers");
    const Bounds screen = app().state().visible();
    const auto bubbles = pieces();
    drag(bubbles[0], {screen.right + 200, 400});
    drag(bubbles[1], {screen.left - 200, screen.top - 200});
    wait(5s);
    // Shoves 0 and 2 go to the lower left corner, 1 and 3 to the lower right, so bubbles are
    // pressed against walls, floor and one another.
    for (int shove = 0; shove < 4; ++shove) {
        drag(bubbles[shove], {shove % 2 == 0 ? screen.left : screen.right, screen.bottom}, 3s);
    }
    wait(60s);
    for (const Ref<>& bubble : bubbles) EXPECT_TRUE(screen.grown(4).contains(bubble->bounds()));
    players::playSet(*this);
}

// A placed number is one of the effects, at their volume, whether the voice is on or off.
TEST_F(Boards, APlacedNumberIsSaidAsAnEffectAndAFinishedBoardCannotBeLeft) {
    for (const bool voice : {true, false}) {
        app().state().voiceOver = voice;
        driver().takeEvents();
        play("OrderNumbers");
        players::playQuestion(*this);
        std::vector<double> volumes;
        bool asked = false;
        for (const DriverEvent& event : driver().takeEvents()) {
            const auto* sound = std::get_if<DriverEvent::SoundPlayed>(&event.what);
            if (!sound) continue;
            if (sound->file.find("/nm") != std::string::npos) volumes.push_back(sound->volume);
            asked = asked || sound->file.find("orderNumbers") != std::string::npos;
        }
        EXPECT_EQ(asked, voice);
        EXPECT_THAT(volumes, testing::Each(app().state().SFXVolume)) << voice;
        // Each() also passes for an empty list, so the count is what proves that the numbers were
        // heard.
        EXPECT_EQ(volumes.size(), 4u) << voice;
    }

    // The board has just been finished, so this tap on back must do nothing; once the next pieces
    // are out, the same tap leaves.
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), "scene1");
    ASSERT_TRUE(waitUntil([&] { return !pieces().empty(); }));
    tapOn({.id = "back"});
    EXPECT_NE(sceneName(), "scene1");
}

TEST_F(Boards, ChangingTheLevelOrLeavingInTheMiddleOfADragLeavesNothingBehind) {
    play("OrderNumbers", 2);
    const DriverStats fresh = driver().counts();
    fingers().fingerDown(1, pieces().back()->position());
    players::changeLevel(*this, "1-10", "1-20");
    // The finger lifts after the level it was dragging in has gone. The counts are taken after the
    // same 3 seconds as the fresh ones, so both describe a settled board.
    fingers().fingerUp(1, {500, 240});
    wait(3s);
    const DriverStats changed = driver().counts();
    EXPECT_THAT((std::array{changed.nodes, changed.bodies, changed.timers}),
                ElementsAre(fresh.nodes, fresh.bodies, fresh.timers));

    fingers().fingerDown(1, pieces().back()->position());
    pressBack();
    fingers().fingerUp(1, {500, 240});
    wait(1s);
    EXPECT_EQ(driver().counts().bodies, 0);
}

}  // namespace
}  // namespace plimble
