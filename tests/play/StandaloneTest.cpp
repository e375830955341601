/*
 * Tests the frame that standalone activities share, by registering a small activity that draws one
 * square for each dot in its level record. It follows a record from the pack's JSON through the
 * typed reading into build, and checks what remains on the screen when the reading or the build
 * fails. The tests also cover moving on past unreadable levels, and the physics settings that a
 * scene brings and must not leave to the next. Each test installs a pack first and then plays it,
 * since the scene reads its level from the current pack.
 */
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/display/Shapes.h"
#include "harness/AppTest.h"
#include "harness/players/PicturePlayer.h"
#include "play/standalone/ActivityDescriptor.h"

namespace plimble {
namespace {

/// A level as the coming activities have theirs: a record of its own kind in the pack's "levels".
struct Row {
    // Zero lies outside the range of 1 to 9 given in fields, so a row that still has it was given
    // no number of dots.
    int dots = 0;
    std::string name;

    static void fields(auto& self, auto&& field) {
        constexpr int kMostDots = 9;
        field("dots", self.dots, 1, kMostDots);
        field("name", self.name);
    }
};

/// A row in a file of its own, as a maze is.
struct FileRow : Row {
    // Takes the place of the pack's "levels" as the source, while the fields inherited from Row
    // stay the same.
    static Json record(App& app) { return app.packManager().readPackFile("levels/row.json"); }
};

/// Draws its board, then gives up on a row without dots.
class DotRow : public LevelActivity<Row> {
public:
    using LevelActivity::LevelActivity;

private:
    // The board is drawn before the row is judged. A false result therefore comes with nodes
    // already in the view, and the tests can see whether they are cleared away.
    bool build(const Row& row) override {
        view()->add<Rect>(Size{800, 200}).at(500, 300).with({.id = "board"});
        for (int dot = 0; dot < row.dots; ++dot)
            view()->add<Rect>(Size{40, 40}).at(200 + 80 * dot, 300)->setId(row.name);
        return row.dots > 0;
    }
};

// Differs from the default settings, so a test can tell whether they were applied and later put
// back.
constexpr PhysicsSettings kFloating{.gravity = {}, .unitsPerMetre = 40, .timeStep = 20ms, .continuous = false};

class Standalone : public AppTest {
protected:
    void SetUp() override {
        // Uses the scene name and pack type of SortWaste, so a pack of that type opens a DotRow.
        // The extra page has to become known to navigation through the same description.
        app().module<StandaloneActivities>().add(describe<DotRow>({.sceneName = consts::SortWasteSceneName,
                                                                   .packTypes = {"SortWaste"},
                                                                   .pages = {{"dotRowParts",
                                                                              [](App& app, SceneParams params) {
                                                                                  return std::make_unique<TrackedScene>(
                                                                                      app, std::move(params));
                                                                              }}},
                                                                   .physics = kFloating}));
    }

    /// A pack of this activity, as if it had been downloaded, that promises `promised` levels.
    void installPack(const std::string& levels, int promised) {
        expectsMissing = true;
        documents.write("packs/zoopuzzle/levels.json",
                        R"({"scene_type": "standalone", "pack_type": "SortWaste", "levels": )" + levels + "}");
        PackEntry& entry = *app().packManager().findEntry("zoopuzzle");
        entry.status = PackStatus::Available;
        // The promised number is independent of the records written above. Promising more than
        // there are makes levels that exist in the catalogue but can't be read.
        entry.levels = promised;
    }

    void play(int level) {
        driver().play("zoopuzzle", level);
        // Compares only the beginning of the name, as a level's scene name goes on after it.
        ASSERT_TRUE(waitUntil([&] { return sceneName().starts_with(consts::SortWasteSceneName); }, 2s));
    }

