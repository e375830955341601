#include <algorithm>
#include <array>
#include <memory>

#include "activities/words/traceabc/ActivityTraceABC.h"
#include "app/App.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/Fruit.h"

namespace plimble {
namespace {

/// Which letters, by their place in the alphabet, play which game; every other letter plays the game of popping back.
constexpr std::array kMascotRunLetters{1, 6, 9, 10, 14, 16};
constexpr std::array kFruitFlickLetters{3, 4, 7, 11, 13, 17, 20, 23, 26};

/// In metres per second squared, down the screen.
constexpr Vec2 kFalling{0, 10};

// The mascot's walk across the screen and back.
constexpr Millis kBeforeTheWalk = 500ms;
constexpr Millis kAcross = 2500ms;
constexpr Millis kHome = 500ms;
constexpr double kPastTheLeftEdge = 250;

// The fruit that the stamps are flicked into.
constexpr int kFewestFruit = 5, kMostFruit = 8;
constexpr int kFruitFrames = 16;
constexpr double kFruitSize = 64;
constexpr double kFruitMargin = 32;
constexpr Millis kFruitApart = 150ms;
constexpr Millis kFruitFadeIn = 300ms;
constexpr Millis kBeforeTheBite = 10ms;
constexpr Millis kFruitFadeOut = 300ms;
constexpr Vec2 kBitten{25, -75};
constexpr double kFlick = 0.3;  ///< Newton-seconds, at each move of the finger.
constexpr double kStampRadius = 5;
/// Stamps are tied into chains of this many at most, by the places they were laid in.
constexpr int kChain = 10;

constexpr const char* kStampId = "player";

double halfWidth(const PlayStamp& stamp) { return stamp.image->contentWidth() / 2; }

/// The stamps drop to the floor, and the mascot runs across the screen and back, eating them.
void mascotRunGame(ActivityTraceABC& activity, const Ref<TraceObject>& trace) {
    App& app = activity.app();
    Physics& physics = activity.engine().physics();
    for (PlayStamp& stamp : activity.takeStamps(*trace)) {
        physics.addBody(stamp.image, {.density = 100, .friction = 0.3, .bounce = 0.1, .radius = halfWidth(stamp)});
        stamp.isAlive = false;
        stamp.id = fruit::kId;
        stamp.image->setId(fruit::kId);
    }
    physics.setGravity(kFalling);
    physics.start();

    const Ref<PlayerInstance> mascot = activity.mascot();
    const Vec2 home = activity.mascotHome();
    // Moved by its walk alone, and never falling; the end of the letter makes it dynamic again.
    mascot->body().setType(BodyType::Kinematic);
    mascot->Begin(PlayerInstance::Taps::Ignored);
    app.music().playEventSound("hehe");
    const auto turn = [mascot] { mascot->setXScale(-mascot->xScale()); };
    activity.sequence()
        .wait(kBeforeTheWalk)
        .tween(mascot, {.position = home + activity.runOffset(), .time = kAcross})
        .call(turn)
        .tween(mascot, {.position = home - Vec2{kPastTheLeftEdge, 0}, .time = kAcross})
        .call(turn)
        .tween(mascot, {.position = home, .time = kHome})
        .call([&activity, mascot, home] {
            // As `End` would, but keeping the tap that makes it hop, which the activity gave it.
            mascot->body().onContact(nullptr);
            mascot->pause();
            mascot->setPosition(home);
            std::erase_if(activity.stamps(), [](const PlayStamp& stamp) {
                if (stamp.isAlive != false) return false;
                stamp.image->remove();
                return true;
            });
            activity.endOfLetter();
        });
}

/// Fruit shows up about the screen, and the stamps float in chains until the child has flicked them into every fruit.
void fruitFlickGame(ActivityTraceABC& activity, const Ref<TraceObject>& trace) {
    App& app = activity.app();
    const AppState& state = app.state();
    Physics& physics = activity.engine().physics();
    Random& random = app.random();
    const Ref<Group>& play = activity.playGroup();

    const int count = random.draw(kFewestFruit, kMostFruit);
    activity.openTargets = count;
    // The game is won once, however close together the last fruit are eaten.
    const auto won = std::make_shared<bool>(false);
    for (int i = 1; i <= count; ++i) {
        const Vec2 at{
            state.sceneX + random.draw(static_cast<int>(kFruitMargin), static_cast<int>(state.screenW - kFruitMargin)),
            state.sceneY + random.draw(static_cast<int>(kFruitMargin), static_cast<int>(state.screenH - kFruitMargin))};
        const Ref<Image> food = app.assetLoader().NewImageRect(play, "fruits", {kFruitSize, kFruitSize},
                                                               {.frame = random.draw(1, kFruitFrames)});
        if (!food) {
            --activity.openTargets;
            continue;
        }
        food->setPosition(play->toLocal(at));
        food->setId(std::to_string(i));
        food->setAlpha(0);
        const Body body = physics.addBody(
            food, {.type = BodyType::Static, .density = 10, .friction = 0.1, .bounce = 0, .radius = kFruitSize / 2});
        activity.after(kFruitApart * i, [&app, food] {
            food->tween({.alpha = 1, .time = kFruitFadeIn});
            app.music().playEventSound("blup1", {.startChannel = Music::treasureStartChannel});
        });
        const auto consumed = std::make_shared<bool>(false);
        body.onContact([&activity, &app, food, consumed, won](const Contact& contact) {
            if (!contact.began || contact.other->id() != kStampId || std::exchange(*consumed, true)) return;
            --activity.openTargets;
            app.music().playEventSound("bite", {.startChannel = Music::treasureStartChannel});
            activity.after(kBeforeTheBite, [&activity, food, won] {
                food->tween({.dx = kBitten.x,
                             .dy = kBitten.y,
                             .alpha = 0,
                             .time = kFruitFadeOut,
                             .onComplete =
                                 [&activity, won] {
                                     if (activity.openTargets <= 0 && !std::exchange(*won, true))
                                         activity.endOfLetter();
                                 },
                             .thenRemove = true});
            });
        });
    }

    std::vector<PlayStamp>& stamps = activity.takeStamps(*trace);
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        PlayStamp& stamp = stamps[i];
        const Body body = physics.addBody(
            stamp.image, {.density = 4, .friction = 0, .bounce = 0.95, .radius = kStampRadius, .fixedRotation = true});
        stamp.isAlive = false;
        stamp.id = kStampId;
        stamp.image->setId(kStampId);
        // Tied to the stamp laid just before it, unless that one was given up or a new chain starts here.
        if (i > 0 && stamp.number % kChain != 0 && stamps[i - 1].number == stamp.number - 1)
            stamp.rope = physics.addRope(physics.bodyOf(stamps[i - 1].image), body);
        const int number = stamp.number;
        stamp.image->onTouch([&activity, body, number](const Touch& touch) {
            const auto found = std::ranges::find(activity.stamps(), number, &PlayStamp::number);
            if (found == activity.stamps().end()) return false;
            const Ref<Image>& image = found->image;
            if (touch.began()) {
                image->capture(touch);
                found->isFocus = true;
            } else if (touch.moved() && image->holds(touch) && touch.travel() != Vec2{}) {
                body.applyImpulse(touch.travel() / touch.travel().length() * kFlick);
            } else if (touch.over()) {
                image->releaseTouches();
                found->isFocus = false;
            }
            return true;
        });
    }
    physics.setGravity({});
    physics.start();
}

/// The stamps fall and bounce about the screen, and each one that the child touches flies back to its place.
void popBackGame(ActivityTraceABC& activity, const Ref<TraceObject>& trace) {
    App& app = activity.app();
    const AppState& state = app.state();
    Physics& physics = activity.engine().physics();
    physics.setGravity(kFalling);
    physics.start();
    // The stamps fall through it.
    activity.mascot()->body().setType(BodyType::Static);
    activity.mascot()->body().setSensor(true);

    activity.openTargets = 0;
    for (PlayStamp& stamp : activity.takeStamps(*trace)) {
        physics.addBody(stamp.image, {.density = 1, .friction = 0.01, .bounce = 0.95, .radius = halfWidth(stamp)});
        stamp.isAlive = true;
        ++activity.openTargets;
    }

    const Ref<Rect> catcher =
        activity.interactiveLayer()->add<Rect>(Size{state.screenFullW, state.screenFullH}, Color{1, 1, 1, 0});
    catcher->setPosition(activity.interactiveLayer()->toLocal(state.center));
    catcher->setHitWhenHidden(true);
    catcher->setId("touchCatcher");
    activity.touchCatcher = catcher;
    const auto pop = [&activity, &app, &physics](Vec2 finger) {
        const Ref<Group>& play = activity.playGroup();
        for (PlayStamp& stamp : activity.stamps()) {
            if (stamp.isAlive != true || !stamp.image) continue;
            if (stamp.image->toScreen().distanceTo(finger) > halfWidth(stamp)) continue;
            stamp.isAlive = false;
            physics.bodyOf(stamp.image).remove();
            --activity.openTargets;
            stamp.image->tween({.position = play->toLocal(stamp.home), .rotation = 0});
            app.music().playEventSound("pop");
        }
    };
    catcher->onTouch([&activity, catcher = catcher.get(), pop](const Touch& touch) {
        if (touch.began()) catcher->capture(touch);
        if (touch.began() || (touch.moved() && catcher->holds(touch))) pop(touch.position);
        if (touch.over()) {
            catcher->releaseTouches();
            if (activity.openTargets <= 0) activity.endOfLetter();
        }
        return true;
    });
}

}  // namespace

LetterMiniGame letterMiniGameFor(int letterNumber) {
    const auto among = [letterNumber](const auto& letters) {
        return std::ranges::find(letters, letterNumber) != letters.end();
    };
    if (among(kMascotRunLetters)) return mascotRunGame;
    if (among(kFruitFlickLetters)) return fruitFlickGame;
    return popBackGame;
}

}  // namespace plimble
