/*
 * Fetches packs and starts their levels by working the app's own pack manager, character and
 * navigation, with no taps. To start a level, the splash is waited out, the level number is
 * checked, the pack is downloaded and made current, and only then are the zone and level set from
 * the pack's data and the scene started. A download moves on only as frames are stepped here,
 * because the virtual clock stands still otherwise.
 */
#include <stdexcept>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Activities.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"

namespace plimble {
namespace {

/// A download is a few steps that each take a frame, however long they take in real time.
constexpr int kDownloadFrames = 600;

// The activity table is asked before the pack list. A daily pack with no entry counts as one
// level, so play then takes only level 1 of it.
int levelsOf(App& app, const std::string& pack) {
    if (const ActivityEntry* activity = consts::getActivityData(pack))
        return static_cast<int>(activity->diffLevels.size());
    const PackEntry* entry = app.packManager().findEntry(pack);
    if (!entry && pack != PackManager::dailyDirName) throw std::invalid_argument("no such pack: " + pack);
    return entry ? entry->levels : 1;
}

}  // namespace

void Driver::download(const std::string& pack) {
    PackManager& packs = app_->packManager();
    if (pack == PackManager::dailyDirName) {
        packs.getDailyGame();
        // Running out of frames raises nothing here; play throws afterwards if the pack cannot be
        // made current.
        for (int frame = 0; frame < kDownloadFrames && !packs.isDailyPackReady(); ++frame) step();
    } else if (const PackEntry* entry = packs.findEntry(pack);
               !entry->isPreloadedPack && entry->status != PackStatus::Available) {
        packs.getRemotePack(pack);
        for (int frame = 0; frame < kDownloadFrames && packs.isDownloading(pack); ++frame) step();
    }
}

void Driver::play(const std::string& pack, int level) {
    awaitStart();
    if (level < 1 || level > levelsOf(*app_, pack)) throw std::invalid_argument("no such level of " + pack);
    download(pack);
    if (!app_->packManager().SetCurrentPackName(pack)) throw std::runtime_error("nothing to play in " + pack);

    const PackData& data = *app_->packManager().GetCurrentPackData();
    Character& child = app_->character();
    child.SetActivity(pack, data.pack_type, app_->state().currentGameType);
    if (data.isStandalone()) {
        if (data.isPuzzle()) child.SetZone({data.zoneOfLevel(level).value_or(0)});
        // A pack of parts counts its levels through all of them: its level 130 is the tenth of the second part.
        for (int part = 1; part <= std::ssize(data.subPackLevels) && !data.isCountedBySize(); ++part) {
            // The zone is set on every pass, so the last one set is the part that holds the level,
            // and by then level counts from that part's start.
            child.SetZone(Zone::subPack(part));
            if (level <= data.subPackLevels[part - 1]) break;
            level -= data.subPackLevels[part - 1];
        }
        child.SetLevel(level);
    } else {
        child.SetActivityLastLevel(level);
    }

    Navigation& navigation = app_->navigation();
    const std::string levelPage = app_->packManager().routeScene(pack);
    // A pack whose route names no existing scene starts from the main screen instead.
    if (!navigation.StartGame(navigation.hasScene(levelPage) ? levelPage : navigation.getMainScreenName())) {
        throw std::runtime_error("no activity plays " + pack);
    }
}

}  // namespace plimble
