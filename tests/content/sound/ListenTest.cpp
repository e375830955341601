/*
 * Checks the two steps by which a clip is judged against its script: a line is first broken into
 * plain words, then the words said and heard are compared by the fewest edits between them.
 */
#include <gmock/gmock.h>

#include "content/listen/Listen.h"

namespace plimble::content {
namespace {

using testing::ElementsAre;

TEST(Listening, ALineIsReadAsTheRecogniserSpellsItsWords) {
    EXPECT_THAT(spokenWords("The sleepy lion gives a BIG yawn!"),
                ElementsAre("the", "sleepy", "lion", "gives", "a", "big", "yawn"));
    // A hyphen parts two words, an apostrophe stays inside its word, and a lone sign gives no
    // word.
    EXPECT_THAT(spokenWords("Bye-bye, zoo. It's time $ $"), ElementsAre("bye", "bye", "zoo", "it's", "time"));
    EXPECT_THAT(spokenWords(""), testing::IsEmpty());
}

TEST(Listening, AMishearingCountsTheWordsToPutInTakeOutOrChange) {
    struct Case {
        const char* said;
        const char* heard;
        std::size_t wrong;
    };
    // A changed word counts once, not as one out and one in: "in" heard as "and" is 1. The words
    // "asleep eli and" before the right ones cost 3, and with one side empty each word of the
    // other counts.
    for (const Case& c : {Case{"the monkey swings in the tree", "the monkey swings in the tree", 0},
                          Case{"the monkey swings in the tree", "the monkey swings and the tree", 1},
                          Case{"the sleepy lion", "asleep eli and the sleepy lion", 3}, Case{"bye bye zoo", "", 3},
                          Case{"", "among", 1}}) {
        EXPECT_EQ(wordDistance(spokenWords(c.said), spokenWords(c.heard)), c.wrong) << c.said << " / " << c.heard;
    }
}

}  // namespace
}  // namespace plimble::content
