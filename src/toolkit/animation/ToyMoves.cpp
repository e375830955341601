/*
 * Plays a named move on a toy and brings it back to where it stood. `planMove` turns the name into
 * a plan of plain values, and either `goAndReturn` or the hopping runner turns that plan into a
 * sequence. `moveObjectFromPosition` records the running job by toy, so a toy in motion ignores
 * further requests until its move is over.
 */
#include "toolkit/animation/ToyMoves.h"

#include <map>
#include <span>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Playroom.h"
#include "engine/Random.h"
#include "engine/display/Node.h"
#include "media/Music.h"
#include "toolkit/animation/Runners.h"

namespace plimble::utils {
namespace {

constexpr Millis kSoundDelay = 100ms;
constexpr Millis kFlipTime = 300ms;

/// The latest move of each toy. A move ends with its toy, so an address that comes again finds a finished one.
struct MovingToys {
    std::map<const Node*, Task> moves;
};

/// One of `toyActions`, worked out for one toy.
struct ToyMovePlan {
    Vec2 target;
    std::string_view sound = "pop";
    double timeShare = 1;
    bool mirrored = false;  ///< It faces the other way on the way back.
    bool hops = false;
    double growth = 1;    ///< On the way out.
    double turnOut = 0;   ///< Degrees from where it began, at the far end…
    double turnBack = 0;  ///< …and when it is back.
};

ToyMovePlan planMove(App& app, const Node& toy, std::string_view action) {
    const Bounds screen = app.state().visible();
    const Vec2 home = toy.position();
    // One toy width beyond the edge, so that a toy placed by its centre is fully out of sight.
    const double left = screen.left - toy.width();
    const double right = screen.right + toy.width();
    // These are functions so that a random number is drawn only for the action that needs it.
    const auto inset = [&] { return app.random().draw(100, 200); };
    const auto stray = [&] { return home.x + app.random().draw(-200, 200); };
    const auto toLeft = [&](double y) { return ToyMovePlan{{left, y}, "partPick", 1, true}; };
    const auto toRight = [&](double y) { return ToyMovePlan{{right, y}, "partReturn", 1, true}; };

    if (action == "left") return toLeft(home.y);
    if (action == "right") return toRight(home.y);
    if (action == "bottomLeft") return toLeft(screen.bottom - inset());
    if (action == "bottomRight") return toRight(screen.bottom - inset());
    if (action == "topLeft") return toLeft(screen.top + inset());
    if (action == "topRight") return toRight(screen.top + inset());
    if (action == "down") return {.target{stray(), screen.bottom}, .sound = "appear", .timeShare = 0.5};
    if (action == "up") return {.target{stray(), screen.top}, .sound = "hide", .timeShare = 0.5};
    // Nothing changes on the way out; the turn comes on the way back and stays, so four such moves
    // make a full circle.
    if (action == "rotate90") return {.target = home, .timeShare = 0.25, .turnBack = 90};
    // Both values count from the starting angle, so the whole turn happens on the way out and the
    // return adds none.
    if (action == "rotate360") return {.target = home, .timeShare = 0.25, .turnOut = 360, .turnBack = 360};
    if (action == "pop") return {.target = home, .timeShare = 0.25, .growth = 1.25};
    if (action == "bounceRight") return {.target{right, home.y}, .sound = "jump", .hops = true};
    if (action == "bounceLeft") return {.target{left, home.y}, .sound = "jump", .hops = true};
    // An unknown name still runs for the full time, with the "pop" sound and no visible change,
    // and `onComplete` is called after it.
    return {.target = home};
}

// The toy's position, scale and rotation are read while the sequence is built, before it has
// moved, and so describe the home state to return to. A mirrored move with a time of 1000 ms takes
// 1000 + 250 + 300 + 1000 + 300 = 2850 ms.
Sequence goAndReturn(Owner& owner, const Ref<>& toy, const ToyMovePlan& plan, Millis time) {
    const auto curve = [&] { return App::of(owner).random().coinFlip() ? Ease::InOutBack : Ease::OutInBack; };
    const double xScale = toy->xScale();
    const double returnXScale = plan.mirrored ? -xScale : xScale;

    Sequence sequence = owner.sequence()
                            .tween(toy, {.position = plan.target,
                                         .xScale = xScale * plan.growth,
                                         .yScale = toy->yScale() * plan.growth,
                                         .rotation = toy->rotation() + plan.turnOut,
                                         .time = time,
                                         .ease = curve()})
                            .wait(time / 4);
    // Turns round in place at the far end; the matching tween after the return restores the first
    // direction.
    if (plan.mirrored) sequence.tween(toy, {.xScale = returnXScale, .time = kFlipTime});
    sequence.tween(toy, {.position = toy->position(),
                         .xScale = returnXScale,
                         .yScale = toy->yScale(),
                         .rotation = toy->rotation() + plan.turnBack,
                         .time = time,
                         .ease = curve()});
    if (plan.mirrored) sequence.tween(toy, {.xScale = xScale, .time = kFlipTime});
    return sequence;
}

}  // namespace

void MoveSound::playAfter(Owner& owner, Millis delay) const {
    if (name.empty()) return;
    // Captures a copy of the whole sound, as the caller's options may be gone when the delay has
    // passed.
    owner.after(delay, [&music = App::of(owner).music(), sound = *this] {
        if (sound.folder.empty()) {
            music.playEventSound(sound.name);
        } else {
            music.playEventSoundOnce(sound.name, sound.folder, {.base = sound.base});
        }
    });
}

void moveObjectFromPosition(Owner& owner, const Ref<>& toy, std::string_view action, ToyMoveOptions options) {
    App& app = App::of(owner);
    auto& moves = app.module<MovingToys>().moves;
    // Must come before the lookup, or a finished move would block its toy, or a new toy at the
    // same address.
    std::erase_if(moves, [](const auto& move) { return !move.second.active(); });
    // A refused request ends here, without a sound and without `onComplete`.
    if (!toy || action == "none" || moves.contains(toy.get())) return;

    // Random choice skips the first two entries of `toyActions`, so the order of that list
    // matters.
    constexpr auto kRealMoves = std::span{consts::toyActions}.subspan(2);
    const ToyMovePlan plan = planMove(app, *toy, action == "random" ? app.random().pick(kRealMoves) : action);
    // Hops keep their own pace, so `options.time` has no effect on them. The negated scale turns
    // the toy for the way back, and its own scale is restored at the end.
    Sequence move = plan.hops ? runBounceAndReturnTransition(owner, toy, toy->position(), plan.target,
                                                             {.endXScale = toy->xScale(), .turnXScale = -toy->xScale()})
                              : goAndReturn(owner, toy, plan, options.time * plan.timeShare);
    // The callback is the last step of the sequence. The toy adopts the job, which ties the move
    // to the toy's life as well as the owner's.
    moves[toy.get()] = toy->adopt(move.call(std::move(options.onComplete)).job());

    // A sound from the options replaces the planned one and comes 100 ms later; with no name
    // given, `playAfter` does nothing.
    if (options.sound.name.empty()) app.music().playEventSound(plan.sound);
    options.sound.playAfter(owner, kSoundDelay);
}

}  // namespace plimble::utils
