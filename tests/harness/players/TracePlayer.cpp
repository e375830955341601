/*
 * Moves fingers over the letter activities one frame at a time, so that the game reacts between
 * touches. Tracing follows a letter's recorded demonstration strokes, placed on the screen through
 * the trace object. After a second trace the stamps become a game, and the state of the activity
 * decides whether to sweep, to flick or just to wait. The activity can leave the screen or change
 * level after any step, so the game's loops keep checking for that.
 */
#include "harness/players/TracePlayer.h"

#include <algorithm>
#include <cctype>

#include "activities/words/traceabc/ActivityTraceABC.h"
#include "activities/words/writewords/ActivityWriteWords.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "harness/players/DotsPlayer.h"

namespace plimble::players {
namespace {

// Null when another scene is showing, which callers use to notice that the activity has ended.
ActivityTraceABC* traceActivity(AppTest& test) {
    return dynamic_cast<ActivityTraceABC*>(test.engine().scenes().current());
}

/// A fruit that is fully shown and not yet being eaten.
std::vector<Ref<>> fruitOnOffer(ActivityTraceABC& activity) {
    std::vector<Ref<>> fruit;
    for (const Ref<>& child : activity.playGroup()->children()) {
        const std::string& id = child->id();
        // Fruit are told from other children by an id made of digits only. The check for an empty
        // id is needed because all_of is true for an empty string.
        if (!id.empty() && std::ranges::all_of(id, [](char c) { return std::isdigit(c) != 0; }) && child->alpha() == 1)
            fruit.push_back(child);
    }
    return fruit;
}

/// Flicks the stamp nearest to a fruit at it, steering as it goes, until the fruit is eaten or the time is up.
void flickAt(AppTest& test, ActivityTraceABC& activity, const Ref<>& food) {
    constexpr int kFinger = 2;
    constexpr int kLongestFlick = 180;  // frames
    constexpr double kPace = 6;         // units a frame that the stamp is steered towards
    constexpr double kReach = 40;       // how far the finger goes from where it came down
    const Vec2 target = food->toScreen();
    // Stamps without an image are ranked at a distance of 1e9, so one is picked only if no stamp
    // has an image.
    const auto nearest = std::ranges::min_element(activity.stamps(), {}, [&](const PlayStamp& stamp) {
        return stamp.image ? stamp.image->toScreen().distanceTo(target) : 1e9;
    });
    ASSERT_NE(nearest, activity.stamps().end());
    Input& input = test.engine().input();
    const Vec2 start = nearest->image->toScreen();
    input.fingerDown(kFinger, start);
    test.driver().step();
    // Asks which stamp took the touch instead of assuming the nearest one, as another may lie over
    // it. If none is held, the finger is simply lifted again.
    const auto held = std::ranges::find_if(activity.stamps(), &PlayStamp::isFocus);
    if (held != activity.stamps().end()) {
        const Ref<Image> stamp = held->image;
        Vec2 before = stamp->toScreen();
        for (int frame = 0; frame < kLongestFlick && food->alpha() == 1 && stamp; ++frame) {
            const Vec2 now = stamp->toScreen();
            // A step of kPace units towards the fruit: with the fruit 30 across and 40 down, 50
            // units away, it is (3.6, 4.8). Within one unit the step shrinks with the distance,
            // and the division by zero is avoided.
            const Vec2 wanted = (target - now) / std::max(1.0, (target - now).length()) * kPace;
            // The difference between the wanted step and the one the stamp has just made, so the
            // finger pulls against drift and not merely at the fruit.
            const Vec2 steer = wanted - (now - before);
            before = now;
            if (steer.length() > 0.5) {
                // The finger stays about kReach from where it came down and only its direction
                // steers. Its distance alternates between 40 and 41, so its position changes even
                // while the direction holds. The length check above also keeps this division away
                // from zero.
                input.fingerMoved(kFinger, start + steer / steer.length() * (kReach + frame % 2));
            }
            test.driver().step();
        }
    }
    input.fingerUp(kFinger, start);
    test.driver().step();
}

/// Sweeps one finger over every stamp that is still a target, following each as it bounces, and lifts it.
void sweepStamps(AppTest& test, ActivityTraceABC& activity) {
    constexpr int kFinger = 3;
    constexpr int kLongestSweep = 3000;  // frames
    // Looked up again on each call, as a stamp may be caught or lose its image during a step.
    const auto target = [&]() -> const PlayStamp* {
        const auto found = std::ranges::find_if(activity.stamps(), [](const PlayStamp& stamp) {
            return stamp.isAlive == true && static_cast<bool>(stamp.image);
        });
        return found == activity.stamps().end() ? nullptr : &*found;
    };
    Input& input = test.engine().input();
    // The finger comes down at the mascot's home and is then dragged, without lifting, from stamp
    // to stamp.
    Vec2 at = activity.mascotHome();
    input.fingerDown(kFinger, at);
    test.driver().step();
    for (int frame = 0; frame < kLongestSweep && target(); ++frame) {
        at = target()->image->toScreen();
        input.fingerMoved(kFinger, at);
        test.driver().step();
    }
    EXPECT_FALSE(target()) << "a stamp is never caught";
    input.fingerUp(kFinger, at);
    test.driver().step();
}

}  // namespace

void tracePaths(AppTest& test, const TraceObject& trace, const TraceStrokes& paths, int finger) {
    Input& input = test.engine().input();
    const double scale = trace.scale();
    for (const auto& path : paths) {
        // An empty stroke has no first point to put the finger on.
        if (path.empty()) continue;
        // Points are multiplied by the trace's scale before they are turned into screen positions;
        // both here and in the loop, or the finger would leave the line.
        Vec2 at = trace.toScreen(path.front().at() * scale);
        input.fingerDown(finger, at);
        test.driver().step();
        for (const TracePoint& point : path) {
            const Vec2 next = trace.toScreen(point.at() * scale);
            strokeTo(test, finger, at, next);
            at = next;
        }
        input.fingerUp(finger, at);
        test.driver().step();
    }
}

void traceLetter(AppTest& test, const TraceObject& trace, std::string_view letter, int finger) {
    const LetterDemoRecord* demo = test.app().module<TraceData>().demo(letter);
    ASSERT_NE(demo, nullptr) << letter;
    tracePaths(test, trace, demo->dots, finger);
}

void traceCurrentLesson(AppTest& test) {
    const auto activity = [&] { return dynamic_cast<ActivityTraceABC*>(test.engine().scenes().current()); };
    // Gives the newest trace of the lesson, and only while it is active and unfinished. Everything
    // is fetched again on each call, so a change of lesson during the wait does no harm.
    const auto trace = [&]() -> Ref<TraceObject> {
        if (!activity() || !activity()->lesson() || activity()->lesson()->traces().empty()) return {};
        const Ref<TraceObject>& object = activity()->lesson()->traces().back()->traceObject();
        return object && object->isActive && !object->done() ? object : Ref<TraceObject>{};
    };
    ASSERT_TRUE(test.waitUntil([&] { return static_cast<bool>(trace()); }, 60s)) << "no letter to trace";
    // The checkpoints of the first stroke have popped up.
    test.wait(500ms);
    traceLetter(test, *trace(), activity()->lesson()->letter());
}

void playLetterGame(AppTest& test) {
    ActivityTraceABC* activity = traceActivity(test);
    ASSERT_TRUE(activity);
    const int level = activity->level();
    // The scene is compared before the level is read, so `activity` is not used once it has been
    // replaced.
    const auto over = [&] { return traceActivity(test) != activity || activity->level() != level; };
    ASSERT_TRUE(test.waitUntil([&] { return over() || !activity->stamps().empty(); }, 5s))
        << "no game takes the stamps";
    // The game may end during the wait, and then there is nothing left to play.
    if (over()) return;
    if (activity->touchCatcher) {
        sweepStamps(test, *activity);
    } else if (activity->stamps().front().id == "player") {
        // The fruit come in one after another.
        test.wait(1500ms);
        // A round spent waiting for fruit counts towards the hundred as well, so the loop ends
        // even if none appears.
        for (int flick = 0; flick < 100 && activity->openTargets > 0 && !over(); ++flick) {
            const std::vector<Ref<>> fruit = fruitOnOffer(*activity);
            if (fruit.empty()) {
                test.wait(100ms);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(flickAt(test, *activity, fruit.front()));
        }
        EXPECT_LE(activity->openTargets, 0) << "a fruit is never eaten";
    }
    // The mascot eats by itself; then the letter ends.
    ASSERT_TRUE(test.waitUntil(over, 10s)) << "the game never ends";
}

void playLetter(AppTest& test) {
    traceCurrentLesson(test);
    // Fetched after the trace, since finishing it may already have changed the scene.
    const ActivityTraceABC* activity = traceActivity(test);
    if (activity && activity->iteration() == 2) playLetterGame(test);
}

void writeCurrentWord(AppTest& test) {
    const auto* activity = dynamic_cast<ActivityWriteWords*>(test.engine().scenes().current());
    ASSERT_TRUE(activity) << "no word to write";
    const std::vector<Ref<TraceObject>> letters = activity->letters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The activity counts its letters from 1, the list from 0: the first letter, at index 0,
        // is awaited as 1.
        const int letter = static_cast<int>(i) + 1;
        ASSERT_TRUE(test.waitUntil([&] { return activity->activeLetter() == letter; }, 10s))
            << "letter " << letter << " of " << activity->word() << " never comes";
        traceLetter(test, *letters[i], letters[i]->letter);
        // Checked before the next wait, so a stroke that missed is reported with its own letter.
        ASSERT_TRUE(letters[i]->done()) << letters[i]->letter << " of " << activity->word();
    }
}

}  // namespace plimble::players
