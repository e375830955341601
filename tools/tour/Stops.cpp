#include "tour/Stops.h"

#include "app/Navigation.h"
#include "app/consts/Activities.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"

namespace plimble {
namespace {

// Levels of the built-in pack.
constexpr int kPartsLevel = 1;
constexpr int kCutLevel = 2;
constexpr int kNamedPartsLevel = 3;

/// As shipped, the built-in pack is not split, and its zone page would be empty.
void splitIntoZones(Driver& driver, bool split) {
    driver.app().consts().puzzleZoneNum = split ? 4 : 0;
    driver.app().consts().puzzleNumInZone = split ? 6 : 0;
}

void playPicture(Driver& driver, std::string_view activity, int level) {
    driver.awaitStart();
    const auto& inTurn = consts::standardPuzzleActivities;
    for (int i = 0; i < std::ssize(inTurn); ++i)
        driver.app().character().SetActivityUserEnableState(i + 1, inTurn[i] == activity);
    driver.play(consts::DefaultPackName, level);
}

void showScene(Driver& driver, const std::string& name) {
    if (name == consts::levelEndScreenName) {
        playPicture(driver, consts::PuzzleSceneName, kCutLevel);
        return driver.app().navigation().EndLevel();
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
        if (name != consts::HostSceneName) stops.push_back({name, [name](Driver& d) { showScene(d, name); }});
    }
    for (const ActivityType type : consts::activityType) {
        for (const ActivityEntry& activity : consts::activitiesOf(type)) {
            stops.push_back({activity.id, [&activity](Driver& d) {
                                 d.play(activity.id, static_cast<int>(activity.diffLevels.size()));
                             }});
        }
    }
    for (const char* activity : consts::standardPuzzleActivities) {
        stops.push_back({activity, [activity](Driver& d) { playPicture(d, activity, kCutLevel); }});
    }
    stops.push_back({"activityPuzzleParts", [](Driver& d) { playPicture(d, consts::PuzzleSceneName, kPartsLevel); }});
    stops.push_back(
        {"activityPuzzleNamedParts", [](Driver& d) { playPicture(d, consts::PuzzleSceneName, kNamedPartsLevel); }});
    return stops;
}

}  // namespace plimble
