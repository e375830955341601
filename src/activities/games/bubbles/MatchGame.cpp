/*
 * Runs a board on which the child pops the bubbles whose heap has the wanted size. `popQuestion`
 * draws the board, lays out and fills the bubbles, then lets them fade in one after another before
 * the written question appears. From then on pokes drive the game: a match goes to `pop`, anything
 * else to `shake`. `bubbles_` is the shared record of what is left, and the board ends when it
 * holds no match any more.
 */
#include "activities/games/bubbles/MatchGame.h"

#include <algorithm>
#include <array>

#include "activities/games/Draws.h"
#include "activities/games/bubbles/MatchBoard.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Clock.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/ItemBatch.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

struct Arrangement {
    double diameter;
    Vec2 step;
};

// Diagonal neighbours lie about 253 apart with these steps, so bubbles 240 wide leave a narrow
// gap.
constexpr Arrangement kEightBubbles{240, {189, 168}};
// Two bubbles in one column are 2 * 140 = 280 apart, so they just touch. A larger diameter needs a
// larger step.
constexpr Arrangement kFiveBubbles{280, {280, 140}};
/// A zigzag, in steps. Five bubbles take its left part.
constexpr std::array<Vec2, 8> kSlots{{{-2, -1}, {-2, 1}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}, {2, -1}, {2, 1}}};

constexpr double kPictureSize = 64;
constexpr int kShakeReach = 40;
constexpr Millis kShakeTime = 100ms;
/// The question stands between the back button and the level menu, and above the bubbles.
constexpr double kQuestionMargin = 170;
constexpr double kQuestionY = 44;

/// A sound id and a string key.
const char* itemsWord(int count) { return count == 1 ? "item" : "items"; }

}  // namespace

void ActivityMatchGame::start() {
    // Reseeded before the base class starts, so that whatever is drawn from there on follows the
    // new seed.
    random.reseed(app.engine().clock().unixTime());
    BoardActivity::start();
}

void ActivityMatchGame::popQuestion() {
    clearQuestion();
    bubbles_.clear();
    isBusy = false;

    const MatchBoard board = drawMatchBoard(random, host.level());
    // Has to be set before the prompt and the question, which both read it. The poke handlers read
    // it too, at the time of the poke.
    wanted_ = board.wanted;
    addBubbles(board.heaps);
    speakPrompt({.lines = {"popAll", spokenNumber(wanted_), itemsWord(wanted_)}});
    // The last bubble waits for the same product in `addBubbles`, so the question starts to appear
    // together with it.
    askAfter(std::ssize(bubbles_) * consts::fruitPopTimeDelay);
}

Ref<> ActivityMatchGame::getSampleObj() { return bubbles_.empty() ? nullptr : random.pick(bubbles_); }

void ActivityMatchGame::addBubbles(const std::vector<Heap>& heaps) {
    // The number of heaps alone picks the arrangement: eight take the full zigzag, any other
    // number the one for five.
    const auto [diameter, step] = heaps.size() == kSlots.size() ? kEightBubbles : kFiveBubbles;
    const auto board = question->add();
    for (const Heap& heap : heaps) {
        // The size before the bubble is added is its slot. After `push_back` the same size is its
        // turn to appear, so the first bubble waits for one delay, not zero.
        const Vec2 slot = kSlots[bubbles_.size()];
        const auto bubble = board->add<Bubble>(heap.count, diameter).at(slot.x * step.x, slot.y * step.y);
        bubbles_.push_back(bubble);
        fill(bubble, heap);
        bringIn(bubble, std::ssize(bubbles_) * consts::fruitPopTimeDelay);
    }
    // Centred by its real bounds, because five bubbles fill just the columns -2 to 0 and would
    // otherwise hang to the left.
    board->setPosition(screen.center + Vec2{0, 24} - board->localBounds().center());
}

