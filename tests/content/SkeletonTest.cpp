/*
 * Tests the reader of letter strokes and the checkpoints derived from them. Faulty texts must each
 * raise an Error with an exact message, and two valid letters show how a dot and a stroke that
 * turns back are divided into points.
 */
#include <gtest/gtest.h>

#include "content/core/Error.h"
#include "content/letters/Skeleton.h"

namespace plimble::content {
namespace {

TEST(SkeletonTest, AFaultNamesTheLineAndTheReason) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {"stroke 0,0\n", "letters.txt:1: a stroke comes before any letter"},
        {"letter l\nline 0,-100\n", "letters.txt:2: \"line\" comes before any stroke"},
        {"letter l\nstroke\nline 0,-100\n", "letters.txt:3: \"line\" needs the stroke's start"},
        {"letter l\nstroke 0,0\n\nline 0 -100\n", "letters.txt:4: \"0\" is not a point x,y"},
        {"letter l\nstroke 0,0\narc 0,0 10 10 0\n", "letters.txt:3: \"arc\" needs a centre, two radii and two angles"},
        {"letter l\nstroke 0,0\nzigzag 1,1\n", "letters.txt:3: unknown keyword \"zigzag\""},
        {"letter ll\n", "letters.txt:1: a letter is one of a to z, A to Z or 0 to 9"},
        {"letter l\nstroke 0,0\nline 0,-9\n# twice\nletter l\n", "letters.txt:5: the letter is also at letters.txt:1"},
        {"letter l\n", "letters.txt:1: the letter has no strokes"},
        {"letter l\nstroke\n", "letters.txt:1: a stroke of the letter has no start"},
        {"letter l 100\n", "letters.txt:1: a letter's size is its pixels across and down"},
    };
    for (const auto& [text, message] : faults) {
        try {
            readGlyphs({"letters.txt", text});
            // Reached only if readGlyphs() throws nothing; without it, a text that is wrongly
            // accepted would pass in silence.
            ADD_FAILURE() << "no fault in " << text;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), message) << text;
        }
    }
}

TEST(SkeletonTest, ADotIsAStrokeOfOnePointAndATurnBackStartsAFewCheckpoints) {
    const std::vector<Glyph> glyphs = readGlyphs({"letters.txt", "letter i\nstroke 0,-246\nline 0,0\nstroke 0,-350\n"
                                                                 "letter h\nstroke 0,-464\nline 0,0\nline 0,-440\n"});
    ASSERT_EQ(glyphs.size(), 2U);
    const Glyph& i = glyphs[0];
    ASSERT_EQ(i.strokes.size(), 2U);
    EXPECT_EQ(checkpointsOf(i.strokes[1]).size(), 1U);
    EXPECT_EQ(demoPathOf(i.strokes[1]).size(), 1U);
    // The stem's start, two more on the way down to its foot, where it turns back, and on the way back as few as the
    // longest gap allows.
    const std::vector<Point> stem = checkpointsOf(glyphs[1].strokes[0]);
    // The turning point is shared: four points lead down, counting the start and the foot, and two
    // lead back up, which makes six. The way back of 440 is split into two steps of 220, from y =
    // 0 to -220 and -440.
    ASSERT_EQ(stem.size(), 6U);
    EXPECT_NEAR(stem[3].y - stem[0].y, 464, 1e-6);
    EXPECT_NEAR(stem[5].y - stem[3].y, -440, 1e-6);
    EXPECT_NEAR(stem[4].y - stem[3].y, -220, 1e-6);
}

}  // namespace
}  // namespace plimble::content
