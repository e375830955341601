/*
 * Runs small plans through the builder in a scratch folder and checks what it makes, reuses,
 * refuses and removes. A typical test builds, changes the word, the checkout or files on disk, and
 * builds again; the counts in the result and the files left behind show how the builder reacted.
 * The plans of a test share one cache beside their output folders, so the order of the runs
 * matters.
 */
#include <gmock/gmock.h>

#include "content/core/Build.h"
#include "content/core/ScratchFolder.h"

namespace plimble::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BuildTest : public testing::Test {
protected:
    Plan newPlan(const std::string& checkout = "one") const {
        return Plan({.output = root_.path() / checkout, .cache = root_.path() / "cache"});
    }

    /// A word, the same word twice made from it, and a file that has nothing to do with either.
    Plan planFor(const std::string& word, const std::string& checkout = "one") const {
        Plan plan = newPlan(checkout);
        plan.add({.source = "word.src",
                  .key = Key().add(word),
                  .outputs = {"res/word"},
                  .make = [word](const JobFiles& files) {
                      // Written before the throw, so that the failing job leaves an output that
                      // must not survive.
                      writeFile(files.outputs[0], word);
                      if (word == "bad") throw std::runtime_error("is rude");
                  }});
        // This job has no key of its own, so a change of its input is what has to bring it up to
        // date.
        plan.add({.outputs = {"mirror/twice"}, .inputs = {"res/word"}, .make = [](const JobFiles& files) {
                      writeFile(files.outputs[0], readFile(files.inputs[0]) + readFile(files.inputs[0]));
                  }});
        plan.addText("other.src", "res/other", "other");
        return plan;
    }

    static BuildResult run(const Plan& plan, const std::string& only = "") {
        return build(plan, {.threads = 3, .only = only});
    }
    fs::path output(const std::string& path) const { return root_.path() / "one" / path; }

    ScratchFolder root_;
};

TEST_F(BuildTest, RemakesOnlyWhatChangedAndWhatIsMadeFromIt) {
    EXPECT_EQ(run(planFor("a")).made, 3);
    EXPECT_EQ(run(planFor("a")).made, 0);

    EXPECT_EQ(run(planFor("b")).made, 2);
    EXPECT_EQ(readFile(output("mirror/twice")), "bb");

    // Going back to an earlier word makes nothing, as its results are still in the cache, yet the
    // output must change back.
    EXPECT_EQ(run(planFor("a")).made, 0);
    EXPECT_EQ(readFile(output("mirror/twice")), "aa");
}

TEST_F(BuildTest, AnotherCheckoutTakesEverythingFromTheCache) {
    run(planFor("a"));
    EXPECT_EQ(run(planFor("a", "two")).reused, 3);
    EXPECT_EQ(readFile(root_.path() / "two/mirror/twice"), "aa");
}

TEST_F(BuildTest, RestoresLostOutputsAndCacheEntries) {
    run(planFor("a"));
    fs::remove(output("res/word"));
    fs::remove(output("res/other"));
    // As long as the text it replaces, so the size alone does not give the change away.
    writeFile(output("res/other"), "OTHER");
    for (const fs::path& kept : filesUnder(root_.path() / "cache", "twice")) fs::remove(kept);

    EXPECT_EQ(run(planFor("a")).made, 1);
    EXPECT_EQ(readFile(output("res/word")), "a");
    EXPECT_EQ(readFile(output("res/other")), "other");
}

TEST_F(BuildTest, AFailedJobNamesItsSourceAndLeavesNothingThatCountsAsFresh) {
    run(planFor("a"));
    // The second attempt shows that a failure is not taken for a finished job.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A single error: the job that needs res/word adds none of its own.
        EXPECT_THAT(run(planFor("bad")).errors, ElementsAre("word.src: is rude"));
        EXPECT_FALSE(fs::exists(output("res/word")));
        EXPECT_FALSE(fs::exists(output("mirror/twice")));
        EXPECT_TRUE(fs::exists(output("res/other")));
    }
}

TEST_F(BuildTest, AJobThatForgetsAnOutputFails) {
    Plan plan = newPlan();
    plan.add({.source = "lazy.src", .outputs = {"res/a"}, .make = [](const JobFiles&) {}});
    EXPECT_THAT(run(plan).errors, ElementsAre("lazy.src: res/a was not written"));
}

TEST_F(BuildTest, OnlyBuildsWhatMatchesWithItsInputsAndRemovesNothing) {
    // An empty build first makes the output folder the builder's own; the removal expected at the
    // end depends on that, as the next test shows.
    run(newPlan());
    writeFile(output("res/old/stale"), "");
    run(planFor("a"), "mirror/*");
    EXPECT_EQ(readFile(output("mirror/twice")), "aa");
    EXPECT_FALSE(fs::exists(output("res/other")));
    EXPECT_TRUE(fs::exists(output("res/old/stale")));

    EXPECT_EQ(run(planFor("a")).removed, 1);
    EXPECT_FALSE(fs::exists(output("res/old")));
}

TEST_F(BuildTest, RemovesNothingFromAFolderThatIsNotItsOwn) {
    writeFile(output("letter.txt"), "precious");
    run(planFor("a"));
    // The second run shows that the first has not claimed the folder.
    run(planFor("a"));
    EXPECT_TRUE(fs::exists(output("letter.txt")));
}

TEST_F(BuildTest, RefusesAPlanThatCannotBeBuilt) {
    Plan plan = planFor("a");
    EXPECT_THAT([&] { plan.addText("new.src", "res/word", ""); },
                ThrowsMessage<Error>(HasSubstr("also made by word.src")));
    EXPECT_THROW(plan.addText("new.src", "../outside", ""), Error);
    // No job of the plan makes res/nothing, so nothing could supply this input.
    EXPECT_THROW(plan.add({.outputs = {"res/new"}, .inputs = {"res/nothing"}}), Error);
}

}  // namespace
}  // namespace plimble::content
