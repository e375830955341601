/*
 * Checks the records behind letter tracing, first how they are parsed from JSON and then whether
 * the shipped data can be played. Small hand-written tables show that letters, demos and digits
 * are kept apart and that bad fields or records do no harm to the rest. The shipped letters are
 * then traced along their demo paths, which ties the two tables together: a path that strays from
 * its letter's dots at any scale in use fails the test.
 */
#include <string>
#include <vector>

#include "activities/words/trace/TraceData.h"
#include "activities/words/trace/TraceObject.h"
#include "app/json/Json.h"
#include "harness/AppTest.h"
#include "harness/players/TracePlayer.h"

namespace plimble {
namespace {

TEST(TraceData, RecordsAreReadByTheirOwnKeysAndWhatDoesNotFitIsLeftOut) {
    const TraceData data(Json::parse(R"({
        "A": {"file": "upper/a.png", "name": "a", "width": 563.4, "height": 624, "offset": 0,
              "dots": [[{"x": -4.6875, "y": -248.4375}, {"x": -63.28125, "y": -124.21875}], [{"x": 1, "y": 2}]]},
        "b": {"file": "lower/b.png", "name": "b", "width": "wide", "dots": 7},
        "c": 12})"),
                         Json::parse(R"({"a": {"file": "lower/a.png", "name": "a", "width": 321, "height": 337.8,
              "strokes": [{"file": "lower/stroke1a.png"}], "dots": [[{"x": 77.34375, "y": -105.46875}]]}})"),
                         Json::parse(R"({"1": {"file": "numbers/1.png", "name": "1", "width": 340, "height": 476,
              "audio": "nm1", "dots": [[{"x": 0, "y": -148}, {"x": 0, "y": 110}]]}})"));
    // A lookup gives a pointer, null when the key has no record, so it is checked before use.
    const LetterTraceRecord* capital = data.letter("A");
    ASSERT_NE(capital, nullptr);
    EXPECT_EQ(capital->file, "upper/a.png");
    EXPECT_EQ(capital->name, "a");
    EXPECT_DOUBLE_EQ(capital->width, 563.4);
    ASSERT_EQ(capital->dots.size(), 2u);
    // The outer index is the stroke and the inner one the dot, so this is the second dot of the
    // first stroke.
    EXPECT_EQ(capital->dots[0][1].at(), (Vec2{-63.28125, -124.21875}));
    // The key decides and not the name: the record under "A" is named "a" and is still not found
    // here.
    EXPECT_EQ(data.letter("a"), nullptr) << "the cases are apart";
    // An ill-typed field keeps its default, and a record that is no record is dropped.
    ASSERT_NE(data.letter("b"), nullptr);
    EXPECT_EQ(data.letter("b")->width, 0);
    EXPECT_TRUE(data.letter("b")->dots.empty());
    EXPECT_EQ(data.letter("c"), nullptr);
    // The demo table does have an "a", so the failed letter lookup above also shows that letters
    // do not fall back on demos.
    ASSERT_NE(data.demo("a"), nullptr);
    EXPECT_EQ(data.demo("a")->strokes.front().file, "lower/stroke1a.png");
    ASSERT_NE(data.digit("1"), nullptr);
    EXPECT_EQ(data.digit("1")->audio, "nm1");
}

class ShippedLetters : public AppTest {};

TEST_F(ShippedLetters, EachLetterHasBothRecordsAndFollowingItsOwnPathCompletesItAtEveryScaleInUse) {
    // The letter tracing shows capitals at 0.8 and small letters at 1; words are written at 0.36 to 0.7.
    constexpr std::array kScales{0.36, 0.46, 0.55, 0.7, 0.8, 1.0};
    const TraceData& data = app().module<TraceData>();
    // Two cases of 26 letters. Without this count an empty table would pass, as the loop below
    // would have nothing to check.
    EXPECT_EQ(data.letters().size(), 52u);
    for (const auto& [key, record] : data.letters()) {
        const LetterDemoRecord* demo = data.demo(key);
        // Fatal, because the demo is dereferenced from here on.
        ASSERT_NE(demo, nullptr) << key;
        EXPECT_EQ(demo->dots.size(), record.dots.size()) << key;
        for (const double scale : kScales) {
            SCOPED_TRACE(testing::Message() << key << " at " << scale);
            // Each letter and scale asks for a blank scene, so the trace is built apart from the
            // one before.
            TrackedScene& scene = blankScene();
            const Ref<TraceObject> trace = TraceObject::make(scene, scene.view(),
                                                             {.dots = record.dots,
                                                              .scale = scale,
                                                              .size = Size{record.width, record.height},
                                                              .traceImage = record.file,
                                                              .strokeWidth = 56,
                                                              .name = "pacman"});
            int strays = 0;
            trace->offPath.connect(scene, [&strays] { ++strays; });
            // The finger follows the demo's dots while the trace was built from the letter's own,
            // so the two must agree closely enough at this scale.
            players::tracePaths(*this, *trace, demo->dots);
            EXPECT_TRUE(trace->done());
            // Being done is not enough, since a stray could be followed by a successful attempt.
            // The path has to hold without leaving the letter once.
            EXPECT_EQ(strays, 0);
        }
    }
}

}  // namespace
}  // namespace plimble
