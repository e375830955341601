/*
 * Runs a sharing game as a chain of timed steps. A board draws its `sharing_` and waits for a tap
 * on the machine, which then shakes, throws the candies and parks in the corner. Only after that
 * do the plates grow, and the question comes last. A dropped candy asks `reservePlace` for a spot
 * through its `claimSink`, which looks through `plates_` and the one list of places, `locs_`, that
 * the plates share.
 */
#include "activities/games/boards/ActivityDivideEqually.h"

#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/language/I10l.h"
#include "app/language/Phrases.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "play/mascot/Fruit.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr Millis kQuick = 150ms;

/// It looks in from the left edge.
constexpr double kMascotX = 24;

constexpr int kShakes = 24;
constexpr double kParkedScale = 0.5;
constexpr Vec2 kParkingMargin{6, 4};

constexpr int kCandyFrames = 16;
constexpr Vec2 kSpout{-60, -60};  ///< From the centre of the machine.
constexpr Millis kThrowingTime = 3000ms;
/// Of candies and plates, as they appear.
constexpr double kStartScale = 0.6;

constexpr int kPlateFrames = 4;
constexpr double kPlateScale = 0.8;
constexpr double kPlatesTop = 240;
constexpr double kPlateStagger = 60;
// In plate widths.
constexpr double kRingRadius = 0.35 * kStartScale;
constexpr double kReach = 0.75;

}  // namespace

void ActivityDivideEqually::start() {
    // The machine lies on `layer` and not in the question, and has to exist before `buildBoard`
    // moves it.
    machine_ = app.assetLoader().NewImage(layer, "blender").at(screen.center);
    machine_->whenTapped([this] {
        // The exchange clears the flag as it reads it, so a second tap during the shaking or after
        // it starts nothing.
        host.resetWakeCheck();
        if (std::exchange(isReady_, false)) runMachine();
    });
    host.prepareEffect({.id = EffectType::zuboEat,
                        .position = Vec2{screen.sceneX + kMascotX, screen.center.y - 30},
                        .runOff = {screen.screenFullW + 4 * kMascotX, 0},
                        .runSeq = PlayerSeqName::run,
                        .popQuestionOnCompleteStep = true});
    popQuestion();
}

Ref<> ActivityDivideEqually::getSampleObj() { return isReady_ ? machine_ : DragBoard::getSampleObj(); }

void ActivityDivideEqually::buildBoard() {
    sharing_ = drawSharing(random, host.currLevelIndex(), host.level());
    // With no plates in the list, `reservePlace` finds no place until `layPlates` has filled it
    // for this board.
    plates_.clear();
    isReady_ = false;
    // The last board left the machine small and in the corner, so it takes taps only once it is
    // back in the middle at full size.
    question->tween(machine_, {.position = screen.center, .scale = 1, .onComplete = [this] { isReady_ = true; }});
    host.onPopQuestion();
}

void ActivityDivideEqually::runMachine() {
    app.music().playEventSound("blender");
    throwCandies();
    const Vec2 halfParked = Vec2{machine_->width(), machine_->height()} * kParkedScale / 2;
    const Vec2 parking = Vec2{screen.maxContentX, screen.maxContentY} - halfParked - kParkingMargin;
    utils::transitionObjRepeat(*question, machine_, {.scale = 1, .offset = {6, 6}, .time = kQuick, .count = kShakes})
        .tween(machine_, {.position = parking, .scale = kParkedScale})
        .call([this] { layPlates(); });
}

/// They come to lie in two staggered lines, over the left two thirds of the bottom of the screen.
void ActivityDivideEqually::throwCandies() {
    const int total = sharing_.total();
    const int frame = random.draw(1, kCandyFrames);
    // Dividing by 1.5 packs the candies into two thirds of the usable width. With 900 units and 12
    // candies the spacing is 900 / 18 = 50, so the last one rests at 575, plus 1 to 40 at random.
    const double spacing = (screen.screenW - 2 * consts::screenEdge) / (1.5 * total);
    for (int i = 1; i <= total; ++i) {
        const auto candy = addPiece().at(machine_->position() + kSpout);
        const double height = app.assetLoader().NewImage(candy, "candies", {.frame = frame})->height();
        candy.with({.scale = kStartScale, .alpha = 0, .id = fruit::kId});
        app.physics().addBody(candy,
                              {.density = 0.1, .friction = 1, .bounce = 0.1, .radius = kStartScale * height / 2});
        candy->claimSink = [this, candy] { return reservePlace(candy->position()); };

        // Odd candies rest half their height above the line and even ones a full height, which
        // makes the two rows.
        const Vec2 restPoint{screen.sceneX + consts::screenEdge + (i - 0.5) * spacing + random.draw(1, 40),
                             screen.maxContentY - consts::screenEdge - (i % 2 == 1 ? height / 2 : height)};
        // The starts are spread evenly over the throwing time: with 6 candies they come at 500,
        // 1000 and so on up to 3000 ms.
        throwCandy(candy, restPoint, kThrowingTime * i / total);
    }
}

