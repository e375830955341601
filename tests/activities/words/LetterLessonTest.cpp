/*
 * Runs LetterLesson by itself on a blank scene and checks its phases: the optional demonstration
 * by a hand, the flight of the sample to the upper left, and the trace for the child. make()
 * builds a lesson and keeps it in the fixture, traceWhenReady() waits for its trace, and finished
 * traces arrive in completed through the onComplete callback. A test may call make() several
 * times; lesson then stands for the latest one, while completed keeps growing until the test
 * clears it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "activities/words/lib/WordGamesData.h"
#include "activities/words/trace/LetterLesson.h"
#include "activities/words/trace/StrokeDemo.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "harness/players/TracePlayer.h"

namespace plimble {
namespace {

using testing::Contains;

/// How far the hand goes in a frame, and a little more.
constexpr double kFrameTravel = 8;
constexpr Color kInk = Color::hex(0x7de5ca);
constexpr Color kVowelInk = Color::hex(0xeea2a5);

class Lesson : public AppTest {
protected:
    Ref<LetterLesson> make(LessonOptions options) {
        scene = &blankScene();
        // Replaces whatever onComplete the options carried. The callback writes into this fixture,
        // so the fixture has to outlive the lesson.
        options.onComplete = [this](bool, const Ref<TraceObject>& trace) { completed.push_back(trace); };
        return lesson = scene->view()->add<LetterLesson>(*scene, std::move(options));
    }
    // Returns an empty Ref if no trace turns up within 30 seconds or the lesson has gone. Fatal
    // assertions cannot be used in a function that returns a value, so callers have to check the
    // result before using it.
    Ref<TraceObject> traceWhenReady() {
        EXPECT_TRUE(waitUntil([&] { return lesson && !lesson->traces().empty(); }, 30s));
        return lesson && !lesson->traces().empty() ? lesson->traces().front()->traceObject() : Ref<TraceObject>{};
    }
    // Looks the hand up afresh on every call, so the result is empty between strokes and names the
    // new hand once the next stroke begins.
    Ref<Image> hand() { return find({.id = "handTrace"}).as<Image>(); }

    TrackedScene* scene = nullptr;
    Ref<LetterLesson> lesson;
    std::vector<Ref<TraceObject>> completed;
};

TEST_F(Lesson, TheHandDrawsEachStrokeAlongItsPathWhileThatStrokeIsMarked) {
    const LetterDemoRecord* demo = app().module<TraceData>().demo("A");
    ASSERT_NE(demo, nullptr);
    ASSERT_GE(demo->dots.size(), 2u);
    make({.appLetter = "a", .letterCase = LetterCase::Upper, .scale = 1, .showStrokes = true});
    const Vec2 centre = app().state().center;
    ASSERT_EQ(lesson->strokeImages().size(), demo->strokes.size());
    for (std::size_t stroke = 0; stroke < demo->dots.size(); ++stroke) {
        SCOPED_TRACE(stroke);
        ASSERT_TRUE(waitUntil([&] { return hand() && hand()->alpha() == 1; }, 3s)) << "no hand";
        // Kept apart from hand(), which would find the hand of the next stroke. This reference
        // turns empty when its own hand is removed, and the wait below depends on that.
        const Ref<Image> drawing = hand();
        EXPECT_TRUE(lesson->strokeImages()[stroke]->visible());
        // The fingertip passes every point of the path, in order, and rests on the last.
        std::size_t passed = 0;
        const auto& path = demo->dots[stroke];
        for (int frame = 0; frame < 600 && passed < path.size() && drawing; ++frame) {
            // The points are offsets from the centre of the screen, and one counts as passed when
            // the hand is less than 8 units from it. The inner loop lets close points count in the
            // same frame. Because the count moves on in order, a point that the hand misses holds
            // up all later ones and the total falls short.
            while (passed < path.size() && drawing->position().distanceTo(centre + path[passed].at()) < kFrameTravel)
                ++passed;
            driver().step();
        }
        EXPECT_EQ(passed, path.size());
        ASSERT_TRUE(waitUntil([&] { return !drawing; }, 3s)) << "the hand stays";
        EXPECT_FALSE(lesson->strokeImages()[stroke]->visible());
    }
    // Then the sample flies to the upper left with all its strokes marked, and the trace begins.
    const Ref<TraceObject> trace = traceWhenReady();
    ASSERT_TRUE(trace);
    EXPECT_NEAR(lesson->sample()->x(), 142, 1e-6);
    EXPECT_NEAR(lesson->sample()->xScale(), 0.34, 1e-6);
    for (const Ref<Image>& stroke : lesson->strokeImages()) EXPECT_TRUE(stroke->visible());
    EXPECT_TRUE(trace->isActive);
}

TEST_F(Lesson, TheSampleOfTheSmallQIsSmallerThanThatOfEveryOtherLetter) {
    for (const auto& [letter, letterCase, scale] : std::vector<std::tuple<const char*, LetterCase, double>>{
             {"q", LetterCase::Lower, 0.3}, {"q", LetterCase::Upper, 0.34}, {"p", LetterCase::Lower, 0.34}}) {
        make({.appLetter = letter, .letterCase = letterCase});
        ASSERT_TRUE(traceWhenReady());
        EXPECT_NEAR(lesson->sample()->xScale(), scale, 1e-9) << lesson->letter();
    }
}

TEST_F(Lesson, RemovedDuringADemonstrationItLeavesNoHandAndNeverCompletes) {
    make({.appLetter = "a", .showStrokes = true});
    ASSERT_TRUE(waitUntil([&] { return hand() && hand()->alpha() == 1; }, 3s));
    lesson->remove();
    // Runs on well past the removal, so that steps of the demonstration still pending would have
    // time to bring back a hand or call onComplete.
    wait(20s);
    EXPECT_FALSE(hand());
    EXPECT_TRUE(completed.empty());
}

TEST_F(Lesson, VowelsAreRedWithPinkInkAndEveryOtherLetterBlueWithMintInk) {
    // Each row gives the colour before the flight, the tint of the trace picture and the ink. The
    // hue passed in is blue in all three, so the red of the small a has to come from the lesson;
    // the capital A keeps the blue.
    for (const auto& [letter, letterCase, shown, tint, ink] :
         std::vector<std::tuple<const char*, LetterCase, Color, Color, Color>>{
             {"a", LetterCase::Lower, consts::traceColor::ltrred, consts::traceColor::ltrred, kVowelInk},
             {"a", LetterCase::Upper, consts::traceColor::ltrblue, consts::traceColor::ltrblue, kInk},
             {"b", LetterCase::Lower, consts::traceColor::ltrblue, consts::traceColor::ltrblue, kInk}}) {
        SCOPED_TRACE(testing::Message() << letter << static_cast<int>(letterCase));
        make({.appLetter = letter, .letterCase = letterCase, .hue = consts::traceColor::ltrblue, .iteration = 4});
        EXPECT_EQ(lesson->sample()->color(), shown) << "before the flight";
        const Ref<TraceObject> trace = traceWhenReady();
        ASSERT_TRUE(trace);
        EXPECT_EQ(lesson->sample()->color(), consts::traceColor::lightpurple) << "once landed";
        // The letter picture is picked out as the first image wider than 100 units, which passes
        // over smaller images in the trace.
        const auto picture = std::ranges::find_if(
            trace->children(), [](const Ref<>& child) { return child.as<Image>() && child->width() > 100; });
        ASSERT_NE(picture, trace->children().end());
        EXPECT_EQ((*picture)->color(), tint);
        takeSounds();
        players::traceLetter(*this, *trace, lesson->letter());
        EXPECT_TRUE(trace->done());
        // A strokePaint group may be empty, so the search goes on to one that holds a line. The id
        // is tested first, because the cast to Group relies on it.
        const auto line = std::ranges::find_if(trace->children(), [](const Ref<>& child) {
            return child->id() == "strokePaint" && !child.as<Group>()->children().empty();
        });
        ASSERT_NE(line, trace->children().end()) << "an iteration above 3 lays ink";
        EXPECT_EQ(line->as<Group>()->children().front()->color(), ink);
        EXPECT_THAT(takeSounds(), Contains("collect"));
        EXPECT_EQ(completed.size(), 1u);
        // Emptied so that the next row again expects exactly one completion.
        completed.clear();
    }
}

TEST_F(Lesson, EachPromptBelongsToItsIterationAndStraysTakeTheOffPathPromptsInTurnAcrossLessons) {
    std::vector<std::string> prompts;
    for (const auto& [iteration, prompt] : std::vector<std::pair<int, const char*>>{
             {1, "nowyoutry"}, {2, "again"}, {3, "onemoretime"}, {4, "nowyoutry"}}) {
        // Clears what the previous lesson played, so the prompt found below belongs to this
        // iteration. The fourth iteration starts again with the first prompt.
        takeSounds();
        make({.appLetter = "b", .audio = true, .iteration = iteration});
        ASSERT_TRUE(traceWhenReady());
        EXPECT_THAT(takeSounds(), Contains(prompt)) << iteration;
    }
    // Nine strays, over two letters: the ninth comes round to the first prompt.
    std::vector<std::string> heard;
    // Five strays on the first letter and four on the second. If the turn began afresh with each
    // lesson, the sixth sound would be the first prompt again; carried across, the nine sounds are
    // the whole list of eight followed by its first.
    for (int letter = 0; letter < 2; ++letter) {
        make({.appLetter = "b"});
        const Ref<TraceObject> trace = traceWhenReady();
        ASSERT_TRUE(trace);
        for (int stray = 0; stray < (letter == 0 ? 5 : 4); ++stray) {
            const Vec2 start = trace->toScreen(trace->checkpointAt(1, 1));
            engine().input().fingerDown(1, start);
            driver().step();
            // Lifting 5 units away, one step after touching the checkpoint, leaves the stroke
            // unfinished and counts as a stray.
            engine().input().fingerUp(1, start + Vec2{5, 5});
            driver().step();
            wait(100ms);
            for (const std::string& sound : takeSounds()) heard.push_back(sound);
        }
    }
    std::vector<std::string> expected(wordGamesData::offPathAudio.begin(), wordGamesData::offPathAudio.end());
    expected.push_back(expected.front());
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace plimble
