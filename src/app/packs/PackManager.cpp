/*
 * Ties the catalogue in the shared state to the pack data cached in `data_`, and decides which
 * folder a pack is read from and which scene opens it. Data is loaded on demand: `hasData` is the
 * gate that fills the cache, and choosing or opening a pack goes through it. A chosen pack passes
 * from `SetCurrentPack` through a delay to `openPack`, which takes the scene from `routeScene` or
 * starts the game directly. Downloads and the picture of the day are delegated to two helpers that
 * work on the same catalogue and cache. `init` must run after the saved state is loaded and before
 * packs are used.
 */
#include "app/packs/PackManager.h"

#include "app/Analytics.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/packs/Catalogue.h"
#include "app/packs/DailyPicture.h"
#include "app/packs/PackDownloads.h"
#include "app/profiles/Character.h"
#include "app/saves/Folders.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Alerts.h"

namespace plimble {
namespace {

using namespace consts;

/// Time for the pack's name to be spoken.
constexpr Millis kChoiceDelay = 1000ms;

// `routeScene` consults this table before the catalogue, so these packs get their page whatever
// their group or number of levels.
constexpr std::pair<std::string_view, const char*> kOwnSelectionPages[] = {
    {PaintPackName, MyCreationsScreenName},           {StoryCreatePackName, MyCreationsScreenName},
    {MazeCreatePackName, MyCreationsScreenName},      {SpotDiffPackName, spotDiffPackSelectScreenName},
    {FlowPackName, flowPackSelectScreenName},         {SortWordsPackName, wordsPackSelectScreenName},
    {FindOddWordPackName, wordsPackSelectScreenName}, {SpellWordsPackName, wordsPackSelectScreenName},
    {WriteWordsPackName, wordsPackSelectScreenName},  {BalloonPopPackName, LevelSelectScreenName},
};

/// A browser that was opened for a pack must not try that pack again, and again.
void rebuildCurrentScene(App& app) {
    const TrackedScene* scene = app.navigation().currentScene();
    if (!scene || scene->params().pack.empty()) return app.engine().scenes().reload();
    SceneParams params = scene->params();
    params.pack.clear();
    app.navigation().gotoScene(scene->name(), std::move(params));
}

}  // namespace

PackManager& App::packManager() { return module<PackManager>(); }

PackManager::PackManager(App& app)
    : app_(app),
      packsPath_(std::string{packsDirName} + "/"),
      dailyPath_(std::string{dailyDirName} + "/"),
      downloads_(std::make_unique<PackDownloads>(app, *this)),
      daily_(std::make_unique<DailyPicture>(app, *this)) {}

// Defined here because `unique_ptr` needs the complete types of both helpers to delete them, and
// the header only declares them.
PackManager::~PackManager() = default;

// The order matters: `makeFolders` may clear the paths that the later steps build on, `loadData`
// needs the entries of the rebuilt catalogue, and resumed downloads look up both.
void PackManager::init() {
    makeFolders();
    for (const std::string& shipped : rebuildCatalogue(app_.state().packs, app_.i10l())) loadData(shipped);
    downloads_->resumeUnfinished();
}

// The result points into the shared state, so callers change a pack's status and counters through
// it, even though this method is const.
PackEntry* PackManager::findEntry(std::string_view name) const {
    Catalogue& packs = app_.state().packs;
    const auto found = packs.find(name);
    // A saved catalogue may name anything, and a pack's name is also its folder's.
    return found != packs.end() && isPlainName(name) ? &found->second : nullptr;
}

const PackData* PackManager::GetCurrentPackData() const {
    const auto found = data_.find(current_);
    return found == data_.end() ? nullptr : &found->second;
}

Json PackManager::readPackFile(std::string_view path) const {
    return staysInside(path) ? readFileContent(app_.engine().storage(), currentPackFolder() / path) : Json{};
}

// The name becomes current even when the result is false; `GetCurrentPackData` then returns null.
bool PackManager::SetCurrentPackName(std::string_view name) {
    current_ = std::string{name};
    return hasData(current_);
}

// Cached data answers without a look at the status. Otherwise only an `Available` pack is read. If
// that fails for a downloaded pack, its status turns to `Updating`, so later calls stop at the
// status check instead of reading the file again.
bool PackManager::hasData(std::string_view name) {
    const std::string pack{name};
    if (data_.contains(pack)) return true;
    const PackEntry* entry = findEntry(pack);
    return entry && entry->status == PackStatus::Available && loadData(pack);
}

bool PackManager::canOpen(std::string_view name) {
    // Must come first, as it also loads the data that `at` relies on below.
    if (!hasData(name)) return false;
    const Navigation& navigation = app_.navigation();
    const std::string route = routeScene(name);
    if (!route.empty()) return navigation.hasScene(route);
    const PackData& data = data_.at(std::string{name});
    // The host scene plays a pack that is not standalone, and a "flex" pack takes whichever activity comes next.
    const auto activity = consts::sceneNameOfPackType(data.pack_type);
    // Only a standalone pack that is not "flex", and whose type maps to an activity, depends on
    // this build having that activity.
    return !data.isStandalone() || data.isFlex() || !activity || navigation.hasActivity(*activity);
}

bool PackManager::SetCurrentPack(std::string_view name, Scene& scene) {
    const bool hasData = SetCurrentPackName(name);
    app_.analytics().logEvent(Events::activityStart, {{"pack", current_}});
    // The name is copied because another pack may become current during the delay; `openPack`
    // makes this one current again.
    scene.after(kChoiceDelay, [this, pack = current_, from = scene.name()] {
        // The scene has locked itself for the departure: only building it anew is sure to free it.
        if (!openPack(pack, from)) rebuildCurrentScene(app_);
    });
    return hasData;
}

void PackManager::PreloadPackScene(std::string_view name, Owner& owner, Callback onDone, Millis delay) {
    const std::string route = SetCurrentPackName(name) ? routeScene(name) : "";
    owner.after(delay, [this, route, onDone = std::move(onDone)] {
        Navigation& navigation = app_.navigation();
        if (navigation.hasScene(route)) navigation.loadScene(route, {.fromScene = navigation.currentSceneName()});
        // Runs even when no page was built, so a caller may wait for it.
        if (onDone) onDone();
    });
}

// The first match wins: the zone page, the table, then the catalogue entry. A Story pack with one
// level still gets the level page; a pack of another group gets it with 2 levels but not with 1,
// where the empty result means that the game starts directly.
std::string PackManager::routeScene(std::string_view name) const {
    if (app_.consts().puzzleZoneNum > 0 && name == DefaultPackName) return ZoneSelectScreenName;
    for (const auto& [pack, page] : kOwnSelectionPages) {
        if (pack == name) return page;
    }
    const PackEntry* entry = findEntry(name);
    return entry && (entry->pack_group == PackGroup::Story || entry->levels > 1) ? LevelSelectScreenName : "";
}

// For a pack "abc" this gives `packsDir` + "abc/" if it ships with the app, and otherwise
// "packs/abc/", or just "abc/" once `makeFolders` has cleared the prefix.
std::string PackManager::GetPackPath(std::string_view name) const {
    if (name == dailyDirName) return dailyPath_;
    const bool shipped = GetPackBaseDirectory(name) == BaseFolder::Resources;
    return (shipped ? packsDir : packsPath_) + std::string{name} + "/";
}

BaseFolder PackManager::GetPackBaseDirectory(std::string_view name) const {
    const PackEntry* entry = findEntry(name);
    return entry && entry->isPreloadedPack ? BaseFolder::Resources : BaseFolder::Documents;
}

File PackManager::packFolder(std::string_view name) const {
    std::string path = GetPackPath(name);
    // The test also covers an empty daily path, on which `pop_back` would be undefined.
    if (path.ends_with('/')) path.pop_back();
    return {GetPackBaseDirectory(name), std::move(path)};
}

void PackManager::getRemotePack(std::string_view name) { downloads_->start(std::string{name}, {}); }

void PackManager::getRemotePack(std::string_view name, Owner& owner, DownloadListener onEvent) {
    // A null listener is passed on as null, not wrapped, so that `start` and `report` can still
    // tell that there is none.
    downloads_->start(std::string{name}, onEvent ? DownloadListener{owner.guard(std::move(onEvent))} : nullptr);
}

bool PackManager::isDownloading(std::string_view name) const { return downloads_->isUnderWay(name); }

Outcome PackManager::removeRemotePackFromDevice(std::string_view name) {
    PackEntry* entry = findEntry(name);
    if (!entry || entry->isPreloadedPack) return Outcome::failure("Not a downloaded pack");
    if (isDownloading(name)) return Outcome::failure("The pack is being downloaded");

    // The files go first: if that fails, the status and the cached data still describe a pack that
    // is on the device.
    const Outcome removed = removeDirectory(packFolder(name));
    if (removed) {
        entry->status = PackStatus::Preview;
        data_.erase(std::string{name});
    }
    return removed;
}

Outcome PackManager::removeDirectory(const File& folder) const {
    const Storage& storage = app_.engine().storage();
    // `remove` deletes single files too, as `removeFile` relies on, so a file has to be turned
    // away here.
    return storage.isFile(folder) ? Outcome::failure("Not a directory") : storage.remove(folder);
}

bool PackManager::removeFile(std::string_view folder, std::string_view name) const {
    const Outcome removed = app_.engine().storage().remove(File::document(std::string{folder}) / name);
    if (!removed) app_.engine().alerts().show({"Remove Failed", "Reason: " + removed.reason});
    return static_cast<bool>(removed);
}

void PackManager::getDailyGame() { daily_->provide({}); }

void PackManager::getDailyGame(Owner& owner, std::function<void(const DailyData&)> onReady) {
    daily_->provide(onReady ? DailyPicture::OnReady{owner.guard(std::move(onReady))} : nullptr);
}

void PackManager::makeFolders() {
    if (!checkDocumentsFolder(app_.engine())) {
        // With empty prefixes, packs and the daily picture lie directly in the base directory, and
        // no folder is made for them.
        packsPath_.clear();
        dailyPath_.clear();
        return;
    }
    for (const char* folder : {dailyDirName, packsDirName}) app_.engine().storage().makeFolder(File::document(folder));
}

bool PackManager::loadData(const std::string& name) {
    PackEntry* entry = findEntry(name);
    if (!entry) return false;
    // The pack's file is read only when `builtPackData` has nothing for this name.
    std::optional<PackData> data = builtPackData(name);
    if (!data)
        data = PackData::read(readFileContent(app_.engine().storage(), packFolder(name) / kDataFile), entry->levels);
    if (!data) {
        // A downloaded pack is fetched again. One that ships with the app cannot be, and is never in a download state.
        if (!entry->isPreloadedPack) entry->status = PackStatus::Updating;
        // Older data must go as well, or `hasData` would keep answering from the cache.
        data_.erase(name);
        return false;
    }
    // Where a pack's files lie is for the catalogue to say, not for a downloaded file.
    data->isPreloadedPack = entry->isPreloadedPack;
    // Replaces the data in place. Pointers to other packs' data stay valid, as a `std::map` does
    // not move its elements.
    data_.insert_or_assign(name, *std::move(data));
    return true;
}

bool PackManager::openPack(const std::string& name, const std::string& fromScene) {
    // Success here guarantees that `GetCurrentPackData` is not null on the next line.
    if (!SetCurrentPackName(name)) return false;
    app_.character().SetActivity(name, GetCurrentPackData()->pack_type, app_.state().currentGameType);
    const std::string route = routeScene(name);
    Navigation& navigation = app_.navigation();
    return route.empty() ? navigation.StartGame(fromScene) : navigation.gotoScene(route, {.fromScene = fromScene});
}

}  // namespace plimble
