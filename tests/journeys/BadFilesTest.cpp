/*
 * Saves a known state, 42 coins and a music volume of 0.75, then harms the documents folder or the
 * act of saving, and checks that the app still plays and that this state survives. SetUp leaves
 * the folder filled and the app closed, since each test begins from the files on disk. One test
 * damages the files one at a time, two play in a child process whose writes fail, and the last
 * kills a process over and over while it suspends and resumes. The state is read back through a
 * fresh start.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "Damage.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "desktop/Process.h"
#include "engine/Random.h"
#include "harness/AppTest.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kStars = 42;
constexpr const char* kPack = "christmaspuzzle";

/// Starts from a documents folder with every kind of file in it.
class BadFiles : public AppTest {
protected:
    void SetUp() override {
        options.locale = "de-DE";
        fs::create_directories(documents / "languages");
        fs::copy_file(builtContent() + "/res/languages/de.json", documents / "languages/de.json");
        driver().play(kPack);
        driver().play(PackManager::dailyDirName);
        app().character().updateGameResults(14, 14, kStars);
        app().state().MusicVolume = 0.75;
        quit();
    }

    void expectNothingLost() {
        start();
        EXPECT_EQ(app().character().GetAvailableCoins(), kStars);
        EXPECT_EQ(app().state().MusicVolume, 0.75);
        quit();
    }

    /// Plays in another process, which `shell` starts as "$@", and expects it to go well and to save nothing.
    void playWithoutSaving(const std::string& shell) {
        const std::string before = documents.read("plimbleDB.json");
        // The second "sh" becomes $0, so that "$@" holds just the program and its arguments.
        Process program{{"sh", "-c", shell, "sh", siblingProgram("plimble-drive"), "--documents", documents.path()}};
        program.write("play Colors\nwait 2000\nsuspend\nresume 500\nstate\n");
        EXPECT_EQ(program.finish(), 0);
        EXPECT_THAT(program.output(), HasSubstr(R"("scene":"scene1","overlay":null,"alert":null,"errors":[])"));
        EXPECT_TRUE(documents.read("plimbleDB.json") == before);
    }

    void tryToPlay(const std::string& pack) {
        if (app().packManager().SetCurrentPackName(pack)) app().navigation().StartGame();
        wait(500ms);
    }
};

TEST_F(BadFiles, WhateverIsCutGarbledOrIllTypedTheAppStartsAndPlays) {
    expectsMissing = true;
    const TempFolder sound;
    fs::copy(documents.path(), sound.path(), fs::copy_options::recursive);
    std::vector<std::string> files{std::string{"packs/"} + kPack + "/levels/p1.jpg"};
    for (const auto& entry : fs::recursive_directory_iterator(sound.path())) {
        const std::string file = entry.path().lexically_relative(sound.path());
        if (entry.is_regular_file() && (file.ends_with(".json") || file.starts_with("daily"))) files.push_back(file);
    }
    // Folder iteration has no set order, while all damage draws on one seeded generator. Sorting
    // gives each file the same draws on every run.
    std::ranges::sort(files);
    ASSERT_GE(files.size(), 7u);

    Random random{1};
    for (const std::string& file : files) {
        for (const int how : kDamages) {
            SCOPED_TRACE(testing::Message() << file << ", damage " << how);
            // Every listed file is put back, so that one round's damage cannot reach the next. The
            // set-aside copy goes too, or an old one could satisfy the check below.
            for (const std::string& each : files) documents.write(each, sound.read(each));
            fs::remove(documents / (file + ".broken"));
            const std::string bytes = damaged(sound.read(file), how, random);
            documents.write(file, bytes);
            start();
            EXPECT_TRUE(file == "character.json" || app().character().GetAvailableCoins() == kStars);
            EXPECT_TRUE(file == "plimbleDB.json" || app().state().MusicVolume == 0.75);
            // A record that cannot be read is set aside for whoever can mend it, not written over.
            const bool record =
                !file.starts_with("packs/") && !file.starts_with("languages/") && file.ends_with(".json");
            // This parse returns a discarded value instead of throwing, and is_object() is false
            // for it. "[1]" parses but is no object, so it must be set aside; an object with wrong
            // types inside it is not held to that, nor is an empty file.
            if (record && !bytes.empty() && !nlohmann::json::parse(bytes, nullptr, false).is_object()) {
                EXPECT_EQ(documents.read(file + ".broken"), bytes);
            }
            for (const char* pack : {kPack, PackManager::dailyDirName}) tryToPlay(pack);
            driver().play("Colors");
            quit();
        }
    }
}

/// Every folder and file in it, as on a read-only mount.
void allowWriting(const fs::path& folder, bool allowed) {
    const auto how = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, how);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), fs::perms::owner_write, how);
    }
}

TEST_F(BadFiles, AReadOnlyFolderLosesNothing) {
    allowWriting(documents.path(), false);
    playWithoutSaving(R"(exec "$@")");
    // Reached even when a check above has failed, because EXPECT does not return.
    allowWriting(documents.path(), true);
    expectNothingLost();
}

TEST_F(BadFiles, AFullDiskLosesNothing) {
    // The ignored XFSZ, which exec passes on, makes a write past the zero size limit fail with an
    // error instead of ending the program. The limit binds regular files but not pipes, so the
    // output goes through cat, which stands outside the limited subshell.
    playWithoutSaving(R"((trap '' XFSZ; ulimit -f 0; exec "$@") | cat)");
    expectNothingLost();
}

TEST_F(BadFiles, AKillInTheMiddleOfSavingLosesNothing) {
    Random random{1};
    std::string endlessSaving = "wait 1000\n";
    for (int i = 0; i < 3000; ++i) endlessSaving += "suspend\nresume 1\n";
    for (int kill = 0; kill < 24; ++kill) {
        Process program{{siblingProgram("plimble-drive"), "--documents", documents.path()},
                        {"TMPDIR=" + documents.path()}};
        program.write(endlessSaving);
        // Output shows that the program is up; a kill before that would fall into its start.
        ASSERT_TRUE(eventually([&] { return !program.output().empty(); }));
        std::this_thread::sleep_for(Millis{random.between(0, 30)});
        program.signal(SIGKILL);
        program.finish();
        expectNothingLost();
    }
}

}  // namespace
}  // namespace plimble
