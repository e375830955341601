/*
 * Checks that the child's creations and progress survive bad files and sudden death, in two
 * parameterised suites. BadGameFiles takes a row of kBadFiles, applies each kind of damage to that
 * file, opens the scene that reads it, finds the way home and compares the child's folders byte by
 * byte. KilledSaves forks a process that saves one creation endlessly, kills it during its third
 * save, then restarts on the same documents and expects a whole file. Both build on the same
 * picture, story and maze, whose ids also appear written out in the records and table rows.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Damage.h"
#include "activities/board/maze/MazeFiles.h"
#include "activities/create/paint/PaintCanvas.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/documents/StoryRecord.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"
#include "engine/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/Alerts.h"
#include "harness/AppTest.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

namespace fs = std::filesystem;

constexpr int kStars = 42;
constexpr double kVolume = 0.75;
// These ids make up file names such as "puzzles/p1700000000.jpg". The JSON records below and the
// paths in kBadFiles repeat them as plain numbers, so a change here has to be made there too.
constexpr std::int64_t kPicture = 1700000000, kStory = 1700000001, kMaze = 1700000002;

/// The child's own creations, as the painting, the story record writer and the maze maker leave them.
constexpr const char* kStoryRecord = R"({"id": 1700000001, "pack_type": "Story", "thumb": 1700000010, "pages": [
    {"id": 1700000010, "bg": "woodBG", "objs": [{"id": "doll", "index": 1, "x": 300, "y": 400, "scale": 0.8}],
     "text": [{"v": "Once upon#a time", "x": "center", "y": 600, "color": [0.2, 0.3, 0.4]}]},
    {"id": 1700000011, "bg": "woodBG", "objs": [], "text": [{"v": "The end"}]}]})";
constexpr const char* kMazeRecord = R"({"name": 1700000002, "size": 1, "mode": "edit",
    "bg": {"id": "3", "isPreDefined": true},
    "player": {"id": "2", "isPreDefined": true, "x": 82, "y": 79},
    "home": {"id": "1", "isPreDefined": true, "x": 928, "y": 659},
    "fillColor": [1, 0.5, 0], "strokeColor": [0.1, 0.2, 0.3],
    "maze": [[32, 35, 992, 35], [224, 131, 224, 419], [416, 35, 416, 611]]})";
// What is compared before and after a run, and searched for half-written files after a kill.
constexpr const char* kOwnFolders[] = {"puzzles", "thumbs", "stories", "maze"};

// Declared ahead because the fixture takes BadFile as its parameter, while BadFile holds a
// function that takes the fixture.
class BadGameFiles;
using Opener = void (*)(BadGameFiles&);

/// A file that a scene reads, and how the child comes to it.
struct BadFile {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    /// In the documents folder, or for a shipped one in the resources. Ending in "/", every file in that folder.
    std::string file;
    // Decides which tree is damaged: a shadow of the built resources if true, the documents folder
    // if not.
    bool shipped = false;
    const char* pack = nullptr;  ///< The pack that brings it, fetched once before, and which is played.
    // When set, it is called instead of play(pack), so a row needs at least one of the two. With
    // both, as for OwnMaze, the pack is fetched beforehand and the opener plays it.
    Opener open = nullptr;       ///< How else the child comes to it.
};

void play(BadGameFiles& test, const std::string& pack);

/// Every file in a folder, by its path from there, and its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> found;
    // The iterator would throw on a missing folder. Here a missing folder counts the same as an
    // empty one.
    if (!fs::exists(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        found[entry.path().lexically_relative(folder)] = {std::istreambuf_iterator<char>(stream), {}};
    }
    return found;
}

/// Fills `to` with links to what `from` holds, but for the files on the way to `within`, which are copies.
void shadow(const fs::path& from, const fs::path& to, const fs::path& within) {
    fs::create_directories(to);
    // Splits off one step of the path for each level of recursion. "res/packs/SortWords" gives
    // "res" and "packs/SortWords"; at the last level "SortWords" leaves "." as the rest, and that
    // folder is copied whole.
    const fs::path first = *within.begin();
    const fs::path rest = within.lexically_relative(first);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name != first) {
            // The link keeps the path as given, so `from` has to be absolute: a relative target
            // would be looked up from the link's own folder.
            fs::create_symlink(entry.path(), to / name);
        } else if (rest.empty() || rest == ".") {
            fs::copy(entry.path(), to / name, fs::copy_options::recursive);
        } else {
            // A real folder is made for each step on the way. Were it a link, removing or writing
            // a file below it would change the built content itself.
            shadow(entry.path(), to / name, rest);
        }
    }
}

class BadGameFiles : public AppTest, public testing::WithParamInterface<BadFile> {
public:
    void SetUp() override {
        const BadFile& bad = GetParam();
        // Fetched before the copy in `sound` is made, so each round gets the pack back without
        // another download.
        if (bad.pack) driver().download(bad.pack);
        documents.write("puzzles/p" + std::to_string(kPicture) + ".jpg",
                        Bitmap(720, 640, Color{0.2, 0.4, 0.8, 1}).encode(ImageFormat::Jpeg));
        documents.write("thumbs/t" + std::to_string(kPicture) + ".jpg",
                        Bitmap(180, 160, Color{0.2, 0.4, 0.8, 1}).encode(ImageFormat::Jpeg));
        documents.write("stories/s" + std::to_string(kStory) + "/levels.json", kStoryRecord);
        documents.write("stories/s" + std::to_string(kStory) + "/t1700000010.jpg",
                        Bitmap(180, 130, kWhite).encode(ImageFormat::Jpeg));
        documents.write("maze/maze" + std::to_string(kMaze) + ".json", kMazeRecord);
        documents.write("maze/m" + std::to_string(kMaze) + ".jpg", Bitmap(256, 172, kWhite).encode(ImageFormat::Jpeg));
        app().character().updateGameResults(14, 14, kStars);
        app().state().MusicVolume = kVolume;
        // The app has to be closed before the copy is taken, so that the copy holds what the
        // finished run left on disk.
        quit();
        fs::copy(documents.path(), sound.path(), fs::copy_options::recursive);
        if (bad.shipped) {
            // Only the folder around the damaged file is copied. For "res/packs/SortWords/data/"
            // that is "data", while levels.json beside it stays a link.
            shadow(builtContent(), resources.path(), fs::path(bad.file).parent_path());
            options.resources = resources.path();
        }
        base = bad.shipped ? resources.path() : documents.path();
        // Intact bytes come from a tree that the test does not damage, never from `base`, where
        // the damaged ones are written.
        const std::string original = bad.shipped ? builtContent() : sound.path();
        for (const std::string& file : filesOf(original, bad.file)) intact[file] = readFrom(original, file);
        // A folder row in which no .json file is found would otherwise pass without having damaged
        // anything.
        ASSERT_FALSE(intact.empty());
    }

    /// Taps the way back from wherever the scene has led, as far as the main screen or the page of creations that
    /// opened it.
    void goHome() {
        const std::string home = app().navigation().getMainScreenName();
        // Eight steps bound the search, so a scene that keeps leading elsewhere fails the check at
        // the end instead of looping forever.
        for (int step = 0; step < 8 && sceneName() != home && sceneName() != consts::MyCreationsScreenName; ++step) {
            while (engine().alerts().current()) engine().alerts().answer(1);
            const Ref<> back = find({.id = "back"});
            // A failed ASSERT leaves only this method; the caller carries on.
            ASSERT_TRUE(back) << "no way back from " << sceneName();
            tap(back);
            wait(1500ms);
        }
        EXPECT_TRUE(sceneName() == home || sceneName() == consts::MyCreationsScreenName) << "is in " << sceneName();
    }

    /// Stands in for the page of creations, which opens the child's own stories.
    void addCreationsPage() {
        app().navigation().addScene(consts::MyCreationsScreenName, [](App& app, SceneParams params) {
            return std::make_unique<TrackedScene>(app, std::move(params));
        });
    }

    // `sound` is the documents folder as SetUp left it, from which each round is restored.
    // `resources` is filled for shipped files only.
    TempFolder sound, resources;
    std::string base;
    // Undamaged bytes by path relative to `base`. Each round damages these anew, so damage does
    // not add up.
    std::map<std::string, std::string> intact;

private:
    static std::vector<std::string> filesOf(const std::string& original, const std::string& file) {
        // A plain path stands for itself. One ending in "/" gives the .json files directly in that
        // folder, which are then all damaged in the same round.
        if (!file.ends_with('/')) return {file};
        std::vector<std::string> files;
        const fs::path folder = fs::path(original) / file;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".json") files.push_back(file + entry.path().filename().string());
        }
        std::ranges::sort(files);
        return files;
    }
    static std::string readFrom(const std::string& folder, const std::string& file) {
        std::ifstream stream(fs::path(folder) / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

/// As the child chooses it. A pack whose own record cannot be read stays where it is, as the pack browser leaves it,
/// and a downloaded one is fetched again at the next choice.
void play(BadGameFiles& test, const std::string& pack) {
    try {
        test.driver().play(pack, 1);
    } catch (const std::runtime_error&) {
        // The next choice, made through the scene that is still showing; the wait leaves time for
        // the pack to be fetched.
        test.app().packManager().SetCurrentPack(pack, *test.engine().scenes().current());
        test.wait(2s);
        // A second refusal is accepted, since the file may be beyond use, but the app must still
        // be showing a scene.
        try {
            test.driver().play(pack, 1);
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(test.engine().scenes().current());
        }
    }
    test.wait(2s);
}

TEST_P(BadGameFiles, ACutGarbledOrIllTypedFileOpensOrSaysSoAndLosesNothing) {
    expectsMissing = true;
    const BadFile& bad = GetParam();
    Random random{1};
    for (const int how : kDamages) {
        SCOPED_TRACE(testing::Message() << bad.name << ", damage " << how);
        // The whole folder is emptied first, so that files which the previous round added are gone
        // as well as those it changed.
        for (const auto& entry : fs::directory_iterator(documents.path())) fs::remove_all(entry.path());
        fs::copy(sound.path(), documents.path(), fs::copy_options::recursive);
        // The map runs in path order and the seed is fixed, so every run draws the same damage for
        // the same file.
        for (const auto& [file, bytes] : intact) {
            // The damaged bytes go into a new file: writing to a link would reach its target, and
            // a read-only copy could not be opened for writing.
            fs::remove(fs::path(base) / file);
            // The stream is a temporary, closed at the end of this statement, so the bytes are in
            // the file before the app starts.
            std::ofstream(fs::path(base) / file, std::ios::binary) << damaged(bytes, how, random);
        }
        // Taken after the damage and before the start. For OwnMaze it therefore holds the damaged
        // maze file, which has to come back byte for byte.
        std::map<std::string, std::map<std::string, std::string>> own;
        for (const char* folder : kOwnFolders) own[folder] = contentsOf(documents / folder);

        start();
        bad.open ? bad.open(*this) : play(*this, bad.pack);
        // An ASSERT inside an opener returns from that opener alone; this ends the test too.
        ASSERT_FALSE(HasFatalFailure());
        goHome();
        quit();
        // Nothing that the child made was written over, not even the damaged file.
        for (const char* folder : kOwnFolders) EXPECT_TRUE(contentsOf(documents / folder) == own[folder]) << folder;
        // Coins and volume are read by a new run, so they show what was kept on disk and not what
        // the last run held in memory.
        start();
        EXPECT_EQ(app().character().GetAvailableCoins(), kStars);
        EXPECT_EQ(app().state().MusicVolume, kVolume);
        quit();
    }
}

void openOwnStory(BadGameFiles& test) {
    test.addCreationsPage();
    const auto story = test.app().bgManager().loadStoryLevelsFile(kStory);
    // Called for its reading of the file alone, and ahead of the null check, so that it also runs
    // for a story whose record cannot be loaded.
    static_cast<void>(test.app().bgManager().getStoryThumb(kStory));
    if (!story) return;
    test.app().state().currStory = std::make_shared<StoryRecord>(*story);
    // The intact record has two pages. Damage may have taken either, so both are opened and the
    // "go" button is tapped only where there is one.
    for (const int page : {1, 2}) {
        const std::string name =
            test.app().navigation().CreateNewScene(consts::StorySceneName, "Level" + std::to_string(page));
        test.gotoScene(name, {.fromScene = consts::MyCreationsScreenName, .pageIndex = page});
        test.wait(1500ms);
        if (const Ref<> go = test.find({.id = "go"})) test.tap(go);
        test.wait(1500ms);
    }
}

void openOwnMaze(BadGameFiles& test) {
    // Replaces the list before the pack is played, so that the child's maze is the only one in it.
    test.app().state().availableMazes = {{std::to_string(kMaze), false, std::nullopt}};
    play(test, "zubomaze");
}

void openOwnPicture(BadGameFiles& test) {
    Character& child = test.app().character();
    const auto pictures = child.getCustomTypeLevels(MyCreationType::Puzzle);
    const auto found = std::ranges::find(pictures, CreationId{kPicture});
    ASSERT_NE(found, pictures.end()) << "a damaged picture is still the child's";
    // Levels count from 1, so a picture found at index 0 is level 1.
    const int position = static_cast<int>(found - pictures.begin()) + 1;
    // Painted over,
    child.SetLevel(position, MyCreationType::Puzzle);
    test.gotoScene(consts::PaintScenePath, {.isEditMode = true});
    test.wait(1s);
    test.driver().drag(test.app().state().center, test.app().state().center + Vec2{100, 40}, 200ms);
    test.goHome();
    // and played as a puzzle.
    play(test, "farmpuzzle");
    // Chosen again because play() has started the pack's own game in between; the game started
    // next should be the child's picture.
    child.SetLevel(position, MyCreationType::Puzzle);
    test.app().navigation().StartGame();
    test.wait(2s);
}

void playStory(BadGameFiles& test) {
    play(test, "theCircus");
    // Which buttons appear depends on how much of the damaged story could be read, so a missing
    // one is passed over.
    for (const char* button : {"readittome", "go", "go"}) {
        if (const Ref<> found = test.find({.id = button})) test.tap(found);
        test.wait(1500ms);
    }
}

// Paths are relative to the documents folder, or to the built content for shipped rows, which is
// why those begin with "res/". A row without an opener is played through its pack.
const BadFile kBadFiles[] = {
    {"StoryPack", "packs/theCircus/levels.json", false, "theCircus", playStory},
    {"OwnStory", "stories/s1700000001/levels.json", false, nullptr, openOwnStory},
    {"MazeLevel", "packs/zubomaze/maze/large/maze1.json", false, "zubomaze"},
    {"MazePack", "packs/zubomaze/levels.json", false, "zubomaze"},
    {"OwnMaze", "maze/maze1700000002.json", false, "zubomaze", openOwnMaze},
    {"DotsLevels", "packs/zubodots/maze/small/", false, "zubodots"},
    {"DotsPack", "packs/zubodots/levels.json", false, "zubodots"},
    {"FlowLevel", "packs/flow/levels/pack1/5x5/l1.json", false, "flow"},
    {"FlowPack", "packs/flow/levels.json", false, "flow"},
    {"Differences", "packs/SpotDiff/pack1/level1.json", false, "SpotDiff"},
    {"SpotDiffPack", "packs/SpotDiff/levels.json", false, "SpotDiff"},
    {"SortWordsPack", "res/packs/SortWords/levels.json", true, "SortWords"},
    {"SortWordsList", "res/packs/SortWords/data/", true, "SortWords"},
    {"SortWastePack", "packs/SortWaste/levels.json", false, "SortWaste"},
    {"SortWasteList", "packs/SortWaste/data/items.json", false, "SortWaste"},
    {"SpellWords", "res/packs/SpellWords/levels.json", true, "SpellWords"},
    {"WriteWords", "res/packs/WriteWords/levels.json", true, "WriteWords"},
    {"FindOddWord", "res/packs/FindOddWord/levels.json", true, "FindOddWord"},
    {"Slingshot", "res/packs/Slingshot/levels.json", true, "Slingshot"},
    {"TraceABCPack", "res/packs/TraceABC/levels.json", true, "TraceABC"},
    {"Letters", "res/trace/letters.json", true, "TraceABC"},
    {"Strokes", "res/trace/strokes.json", true, "TraceABC"},
    {"OwnPicture", "puzzles/p1700000000.jpg", false, "farmpuzzle", openOwnPicture},
    {"OwnThumbnail", "thumbs/t1700000000.jpg", false, "farmpuzzle", openOwnPicture},
};

INSTANTIATE_TEST_SUITE_P(, BadGameFiles, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string{info.param.name}; });

/// A writer of the child's creations, run over and over in a process that is killed at any moment.
struct Saver {
    // Used in the test's name, under the same limits as BadFile's.
    const char* name;
    /// Makes a new version, each round a little larger, in the process that is killed; the call returned saves it.
    std::function<void()> (*prepare)(Driver& driver, int round);
    /// After the restart: the file as the last whole save left it.
    void (*expectWhole)(AppTest& test);
};

class KilledSaves : public AppTest, public testing::WithParamInterface<Saver> {
public:
    void SetUp() override {
        documents.write("puzzles/p" + std::to_string(kPicture) + ".jpg",
                        Bitmap(720, 640, Color{0.2, 0.4, 0.8, 1}).encode(ImageFormat::Jpeg));
        documents.write("thumbs/t" + std::to_string(kPicture) + ".jpg",
                        Bitmap(180, 160, Color{0.2, 0.4, 0.8, 1}).encode(ImageFormat::Jpeg));
        documents.write("stories/s" + std::to_string(kStory) + "/levels.json", kStoryRecord);
        documents.write("maze/maze" + std::to_string(kMaze) + ".json", kMazeRecord);
        start();
        app().character().updateGameResults(14, 14, kStars);
        quit();
    }

    /// Runs the saver in a process of its own on the same documents. After two saves, whose second shows how long
    /// one takes, it kills that process at a moment of `random`'s choosing within the third. True if the kill left a
    /// file half written.
    bool killWhileSaving(Random& random) {
        // The child writes "<" before each save and ">" after it to signals[1]; the parent reads
        // them from signals[0].
        int signals[2];
        EXPECT_EQ(pipe(signals), 0);
        // Called while the app is closed in this process. A fork takes along only the calling
        // thread, so a running app would be copied without its other threads.
        const pid_t child = fork();
        if (child == 0) {
            close(signals[0]);
            try {
                Driver driver(options);
                driver.awaitStart();
                for (int round = 1;; ++round) {
                    // Prepared before the "<", so that the time measured between the marks is that
                    // of the save alone.
                    const std::function<void()> save = GetParam().prepare(driver, round);
                    if (write(signals[1], "<", 1) != 1) _exit(1);
                    save();
                    if (write(signals[1], ">", 1) != 1) _exit(1);
                }
            } catch (...) {
                // _exit leaves at once, without running the exit handlers and destructors copied
                // from the test process. No exception may get past here, or the child would go on
                // as a second test run.
                _exit(2);
            }
        }
        // While the parent held a writing end too, read() would not report the end of the pipe
        // when the child dies.
        close(signals[1]);
        const auto heard = [&](int count) {
            for (int i = 0; i < count; ++i) {
                pollfd waiting{.fd = signals[0], .events = POLLIN};
                char signal = 0;
                // A timeout makes poll() return 0. If the child is gone, poll() returns 1 but
                // read() gives 0 bytes. Either way the answer is false.
                if (poll(&waiting, 1, kLongestStart) != 1 || read(signals[0], &signal, 1) != 1) return false;
            }
            return true;
        };
        // The first save and the start of the second, then the end of the second and the start of the third.
        bool saving = heard(3);
        const auto began = std::chrono::steady_clock::now();
        saving = saving && heard(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        saving = saving && heard(1);
        // If the second save took 40 ms and the fraction is 0.25, the kill comes 10 ms into the
        // third.
        if (saving) std::this_thread::sleep_for(took * random.fraction());
        // Sent even when the child was not heard, since its loop has no end and waitpid() would
        // otherwise block. A child that has already ended keeps its process id until waitpid().
        kill(child, SIGKILL);
        close(signals[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(saving) << "the saving process ended with " << status;
        // The iterator throws on a missing folder, so all four must exist; the files written in
        // SetUp see to that.
        return std::ranges::any_of(kOwnFolders, [&](const char* folder) {
            return std::ranges::any_of(fs::recursive_directory_iterator(documents / folder), [](const auto& entry) {
                return entry.path().filename().string().starts_with(".unfinished-");
            });
        });
    }

    // In milliseconds, for each single mark and not for all of them together.
    static constexpr int kLongestStart = 60'000;
    // The test ends after three kills that left a half-written file, or after 64 kills in all.
    static constexpr int kMostKills = 64, kHalfWritten = 3;
};

TEST_P(KilledSaves, AKillInTheMiddleOfSavingACreationLeavesTheEarlierFileWhole) {
    Random random{1};
    int halfWritten = 0;
    // Until a few kills have fallen within a write, which a picture's save spends mostly in drawing and encoding.
    for (int kill = 0; kill < kMostKills && halfWritten < kHalfWritten; ++kill) {
        SCOPED_TRACE(kill);
        halfWritten += killWhileSaving(random) ? 1 : 0;
        start();
        // Checked after every kill, whether or not it fell within a write, and on documents that
        // carry over from the kills before.
        GetParam().expectWhole(*this);
        EXPECT_EQ(app().character().GetAvailableCoins(), kStars);
        quit();
    }
    // Without a single half-written file the checks above would have shown nothing about
    // interrupted writes.
    EXPECT_GE(halfWritten, 1) << "no kill fell within a save";
}

std::function<void()> saveMaze(Driver& driver, int round) {
    MazeRecord maze = decoded<MazeRecord>(Json::parse(kMazeRecord));
    // Walls fill columns of twelve. Wall 13 has 13 / 12 = 1 and 13 % 12 = 1, so it runs from (128,
    // 131) to (176, 131). Each round starts again from the record's three walls, which keeps the
    // file at 66 walls or fewer.
    for (int wall = 0; wall < round % 64; ++wall) {
        const double y = 83 + 48 * (wall % 12);
        maze.maze.push_back({{32.0 + 96 * (wall / 12), y}, {80.0 + 96 * (wall / 12), y}});
    }
    // The maze is copied into the closure because the local one is gone by the time the save is
    // called.
    return [&driver, maze] { EXPECT_TRUE(mazeFiles::saveMaze(driver.engine().storage(), maze)); };
}

void expectWholeMaze(AppTest& test) {
    const auto maze =
        mazeFiles::loadMaze(test.engine().storage(), File::document("maze/maze" + std::to_string(kMaze) + ".json"));
    ASSERT_TRUE(maze);
    // Every version has the record's three walls first, so these checks hold whichever round was
    // the last to be saved.
    ASSERT_GE(maze->maze.size(), 3u);
    EXPECT_EQ(maze->maze[1], (MazeWall{{224, 131}, {224, 419}}));
    EXPECT_THAT(test.app().character().getCustomTypeLevels(MyCreationType::Maze),
                testing::ElementsAre(CreationId{kMaze}));
}

std::function<void()> saveStory(Driver& driver, int round) {
    auto story = std::make_shared<StoryRecord>(decoded<StoryRecord>(Json::parse(kStoryRecord)));
    // Repeats the last page: round 1 saves three pages, round 31 saves 33, and round 32 is back to
    // two.
    for (int page = 0; page < round % 32; ++page) story->pages.push_back(story->pages.back());
    // saveStory() takes no story, so the new version is handed over through the app's state.
    driver.app().state().currStory = story;
    return [&driver] { driver.app().bgManager().saveStory(); };
}

void expectWholeStory(AppTest& test) {
    const auto story = test.app().bgManager().loadStoryLevelsFile(kStory);
    ASSERT_TRUE(story);
    ASSERT_GE(story->pages.size(), 2u);
    // Pages are added only at the end, so the first one is the same in every version.
    EXPECT_EQ(story->pages.front().text.front().v, "Once upon#a time");
    EXPECT_THAT(test.app().character().getCustomTypeLevels(MyCreationType::Story),
                testing::ElementsAre(CreationId{kStory}));
}

std::function<void()> savePicture(Driver& driver, int round) {
    App& app = driver.app();
    const auto pictures = app.character().getCustomTypeLevels(MyCreationType::Puzzle);
    app.character().SetLevel(1 + static_cast<int>(std::ranges::find(pictures, CreationId{kPicture}) - pictures.begin()),
                             MyCreationType::Puzzle);
    driver.gotoScene(consts::PaintScenePath, {.isEditMode = true});
    driver.wait(50ms);
    auto* canvas = dynamic_cast<PaintCanvas*>(app.navigation().currentScene());
    // Thrown in the child process, this ends it with status 2, and the parent then reports that no
    // save was heard.
    if (!canvas) throw std::runtime_error("no canvas");
    const Vec2 from = canvas->paintLayer()->toScreen({-300, -280.0 + 8 * (round % 70)});
    driver.drag(from, from + Vec2{600, 0}, 50ms);
    // Holds a plain pointer to the current scene, so it must be called before the next round opens
    // another.
    return [canvas] { canvas->savePicture(); };
}

void expectWholePicture(AppTest& test) {
    const auto size = [&](const std::string& file) {
        // A file that cannot be decoded counts as an empty bitmap, so it fails the size check
        // instead of stopping the test.
        return Bitmap::decode(test.documents.read(file)).value_or(Bitmap{}).size();
    };
    EXPECT_EQ(size("puzzles/p" + std::to_string(kPicture) + ".jpg"), (Size{720, 640}));
    EXPECT_EQ(size("thumbs/t" + std::to_string(kPicture) + ".jpg"), (Size{180, 160}));
    // Exactly one picture may be listed: the kill must neither lose it nor leave a second entry.
    EXPECT_THAT(test.app().character().getCustomTypeLevels(MyCreationType::Puzzle),
                testing::ElementsAre(CreationId{kPicture}));
}

const Saver kSavers[] = {
    {"Maze", saveMaze, expectWholeMaze},
    {"Story", saveStory, expectWholeStory},
    {"Picture", savePicture, expectWholePicture},
};

INSTANTIATE_TEST_SUITE_P(, KilledSaves, testing::ValuesIn(kSavers),
                         [](const testing::TestParamInfo<Saver>& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace plimble