    // Both halves matter: the button has to be there, and the board of a failed build has to be
    // gone.
    bool showsOnlyTheWayBack() { return find({.id = "back"}) && !find({.id = "board"}); }
};

TEST_F(Standalone, EachLevelComesTypedAndOneThatIsMissingOrGarbledLeavesOnlyTheWayBack) {
    installPack(R"([{"dots": 3, "name": "three"}, "garbled", {"name": "none"}])", 4);
    EXPECT_TRUE(app().navigation().hasScene("dotRowParts"));

    play(1);
    EXPECT_EQ(findAll({.id = "three"}).size(), 3);
    EXPECT_EQ(app().physics().settings(), kFloating);
    // Level 2 isn't an object, level 3 has no dots and fails after drawing its board, and level 4
    // is promised but has no record.
    for (const int level : {2, 3, 4}) {
        SCOPED_TRACE(level);
        play(level);
        EXPECT_TRUE(showsOnlyTheWayBack());
    }
    // Cut off in the middle, the whole file is unreadable now, so even level 1, which worked
    // before, must fail gently.
    documents.write("packs/zoopuzzle/levels.json", "{\"levels\": [{\"dots\"");
    play(1);
    EXPECT_TRUE(showsOnlyTheWayBack());

    pressBack();
    ASSERT_TRUE(waitUntil([&] { return !sceneName().starts_with(consts::SortWasteSceneName); }, 2s));
    // The floating settings belong to the scene, and leaving it brings back the defaults.
    EXPECT_EQ(app().physics().settings(), PhysicsSettings{});
}

TEST_F(Standalone, AfterTheLastLevelThatCanBeReadComesTheFirst) {
    installPack(R"([{"dots": 1, "name": "one"}, {"dots": 2, "name": "two"}])", 5);
    play(1);
    const auto levelUp = [&](const char* expected) {
        app().navigation().LevelUp();
        ASSERT_TRUE(waitFor({.id = expected}, 2s));
        EXPECT_TRUE(sceneName().starts_with(consts::SortWasteSceneName));
    };
    levelUp("two");
    // Levels 3 to 5 are promised but have no records, so the search passes over them and comes
    // round to level 1.
    levelUp("one");
    EXPECT_EQ(app().character().GetLevelIndex(), 1);

    // With no level to be read, the search ends, and the scene shows its way back.
    installPack("[]", 3);
    app().navigation().LevelUp();
    ASSERT_TRUE(waitUntil([&] { return !find({.id = "one"}) && showsOnlyTheWayBack(); }, 2s));
}

TEST_F(Standalone, ALevelThatLiesInAFileOfItsOwnIsReadFromThere) {
    installPack(R"([{"dots": 1}])", 1);
    ASSERT_TRUE(app().packManager().SetCurrentPackName("zoopuzzle"));
    app().character().SetLevel(1);
    EXPECT_EQ(readLevel<Row>(app())->dots, 1);
    // The file isn't there yet, so the result is empty, although the same pack gives a Row just
    // above.
    EXPECT_FALSE(readLevel<FileRow>(app()));
    documents.write("packs/zoopuzzle/levels/row.json", R"({"dots": 4, "name": "four"})");
    EXPECT_EQ(readLevel<FileRow>(app())->dots, 4);
}

TEST_F(Standalone, FloatingBubblesLeaveTheNextActivityOnEarth) {
    driver().play("PopNumber", 1);
    wait(500ms);
    // Without gravity here, the check after the change of scene would prove nothing.
    EXPECT_EQ(app().physics().gravity(), Vec2{});
    players::openPicture(*this, consts::PuzzleSceneName, consts::DefaultPackName, 2);
    ASSERT_TRUE(waitUntil([&] { return sceneName().starts_with(consts::PuzzleSceneName); }, 2s));
    EXPECT_EQ(app().physics().settings(), PhysicsSettings{});
}

TEST_F(Standalone, EveryActivityIsFoundByThePackTypesThatItNames) {
    // The list includes the DotRow added in SetUp. A type whose name leads to some other scene
    // fails, and the message tells which type it was.
    for (const ActivityDescriptor& activity : app().module<StandaloneActivities>().all()) {
        for (const std::string& type : activity.packTypes)
            EXPECT_EQ(consts::sceneNameOfPackType(type), activity.sceneName) << type;
    }
}

}  // namespace
}  // namespace plimble