void ActivityDivideEqually::throwCandy(const Ref<DragPiece>& candy, Vec2 restPoint, Millis delay) {
    const Vec2 summit = candy->position() + Vec2{random.draw(-200, 80), -random.draw(80, 120)};
    question->sequence()
        .wait(delay)
        .call([this] { app.music().playEventSound("pop"); })
        .tween(candy, {.position = summit, .scale = 1, .alpha = 1, .time = kQuick, .ease = Ease::OutCirc})
        .tween(candy, {.position = restPoint, .time = kQuick, .ease = Ease::InCirc})
        .call([candy] { candy->offer(); });
}

void ActivityDivideEqually::layPlates() {
    const int count = sharing_.plates;
    const int frame = random.draw(1, kPlateFrames);
    const double spacing = (screen.screenW - 4 * consts::screenEdge) / count;
    for (int i = 0; i < count; ++i) {
        const auto plate = app.assetLoader().NewImage(question, "plates", {.frame = frame});
        // Centres the row for odd and even counts alike: 3 plates stand at -1, 0 and 1 spacings
        // from the middle, 2 plates at -0.5 and 0.5. Each second plate hangs lower by the stagger.
        plate.at(screen.center.x + (i - (count - 1) / 2.0) * spacing,
                 kPlatesTop + kStartScale * plate->height() / 2 + i % 2 * kPlateStagger);
        plate->toBack();
        growPlate(plate, kQuick * i);
        plates_.push_back({plate});
    }
    // One list serves every plate, as all of them show the same frame and so have the same width.
    // It is measured on the first plate, hence after the loop.
    locs_ = placesOnPlate(sharing_.perPlate, kRingRadius * plates_.front().view->width());
    // The last plate starts after `count - 1` delays and then needs `appearDuration` to grow, so
    // the question comes as it finishes.
    question->after(kQuick * (count - 1) + consts::appearDuration, [this] { showQuestion(); });
}

void ActivityDivideEqually::growPlate(const Ref<>& plate, Millis delay) {
    const auto bounce = [this, plate] {
        app.music().playEventSound("pop");
        utils::scaleTransition(*plate, plate, 1, 0.2);
    };
    plate.with({.scale = kStartScale, .alpha = 0})
        ->sequence()
        .wait(delay)
        .call([this] { app.music().playEventSound("pop"); })
        .tween(plate, {.scale = kPlateScale, .alpha = 1, .time = consts::appearDuration})
        .call([plate, bounce] { plate->whenTapped(bounce); });
}

void ActivityDivideEqually::showQuestion() {
    showPrompt({.text = fillIn(app.i10l().getString("questionDivideEqually"), sharing_.total()),
                .size = consts::messageTitleFontSize,
                .color = consts::getGameColors(random.draw(1, 3))});
    soundQuestion();
}

void ActivityDivideEqually::soundQuestion(std::optional<int>) {
    app.music().speak(*question, {"divide", spokenNumber(sharing_.total()), "sweetsEqually"});
}

/// The place is taken at once, and not when the candy lands, or a second finger could drop another on it meanwhile.
std::optional<Sink> ActivityDivideEqually::reservePlace(Vec2 dropPoint) {
    // Takes the first plate that is near and has room, so a drop between two plates can still go
    // to the second when the first is full. The reference matters: the raised index must stay in
    // `plates_`, or the next candy would get the same place. An empty result means that no place
    // was found.
    for (auto& [view, currEmptyLocIndex] : plates_) {
        const bool isNear = dropPoint.distanceTo(view->position()) < kReach * view->contentWidth();
        if (isNear && currEmptyLocIndex < locs_.size()) return Sink{view->position() + locs_[currEmptyLocIndex++]};
    }
    return {};
}

void ActivityDivideEqually::onBoardDone() {
    if (host.currEffect()) host.currEffect()->toFront();  // or the mascot would run under the plates
    host.onCorrectAnswer();
}

}  // namespace plimble
