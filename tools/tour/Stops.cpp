#include "tour/Stops.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Activities.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/documents/StoryRecord.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "play/host/ActivityHost.h"
#include "play/standalone/ActivityDescriptor.h"

namespace plimble {
namespace {

/// A level of the built-in pack that is a picture to be cut.
constexpr int kCutLevel = 2;
/// The stacks of rising cubes have no place in the activity table, so no screen leads to them; the host runs them all
/// the same. Their levels are those of the shape rain's steps.
constexpr int kStacksLevels[]{7, 8, 9};
constexpr ActivityEntry kStacks{.id = "Stacks", .ord = 0, .diffLevels = kStacksLevels, .bg = "playground"};

/// As shipped, the built-in pack is not split, and its zone page would be empty.
void splitIntoZones(Driver& driver, bool split) {
    driver.app().consts().puzzleZoneNum = split ? 4 : 0;
    driver.app().consts().puzzleNumInZone = split ? 6 : 0;
}

/// The picture activities take turns on a pack, so all but this one stand down.
void playActivity(Driver& driver, std::string_view activity, const std::string& pack, int level) {
    driver.awaitStart();
    const auto& inTurn = consts::standardPuzzleActivities;
    for (int i = 0; i < std::ssize(inTurn); ++i)
        driver.app().character().SetActivityUserEnableState(i + 1, inTurn[i] == activity);
    driver.play(pack, level);
}

/// The page editor changes a page of the child's own story: a new one, of one empty page, as the story maker makes it.
void editNewStory(Driver& driver) {
    App& app = driver.app();
    auto story = std::make_shared<StoryRecord>();
    story->id = app.character().CreateCustomID();
    story->pack_name = "s" + story->id.text + ".json";
    story->bg_image = "woodBG";
    story->pages.push_back({.id = app.character().CreateCustomID(), .bg = "woodBG"});
    const FileType& type = app.consts().fileTypes.story;
    const BgManager& documents = app.bgManager();
    documents.createFolder(File::document(type.dir), BgManager::getFolderName(type, story->id));
    const File folder = File::document(BgManager::getFilePath(type, story->id));
    for (const char* inside : {"sound", "items", "bg"}) documents.createFolder(folder, inside);
    documents.saveStoryLevelsFile(*story);
    app.character().AddCustomLevel(story->id, MyCreationType::Story);
    app.state().currStory = std::move(story);
    driver.gotoScene(consts::StoryPageEditSceneName, {.pageIndex = 1});
}

/// The creations of one of the create packs, which the current pack chooses.
void showCreations(Driver& driver, const char* pack) {
    driver.awaitStart();
    driver.app().packManager().SetCurrentPackName(pack);
    driver.gotoScene(consts::MyCreationsScreenName, {});
}

void showScene(Driver& driver, const std::string& name) {
    if (name == consts::MyCreationsScreenName) return showCreations(driver, consts::PaintPackName);
    if (name == consts::levelEndScreenName) {
        playActivity(driver, consts::PuzzleSceneName, consts::DefaultPackName, kCutLevel);
        return driver.app().navigation().EndLevel();
    }
    if (name == consts::flowPackSelectScreenName) {
        // The page of the path-joining pack's parts needs that pack, which is downloaded by starting a level of it.
        driver.play(consts::FlowPackName, 1);
        return driver.gotoScene(name, {});
    }
    if (name == consts::spotDiffPackSelectScreenName) {
        // The page shows the pack, which is fetched first.
        driver.awaitStart();
        driver.download(consts::SpotDiffPackName);
        driver.app().packManager().SetCurrentPackName(consts::SpotDiffPackName);
        return driver.gotoScene(name, {});
    }
    if (name == consts::StoryCreateSceneName) {
        // A new story, made from the story pack's creations, to which its back button returns.
        driver.awaitStart();
        driver.app().packManager().SetCurrentPackName(consts::StoryCreatePackName);
        return driver.gotoScene(name, {});
    }
    if (name == consts::StoryPageEditSceneName) {
        driver.awaitStart();
        return editNewStory(driver);
    }
    if (name == consts::wordsPackSelectScreenName) {
        // The page shows the zones of the current word pack, which ships with the app.
        driver.awaitStart();
        driver.app().packManager().SetCurrentPackName(consts::SpellWordsPackName);
        return driver.gotoScene(name, {});
    }
    driver.awaitStart();
    splitIntoZones(driver, name == consts::ZoneSelectScreenName);
    driver.app().packManager().SetCurrentPackName(consts::DefaultPackName);
    driver.gotoScene(name, {.section = PackGroup::Puzzle, .starCount = 87, .qCount = 36, .correctCount = 36});
}

}  // namespace

std::vector<Stop> everyStop(Driver& driver) {
    std::vector<Stop> stops;
    for (const std::string& name : driver.app().navigation().sceneNames()) {
        if (name != consts::HostSceneName) stops.push_back({name, [name](Driver& d) { showScene(d, name); }, name});
    }
    for (const char* pack : {consts::StoryCreatePackName, consts::MazeCreatePackName}) {
        stops.push_back({std::string{consts::MyCreationsScreenName} + "-" + pack,
                         [pack](Driver& d) { showCreations(d, pack); }, consts::MyCreationsScreenName});
    }
    for (const ActivityType type : consts::activityType) {
        for (const ActivityEntry& activity : consts::activitiesOf(type)) {
            stops.push_back(
                {activity.id,
                 [&activity](Driver& d) { d.play(activity.id, static_cast<int>(activity.diffLevels.size())); },
                 consts::HostSceneName});
        }
    }
    stops.push_back({kStacks.id,
                     [](Driver& d) {
                         // The host takes it up in place of another of the games.
                         d.play(consts::Games.front().id);
                         auto& host = dynamic_cast<ActivityHost&>(*d.engine().scenes().current());
                         host.takeUp(kStacks, ActivityType::Games, static_cast<int>(std::ssize(kStacksLevels)));
                     },
                     consts::HostSceneName});
    for (const ActivityDescriptor& activity : driver.app().module<StandaloneActivities>().all()) {
        for (const ShowcaseLevel& shown : activity.showcase) {
            stops.push_back(
                {shown.name,
                 [name = activity.sceneName, shown](Driver& d) { playActivity(d, name, shown.pack, shown.level); },
                 activity.sceneName + "Level"});
        }
    }
    return stops;
}

}  // namespace plimble
