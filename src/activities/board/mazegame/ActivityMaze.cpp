/*
 * Builds a maze from a level's record and runs it in the physics world until the figure reaches
 * its home. Touches only note a target and whether the finger is down; once a frame that target
 * becomes a velocity, and the world then moves the figure and reports what it meets. A contact
 * with the home ends the level, and a contact with a treasure takes it away. The touch handler,
 * the frame step and the ending share the completed flag, so that the finger loses its hold as
 * soon as the home is reached. `build` has to succeed before `begin`, since the frame step uses
 * the figure without a check.
 */
#include "activities/board/mazegame/ActivityMaze.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Alerts.h"
#include "media/ConsumeEffect.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Walls.h"

namespace plimble {
namespace {

/// A kind of treasure: its sheet, also its id on the board, and as many frames as it weighs in the draw.
struct TreasureKind {
    const char* sheet;
    int frames;
    const char* sound;
};

constexpr std::array<TreasureKind, 6> kTreasures{{{"treasures", 12, "treasure"},
                                                  {"heart", 1, "treasure"},
                                                  {"coin", 1, "coin"},
                                                  {"fruits", 16, "bite"},
                                                  {"candies", 16, "bite"},
                                                  {"snacks", 8, "bite"}}};
constexpr int kFewestTreasures = 10, kMostTreasures = 15;
constexpr Millis kTakeAwayAfter = 10ms;
constexpr Millis kShrinkTime = 1000ms;
constexpr Millis kEndAfter = 500ms;
constexpr double kEndGap = 150;  ///< From the screen's edges to the figure and the home at the end.
constexpr const char* kFinishSound = "treasure";

// Compares the id with the sheet names and gives a pointer into the table, or null for an id such
// as "home". That null is how a contact tells other things from a treasure.
const TreasureKind* treasureKind(const std::string& id) {
    const auto* found = std::ranges::find(kTreasures, id, &TreasureKind::sheet);
    return found == kTreasures.end() ? nullptr : found;
}

/// Every one of the pictures of all kinds is as likely as the others.
std::pair<const TreasureKind*, int> drawTreasure(Random& random) {
    int pictures = 0;
    for (const TreasureKind& kind : kTreasures) pictures += kind.frames;
    int drawn = random.draw(1, pictures);
    // Walks the kinds, taking each one's frames off the draw until the rest falls within a kind.
    // The table has 54 pictures: a draw of 14 leaves 2 after "treasures" and 1 after "heart", and
    // so lands on "coin". The frame is then a second draw within that kind.
    for (const TreasureKind& kind : kTreasures) {
        if (drawn <= kind.frames) return {&kind, random.draw(1, kind.frames)};
        drawn -= kind.frames;
    }
    // A draw between 1 and the sum has returned from the loop by now; this gives the remaining
    // path a value.
    return {&kTreasures.back(), 1};
}

// The bodies bring no friction and no bounce of their own, so that the figure can slide along what
// it meets.
BodyOptions roundBody(BodyType type, double radius) {
    return {.type = type, .density = 10, .friction = 0, .bounce = 0, .radius = radius};
}

}  // namespace

bool ActivityMaze::build(const MazeLevel& level) {
    const MazeRecord& maze = level.record;
    const MazePictureSources& pictures = level.pictures;
    app().physics().start();

    const Ref<Group> bg = addLayer("bg");
    const Ref<Group> backgroundObjs = addLayer("backgroundObjs");
    interactive_ = addLayer("interactive");
    addLayer("fg");

    if (pictures.bg) addPicture(bg, *pictures.bg).at(app().state().center);
    utils::addBorders(app(), backgroundObjs);
    WallDrawer{}.drawLineArr(app(), maze, interactive_, backgroundObjs, lines_);

    if (maze.home && pictures.home) {
        home_ = addPicture(interactive_, *pictures.home).at(maze.home->position()).with({.id = "home"});
        // A quarter of the width is half the radius that would fill the picture: a home 80 wide
        // gets a radius of 20. The figure therefore has to come well onto the picture before the
        // contact ends the level.
        if (home_) app().physics().addBody(home_, roundBody(BodyType::Static, home_->width() / 4));
    }
    if (pictures.player) addFigure(addPicture(interactive_, *pictures.player), maze.size);
    // The figure is still empty here when its picture has no source or did not load. The build
    // fails before the lines below use it.
    if (!figure_) return false;
    figure_->setPosition(maze.player->position());
    scatterTreasures(maze.size);
    return true;
}

void ActivityMaze::begin() {
    // The finger is followed once a frame, before the world moves on.
    interactive_->eachFrame([this] { moveFigure(); });
}

void ActivityMaze::stop() { app().physics().pause(); }

Ref<> ActivityMaze::addPicture(const Ref<Group>& layer, const MazePictureSource& source) {
    return addMazePicture(app(), layer, source);
}

void ActivityMaze::addFigure(const Ref<>& figure, SizeOption size) {
    if (!figure) return;
    figure_ = figure.with({.id = "player"});
    // The body is smaller than the listed size: an entry of 60 gives a radius of (60 - 12) / 2 =
    // 24.
    BodyOptions body = roundBody(BodyType::Dynamic, (consts::playerPhysicsSizes[size] - 12) / 2);
    body.fixedRotation = true;
    // A bullet's path is checked between two steps as well, so that a quick move does not jump
    // past a thin body.
    body.bullet = true;
    figureBody_ = app().physics().addBody(figure_, body);
    figureBody_.onContact([this](const Contact& contact) { onFigureContact(contact); });
    figure_->onTouch([this](const Touch& touch) { return onFigureTouch(touch); });
}

void ActivityMaze::scatterTreasures(SizeOption size) {
    const AppState& state = app().state();
    Random& random = app().random();
    const double side = consts::treasureSizes[size];
    // Keeps a place two treasure sides away from both edges and rounds inwards, so that whole
    // numbers stay inside. With a side of 30, the range 0.5 to 480 becomes 61 to 420.
    const auto within = [&](double low, double high) {
        return random.draw(static_cast<int>(std::ceil(low + 2 * side)), static_cast<int>(std::floor(high - 2 * side)));
    };
    const int count = random.draw(kFewestTreasures, kMostTreasures);
    for (int i = 0; i < count; ++i) {
        const auto [kind, frame] = drawTreasure(random);
        const Vec2 place(within(state.sceneX, state.maxContentX), within(state.sceneY, state.maxContentY));
        const Ref<> treasure =
            app().assetLoader().NewImageRect(interactive_, kind->sheet, {side, side}, {.frame = frame});
        // A treasure whose picture does not load is left out, so the drawn count is an upper
        // limit.
        if (!treasure) continue;
        treasure.at(place).with({.id = kind->sheet});
        app().physics().addBody(treasure, roundBody(BodyType::Dynamic, side / 2));
    }
}

// The press only captures the touch; the target is first set by the finger's next event, so a
// press without a move leaves the figure where it is. A press refused here is not held, and its
// later events change nothing.
bool ActivityMaze::onFigureTouch(const Touch& touch) {
    if (touch.began()) {
        if (takesTouches() && !levelCompleted_) figure_->capture(touch);
        return true;
    }
    if (!figure_->holds(touch)) return true;
    isTouched_ = !touch.over();
    // The target is kept in the layer's coordinates, the same ones as the figure's position,
    // because the frame step subtracts the two.
    target_ = interactive_->toLocal(touch.position);
    if (touch.over()) figure_->releaseTouches();
    return true;
}

void ActivityMaze::moveFigure() {
    Vec2 step;
    if (isTouched_ && takesTouches() && !levelCompleted_) {
        // The larger of the two distances, which is never more than the straight one: the figure does not overshoot.
        const Vec2 gap = target_ - figure_->position();
        const double distance = std::min(std::max(std::abs(gap.x), std::abs(gap.y)), kMostStep);
        // The check keeps a zero gap from being normalised. A gap of (30, 40) is capped at 10 and
        // gives the step (6, 8); a gap of (3, 4) has the distance 4 and gives (2.4, 3.2).
        if (distance > 0) step = gap.normalized() * distance;
    }
    // The world takes the figure there in its next step, unless a wall is in the way.
    const double frame = std::chrono::duration<double>(engine().clock().frameTime()).count();
    // This runs with a zero step too, which stops the figure once the finger lifts instead of
    // letting it drift on. In a frame of 0.02 seconds the step (6, 8) becomes the velocity (300,
    // 400).
    figureBody_.setVelocity(step / frame);
}

void ActivityMaze::onFigureContact(const Contact& contact) {
    if (!contact.began || !contact.other) return;
    if (contact.other == home_) return finish();
    // `insert` reports true for the first contact alone, so that further contacts before the body
    // is removed do not collect the treasure again.
    if (treasureKind(contact.other->id()) && consumed_.insert(contact.other.get()).second) collect(contact.other);
}

void ActivityMaze::collect(const Ref<>& treasure) {
    app().music().playEventSound(treasureKind(treasure->id())->sound, {.startChannel = Music::treasureStartChannel});
    // The treasure's own timer, which ends with it.
    treasure->after(kTakeAwayAfter, [&app = app(), treasure] {
        // The body goes before the effect starts, so that the treasure no longer pushes the figure
        // while it flies off.
        app.physics().bodyOf(treasure).remove();
        consumeEffect::New(app, treasure);
    });
}

void ActivityMaze::finish() {
    // Further contacts with the home return here. Setting the flag first also makes the frame step
    // ask for no more movement and the touch handler capture nothing new.
    if (std::exchange(levelCompleted_, true)) return;
    isTouched_ = false;
    figure_->releaseTouches();
    tween(backControl(), {.alpha = 0});
    app().music().playEventSound(kFinishSound, {.startChannel = Music::treasureStartChannel});

    // They shrink side by side over the walls, which no longer hold them.
    figureBody_.remove();
    app().physics().bodyOf(home_).remove();
    const AppState& state = app().state();
    const Json pack = app().packManager().readPackFile();
    // A tween takes a scale, so the wanted size is divided by the present one: a width of 60 for a
    // picture 80 wide gives 0.75.
    const auto shrink = [&](const Ref<>& picture, const char* width, const char* height, Vec2 to) {
        tween(picture, {.position = to,
                        .xScale = decoded(pack[width], picture->width()) / picture->width(),
                        .yScale = decoded(pack[height], picture->height()) / picture->height(),
                        .time = kShrinkTime});
    };
    shrink(figure_, "playerThumbWidth", "playerThumbHeight",
           {state.maxContentX - figure_->width() - kEndGap, state.center.y + figure_->height() / 2});
    shrink(home_, "homeThumbWidth", "homeThumbHeight",
           {state.sceneX + home_->width() + kEndGap, state.center.y - home_->height() / 2});

    // This comes 500 ms after the contact, halfway through the 1000 ms shrink.
    after(kEndAfter, [this] { endLevel(); });
}

}  // namespace plimble