void ActivityMatchGame::fill(const Ref<Bubble>& bubble, const Heap& heap) {
    const auto [sheet, frame] = utils::index2Image(heap.picture);
    // Places are in half pictures, so {-1, 0} and {1, 0} become -32 and 32, and two pictures of 64
    // sit edge to edge.
    for (const Vec2 place : heapLayout(heap.count)) {
        app.assetLoader()
            .NewImageRect(bubble->contents(), sheet, {kPictureSize, kPictureSize}, {.frame = frame})
            .at(place * kPictureSize / 2);
    }
}

void ActivityMatchGame::bringIn(const Ref<Bubble>& bubble, Millis delay) {
    // `home` is taken now, while the bubble rests in its slot, so `bringIn` must come after the
    // bubble is placed. A poke in the middle of a shake then still brings it back to the slot and
    // not to where it happened to be.
    const auto onPoke = [this, bubble, home = bubble->position()] {
        host.resetWakeCheck();
        bubble->val() == wanted_ ? pop(bubble) : shake(bubble, home);
    };
    bubble->setAlpha(0);
    // The poke handler is attached as the last step, so a bubble that is still waiting or fading
    // in cannot be popped or shaken.
    question->sequence()
        .wait(delay)
        .call([this] { app.music().playEventSound(random.coinFlip() ? "blup1" : "blup2"); })
        .tween(bubble, {.alpha = 1, .time = consts::appearDuration})
        .call([bubble, onPoke] { bubble->whenPoked(onPoke); });
}

void ActivityMatchGame::askAfter(Millis delay) {
    const I10l& i10l = app.i10l();
    // The width leaves 170 free on both sides, or a tenth of the screen on both sides if that is
    // more, which is so above a width of 1700. At 1024 the limit is 684. The height limit is 2 *
    // 44 - 8 = 80.
    const auto text =
        ui::newText(app, question,
                    i10l.getString("FindMatching") + std::to_string(wanted_) + " " + i10l.getString(itemsWord(wanted_)),
                    {.size = consts::messageTitleFontSize,
                     .color = gameColorOf(random.draw(1, 4) + wanted_),
                     .maxWidth = std::min(0.8 * screen.screenW, screen.screenW - 2 * kQuestionMargin),
                     .maxHeight = 2 * kQuestionY - 8,
                     .wrap = true,
                     .font = app.consts().gameFontName,
                     .halo = true});
    text.at(screen.center.x - 40, kQuestionY).with({.alpha = 0, .id = "question"});
    question->sequence()
        .wait(delay)
        .call([this] { app.music().playEventSound("eqPop"); })
        .tween(text, {.scale = 1.05, .alpha = 1})
        .tween(text, {.scale = 1, .time = 200ms});
}

void ActivityMatchGame::pop(const Ref<Bubble>& bubble) {
    // A bubble that is fading out can still be poked. It has left the list by then, so the second
    // poke ends here and the board cannot end twice.
    if (std::erase(bubbles_, bubble) == 0) return;
    // Asked after the erase, so that the popped bubble does not count as a match that is left.
    const bool wasLast = std::ranges::none_of(bubbles_, [this](const auto& left) { return left->val() == wanted_; });
    app.music().playEventSound("pop");
    app.particleEffect().addPopBubbleEffect(bubble);
    Sequence steps = question->sequence().tween(bubble, {.alpha = 0});
    // Waits for the fade, so that the last bubble is gone from sight before the board ends.
    if (wasLast) steps.call([this] { endBoard(); });
}

// Out and back take 100 ms each, and the bubble stays in `bubbles_`.
void ActivityMatchGame::shake(const Ref<Bubble>& bubble, Vec2 home) {
    app.music().playEventSound("partPick");
    question->sequence()
        .tween(bubble, {.position = home + drawOffset(random, kShakeReach), .time = kShakeTime})
        .tween(bubble, {.position = home, .time = kShakeTime});
}

}  // namespace plimble
