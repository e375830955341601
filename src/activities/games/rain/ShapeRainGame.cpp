/*
 * Drops the shapes of a drawn shower, asks for those that match its target, and ends the board
 * when the correct ones are popped. `makeShape` settles for each shape whether it is correct, and
 * its tap leads to `pop` or `refuse`. Shapes can be tapped while others still fall, so the end is
 * checked after each pop and again after the rain, with `isBusy` holding it back until then.
 */
#include "activities/games/rain/ShapeRainGame.h"

#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/language/Phrases.h"
#include "engine/Random.h"
#include "engine/physics/Outline.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kCoarseness = 10;
constexpr double kQuestionY = 92;
constexpr double kLift = 20;
constexpr Millis kQuick = 150ms;

/// In a pile, the clear corners of one picture lie over its neighbours: they must not take their taps.
class Cutout : public Image {
public:
    using Image::Image;
    bool covers(Vec2 local) const override { return isSolid(imageFrame(), local); }
};

}  // namespace

void ActivityShapeRainGame::buildBoard() {
    shower_ = drawShapeShower(random, host.currLevelIndex());
    shapes_.clear();
    correctCount_ = poppedCount_ = 0;
    rain(static_cast<int>(shower_.drops.size()), [this](int i) { return makeShape(shower_.drops[i]); }).call([this] {
        isBusy = false;
        askQuestion();
        checkEnd();  // a quick child has popped them all as they fell
    });
}

// The pick may be a wrong shape too, as `shapes_` holds both kinds.
Ref<> ActivityShapeRainGame::getSampleObj() { return shapes_.empty() ? nullptr : random.pick(shapes_); }

Ref<> ActivityShapeRainGame::makeShape(const Combination& combination) {
    const ImageFrame frame = app.assetLoader().getFrame("shapes", {.frame = combination.shape});
    const Ref<> shape = question->add<Cutout>(frame).with({.color = consts::activityColor[combination.color - 1]});
    // Looking up a new shape inserts an empty outline, which marks it as not yet traced. Later
    // drops of that shape use the stored one, whatever their colour.
    std::vector<Vec2>& outline = outlines_[combination.shape];
    if (outline.empty()) outline = traceOutline(frame, kCoarseness);
    app.physics().addBody(shape, {.density = 1, .friction = 0.1, .bounce = 0.5, .outline = outline});

    const bool isCorrect = shower_.isCorrect(combination);
    shape->onTap([this, shape, isCorrect](const Tap& tap) {
        host.resetWakeCheck();
        // `std::erase` tells how many it removed, so a correct shape leaves the list and is
        // counted once, even if it is tapped again while it fades. A wrong shape never gets as far
        // as the erase and stays in the list.
        isCorrect&& std::erase(shapes_, shape) > 0 ? pop(shape, tap.position) : refuse(shape);
        return true;
    });
    // This counts while the shapes fall, so the total is complete only when the rain has stopped.
    if (isCorrect) ++correctCount_;
    return shapes_.emplace_back(shape);
}

// The written and the spoken question name the same parts. Where the colour and the shape both
// matter, four lines are spoken: the opening, the colour, the shape and "shapes". Where only one
// matters, the other's line is left out and its field in `named` stays unset.
void ActivityShapeRainGame::askQuestion() {
    const auto [shape, color] = shower_.target;
    Figure named;
    std::vector<SpokenLine> lines{"TouchAllThe"};
    if (shower_.namesColor()) {
        named.color = color;
        lines.push_back(SpokenLine::file("colors", consts::colorNames[color - 1]));
    }
    if (shower_.namesShape()) {
        named.shape = shape;
        lines.push_back(SpokenLine::file("shapes", consts::shapeNames[shape - 1]));
    }
    lines.push_back(SpokenLine::file("shapes", "shapes"));
    askAt(kQuestionY, askForAll(app.i10l(), named), std::move(lines));
}

void ActivityShapeRainGame::pop(const Ref<>& shape, Vec2 tapPoint) {
    app.physics().bodyOf(shape).remove();  // or it would press those below it into the floor as it sinks
    shape->toFront();
    // The shape rises by 20 and then drops by 40 while it fades, so it vanishes 20 below where it
    // lay.
    question->sequence()
        .tween(shape, {.dy = -kLift, .scale = 1.1, .time = kQuick, .ease = Ease::OutBack})
        .wait(kQuick)
        .call([this] { app.music().playEventSound("pop"); })
        .tween(shape, {.dy = 2 * kLift, .alpha = 0, .time = kQuick, .delay = 50ms, .thenRemove = true});

    // This runs beside the movement above. The number is raised and stored at the tap, not when it
    // is spoken, so quick taps still count 1, 2, 3. It is spoken after 250 ms, and the end is
    // checked 500 ms later.
    question->sequence()
        .wait(kQuick + 100ms)
        .call([this, tapPoint, count = "num" + std::to_string(++poppedCount_)] {
            // A count without a recording passes in silence, but the effect still shows.
            if (app.music().hasSound(count)) app.music().speak(*question, {count});
            app.particleEffect().addPartPlacementEffect({layer, tapPoint});
        })
        .wait(500ms)
        .call([this] { checkEnd(); });
}

void ActivityShapeRainGame::refuse(const Ref<>& shape) {
    utils::rotateTransition(*question, shape, 20);
    app.music().playEventSound("partReturn");
    host.onWrongAnswer();
}

void ActivityShapeRainGame::checkEnd() {
    // Both counts can agree during the rain, as when one correct shape has fallen and is already
    // popped, so the busy state must be over too.
    if (poppedCount_ == correctCount_ && !isBusy) endBoard();
}

}  // namespace plimble
