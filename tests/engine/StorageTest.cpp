/*
 * Runs the storage on real temporary folders and then looks at the folders themselves, so each
 * result is judged by what lies on disk as well as by what the call returned. The fixture's
 * `storage` is the engine's own, and files are put in place or read back around it through
 * `documents` and `temporary`. Disk failures are injected one operation at a time, and a restart
 * is played by building a second `Storage` over the same folders.
 */
#include <filesystem>

#include "engine/storage/PendingFile.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class Files : public EngineTest {
protected:
    long entriesInDocuments() const { return std::distance(std::filesystem::directory_iterator(documents.path()), {}); }

    const Storage& storage = engine.storage();
};

TEST_F(Files, FailingEachStepOfAWriteLeavesTheFileWhollyOldOrWhollyNew) {
    int failures = 0;
    // Each round lets the failure strike one operation later. The loop has no bound of its own: it
    // ends in the first round whose write finishes before the failure is reached.
    for (int operation = 1;; ++operation) {
        documents.write("save.json", "old contents");
        const FailingDisk disk(operation);
        const Outcome outcome = storage.write(File::document("save.json"), "the new contents");
        if (!disk.hasFailed()) break;
        failures += !outcome;
        EXPECT_EQ(documents.read("save.json"), outcome ? "the new contents" : "old contents") << operation;
        // The one entry is the file itself, so a failed write may leave no half-written companion
        // beside it.
        EXPECT_EQ(entriesInDocuments(), 1) << operation;
    }
    EXPECT_EQ(failures, 5);  // open, write, fsync, close and rename
}

TEST_F(Files, TheNextStartClearsAwayAnUnfinishedWrite) {
    // Held in a variable so that the write is still unfinished when `nextRun` is built over the
    // same folder.
    const auto unfinished = storage.beginWrite(File::document("pack.zip"));
    // The listing leaves the unfinished write out, though the folder does hold an entry for it.
    EXPECT_THAT(storage.list(File::document()), ElementsAre());
    ASSERT_EQ(entriesInDocuments(), 1);

    const Storage nextRun({.documents = documents.path(), .temporary = temporary.path()});
    EXPECT_EQ(entriesInDocuments(), 0);
}

TEST_F(Files, FoldersAreListedMeasuredMovedAndRemoved) {
    const File story = File::document("stories/s1/");
    EXPECT_FALSE(storage.write(story / "b", "no folder yet"));
    ASSERT_TRUE(storage.makeFolder(story / "sound"));
    ASSERT_TRUE(storage.write(story / "b", "0123456789"));
    ASSERT_TRUE(storage.copy(story / "b", story / "sound" / "c"));
    ASSERT_TRUE(storage.write(File::temporary("a"), "12345"));
    ASSERT_TRUE(storage.move(File::temporary("a"), story / "a"));
    EXPECT_THAT(storage.list(story), ElementsAre("a", "b", "sound"));
    // Summed through the subfolder: 5 for "a", 10 for "b" and 10 for the copy in "sound".
    EXPECT_EQ(storage.size(story), 25);
    EXPECT_EQ(storage.read(story), std::nullopt);

    EXPECT_TRUE(storage.remove(story));
    EXPECT_EQ(storage.remove(story).reason, "No such file or directory");
    EXPECT_THAT(storage.list(story.parent()), ElementsAre());
}

TEST_F(Files, NoPathLeavesItsFolderAndNothingShippedIsWritten) {
    using namespace std::string_literals;
    const std::string secret = temporary.write("secret", "x");
    const std::string sideways = "../" + File{.path = temporary.path()}.name() + "/secret";
    // The `s` suffix keeps what follows the null character: as a plain literal, the last path
    // would arrive as just "a".
    for (const std::string& path : {secret, sideways, "./" + sideways, "a\\..\\b"s, "a\0b"s}) {
        EXPECT_FALSE(staysInside(path)) << path;
        EXPECT_FALSE(storage.read(File::document(path))) << path;
        EXPECT_FALSE(storage.write(File::document(path), "y")) << path;
        EXPECT_FALSE(storage.remove(File::document(path))) << path;
    }
    // Dots inside a name, or in front of one, do not climb; only a part that is exactly ".." does.
    EXPECT_TRUE(staysInside("a..b/..c"));
    for (const char* name : {"", ".", "..", "a/b"}) EXPECT_FALSE(isPlainName(name)) << name;
    // These paths mean the folder itself, which must not be removed; the secret read back below
    // shows that its contents survived.
    for (const char* path : {"", ".", "./"}) EXPECT_FALSE(storage.remove(File::temporary(path))) << path;
    EXPECT_EQ(temporary.read("secret"), "x");
    EXPECT_FALSE(storage.write(File::resource("new"), "y"));
}

}  // namespace
}  // namespace plimble
