/*
 * Lays out a row of consecutive numbers with one bubble fixed in its slot and lets the other
 * bubbles fall under gravity until they are dragged to theirs. Walls go up once in start, while
 * bodies, sinks and the colour base are made anew for each board. Each loose bubble switches its
 * body between static and dynamic as it is picked up and refused, and a check on every frame
 * brings back strays.
 */
#include "activities/learn/boards/ActivityOrderNumbers.h"

#include <algorithm>

#include "activities/learn/boards/OrderQuestion.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Texts.h"
#include "toolkit/Walls.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {
namespace {

constexpr Vec2 kFirstSlot{100, 240};  ///< Its y is from the top of the screen.
constexpr Vec2 kFirstStart{200, 480};
constexpr Vec2 kPitch{200, 0};
constexpr int kBubbleFrames = 3;
constexpr double kBubbleScale = 1.5;
constexpr double kSlotAlpha = 0.6;
constexpr double kWallBounce = 0.8;
constexpr double kTossSpeed = 200;

}  // namespace

void ActivityOrderNumbers::start() {
    utils::blockScreen(app, layer, kWallBounce);
    popQuestion();
}

void ActivityOrderNumbers::buildBoard() {
    const NumberRow row = drawNumberRow(random, host.level());
    // The row's first number stands at x 100 and each next one 200 further right: in a row from 4,
    // number 6 lands at 100 + 200 * 2 = 500.
    const auto slotOf = [&](int number) { return kFirstSlot + Vec2{0, screen.sceneY} + kPitch * (number - row.first); };
    colorBase_ = random.draw(1, consts::gameColors.size());
    ask({.text = app.i10l().getString("orderNumbers"),
         .color = consts::getGameColors(colorBase_),
         .popsIn = false,
         .lines = {"orderNumbers"}});

    // Static, so that gravity leaves the given number in its slot while the others fall.
    dressAsBubble(question->add().at(slotOf(row.given)), row.given, random.draw(1, kBubbleFrames))
        .setType(BodyType::Static);
    // The loose numbers start at x 200, 400, 600 and 800 in their shuffled order, so where one
    // starts tells nothing about its slot.
    for (int i = 0; const int number : row.loose) addLooseNumber(number, kFirstStart + kPitch * i++, slotOf(number));
    app.physics().setGravity({0, 10});
    app.physics().start();
}

void ActivityOrderNumbers::addLooseNumber(int number, Vec2 start, Vec2 slot) {
    // Sink and bubble share one frame, so that the faded sink looks like the bubble that fills it.
    const int frame = random.draw(1, kBubbleFrames);
    const auto sink = app.assetLoader().NewImage(question, "bubbles", {.frame = frame, .scale = kBubbleScale});
    sink.at(slot).with({.alpha = kSlotAlpha, .id = "sink"})->toBack();

    const auto piece = addPiece().at(start);
    const Body body = dressAsBubble(piece, number, frame);
    // Must follow the dressing, because the limits are worked out once from the width the bubble
    // has now.
    keepOnScreen(piece);
    piece->belongsTo({slot}, std::max(sink->width() / 3, consts::snapRange));
    // While held, the bubble must follow the finger and not gravity; a refusal below makes it
    // dynamic again.
    piece->pickedUp.connect(*question, [body] { body.setType(BodyType::Static); });
    piece->onRefused = [this, body] {
        body.setType(BodyType::Dynamic);
        // Y grows downwards, so the negative speed tosses the bubble up, with a random drift of up
        // to 200 to either side.
        body.setVelocity({random.between(-kTossSpeed, kTossSpeed), -kTossSpeed});
        app.music().playEventSound("pop");
    };
    piece->placed.connect(*question, [this, number] {
        // One of the effects, at their volume, so that it is heard with the voice off too.
        question->after(100ms, [this, number] { app.music().playEventSound(spokenNumber(number).name); });
    });
    piece->offer();
}

Body ActivityOrderNumbers::dressAsBubble(const Ref<Group>& bubble, int number, int frame) {
    const auto skin = app.assetLoader().NewImage(bubble, "bubbles", {.frame = frame, .scale = kBubbleScale});
    ui::newText(app, bubble, std::to_string(number),
                {.size = consts::headerFontSize,
                 .color = gameColorOf(colorBase_ + number),
                 .font = app.consts().gameFontName,
                 .halo = true});
    // The body is a circle of the skin's size, and its fixed rotation keeps the number upright
    // while the bubble tumbles.
    return app.physics().addBody(
        bubble, {.density = 1, .friction = 0.1, .bounce = 0.5, .radius = skin->width() / 2, .fixedRotation = true});
}

/// The walls alone would not: a bubble can be let go beyond them, or be squeezed through them by the one that is held.
void ActivityOrderNumbers::keepOnScreen(const Ref<>& bubble) {
    const Bounds limits = screen.visible().grown(-bubble->width() / 4);
    // The lambda holds copies, since it goes on running after this method has returned.
    question->eachFrame([bubble, limits] { utils::checkLimits(bubble, limits); });
}

void ActivityOrderNumbers::onBoardDone() { celebrate({.runOff = {960, -800}}, 600ms); }

}  // namespace plimble
