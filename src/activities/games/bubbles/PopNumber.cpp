/*
 * Lets one bubble for each value of the level drift about, and calls the values in random order
 * until none is left. `pickTarget` chooses among `bubbles_`, shows and speaks the value, and loads
 * the bow. A poke leads through `shootAt` to either `pop` or `miss`. A miss reloads for the same
 * target, while a pop removes the bubble and picks the next target, or ends the board. The walls,
 * bumpers and bow are made once in `start`, and the bubbles and the sign anew for each board.
 */
#include "activities/games/bubbles/PopNumber.h"

#include <algorithm>

#include "activities/games/Draws.h"
#include "app/AppState.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Numerals.h"
#include "toolkit/Walls.h"

namespace plimble {
namespace {

constexpr double kDiameter = 125;
constexpr double kFontSize = consts::headerFontSize + 8;
constexpr Size kPlate{156, 116};
constexpr int kStartSpeed = 120;
/// A bubble that was shot at and missed leaves at up to so many steps of speed on each axis.
constexpr int kDodgeSteps = 10;
// Ten steps of 20 make at most 200 on an axis, so a missed bubble can leave faster than the 120 it
// may start with.
constexpr double kDodgeStep = 20;

}  // namespace

void ActivityPopNumber::start() {
    utils::blockScreen(app, layer, 1);
    // Bubbles bounce off the target's plate and the controls, so that they neither hide them nor hide behind them.
    for (const Bounds& clear : keptClear()) {
        // Added to the layer and not to the question, because `popQuestion` replaces the
        // question's contents while the bumpers have to last.
        const auto bumper = layer->add<Rect>(clear, kTransparent);
        app.physics().addBody(bumper, {.type = BodyType::Static, .bounce = 1});
    }
    // The bow must exist before the first question, since `pickTarget` ends by loading it.
    bow_ = layer->add<Bow>().at(screen.center.x, screen.maxContentY);
    popQuestion();
}

void ActivityPopNumber::popQuestion() {
    clearQuestion();
    bubbles_.clear();
    const LevelRange& level = host.level();
    // Set before any bubble is added: the bubbles, the sign and the spoken value all depend on it.
    symbols_ = Symbols::of(level, random.draw(1, 4));
    // Both ends count, so a level from 1 to 10 makes ten bubbles.
    for (int value = level.startNum; value <= level.endNum; ++value) addBubble(value);
    app.physics().start();
    pickTarget();
}

void ActivityPopNumber::onButtonBack() {
    BoardActivity::onButtonBack();
    bow_->unload();
}

// The bumper, the free area for new bubbles and the sign all take their place from here, so they
// move together.
Bounds ActivityPopNumber::plate() const {
    return Bounds::around({screen.center.x, screen.sceneY + consts::eqOffY}, kPlate);
}

std::vector<Bounds> ActivityPopNumber::keptClear() const {
    std::vector<Bounds> clear = host.controlBounds();
    clear.push_back(plate());
    return clear;
}

// Clear of the walls, the plate and the controls, so that a crowd of neighbours cannot squeeze a bubble out of the
// screen.
Vec2 ActivityPopNumber::drawPlace() {
    // `place` is a bubble's centre, so the room shrinks by a radius of 62.5 on all sides to keep
    // the whole bubble inside.
    const Bounds room = screen.safeArea().grown(-kDiameter / 2);
    const std::vector<Bounds> clear = keptClear();
    // Draws again until the centre is a radius away from all that is kept clear. The loop has no
    // other end, so the room must have such a place. Other bubbles are not looked at, and two may
    // start out overlapping.
    while (true) {
        const Vec2 place{random.between(room.left, room.right), random.between(room.top, room.bottom)};
        if (std::ranges::none_of(clear, [&](const Bounds& kept) { return kept.grown(kDiameter / 2).contains(place); }))
            return place;
    }
}

void ActivityPopNumber::addBubble(int value) {
    const auto bubble = question->add<Bubble>(value, kDiameter).at(drawPlace());
    symbols_.write(bubble->contents(), value, {.size = kFontSize, .embossed = false});
    // Any friction would bring them all to a halt within a minute.
    app.physics()
        .addBody(bubble, {.density = 1, .friction = 0, .bounce = 1, .radius = bubble->radius(), .fixedRotation = true})
        .setVelocity(drawOffset(random, kStartSpeed));
    // The rotation of the body is fixed, so the symbol stays upright however often the bubble
    // bounces.
    bubble->whenPoked([this, bubble] { shootAt(bubble); });
    bubbles_.push_back(bubble);
}

void ActivityPopNumber::pickTarget() {
    // Needs at least one bubble, which `pop` checks before it comes back here. Drawing from those
    // left means that the target can always be hit.
    const Ref<Bubble> bubble = random.pick(bubbles_);
    hint_ = bubble;
    target_ = bubble->val();
    showTarget();
    utils::num2voice(app, target_, symbols_.mode);
    loadArrow();
}

void ActivityPopNumber::showTarget() {
    targetSign_ = question->add().at(plate().center()).with({.scale = 0.7, .alpha = 0});
    targetSign_->add<RoundedRect>(kPlate, kPlate.height / 4)->setStroke(6, symbols_.colorOf(target_));
    symbols_.write(targetSign_, target_, {.size = consts::eqFontSize})->setId("question");
    question->sequence().tween(targetSign_, {.scale = 1.2, .alpha = 1}).tween(targetSign_, {.scale = 1, .time = 200ms});
}

void ActivityPopNumber::loadArrow() {
    // The question stays busy until the bow reports that the arrow is in place.
    bow_->load([this] { isBusy = false; });
}

void ActivityPopNumber::shootAt(const Ref<Bubble>& bubble) {
    host.resetWakeCheck();
    const bool isRight = bubble->val() == target_;
    // Comes before the check of the bow: a tap on the right bubble shows that the child has found
    // it, even when no arrow can be shot yet.
    if (isRight) hint_ = {};
    if (!bow_->ready()) return;

    // The aim leads the bubble by its present velocity. Whether it is hit is settled here and not
    // by a collision, so the right bubble pops even if it has bounced off something in the
    // meantime.
    const Shot shot = aimAhead(bow_->position(), bubble->position(), app.physics().bodyOf(bubble).velocity());
    if (isRight) {
        bow_->shoot(shot, [this, bubble] { pop(bubble); });
    } else {
        bow_->shoot(spoiled(shot, random), [this, bubble] { miss(bubble); });
    }
}

// The target and its sign stay, and just the bubble's course changes.
void ActivityPopNumber::miss(const Ref<Bubble>& bubble) {
    app.physics().bodyOf(bubble).setVelocity(drawOffset(random, kDodgeSteps) * kDodgeStep);
    loadArrow();
}

void ActivityPopNumber::pop(const Ref<Bubble>& bubble) {
    app.music().playEventSound("pop");
    app.particleEffect().addPartPlacementEffect(bubble);
    bow_->fadeArrow();
    // The bubble stays in the list until it has faded. It has to be erased before `pickTarget`
    // runs, or it could be chosen again. No new arrow is loaded before that either.
    question->sequence().tween(bubble, {.alpha = 0}).call([this, bubble] {
        std::erase(bubbles_, bubble);
        bubble->remove();
        const Tween away{.scale = 0.5, .alpha = 0, .thenRemove = true};
        // With no bubble left there is nothing to pick, so the sign leaves by itself and the board
        // ends without waiting for it.
        if (bubbles_.empty()) {
            targetSign_->tween(away);
            return endBoard();
        }
        // The next target takes the plate once the last one has left it.
        question->sequence().tween(targetSign_, away).call([this] { pickTarget(); });
    });
}

}  // namespace plimble
