#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/packs/DailyData.h"
#include "app/packs/PackData.h"
#include "app/packs/PackEntry.h"
#include "app/packs/PackEvent.h"
#include "engine/storage/File.h"
#include "engine/storage/Outcome.h"

namespace plimble {

class App;
class DailyPicture;
class Owner;
class PackDownloads;
class Scene;

/// Everything that a child can play is a pack. This keeps the catalogue (`packs` of the shared state), the data of
/// the packs that are on the device, and which of them is current. The app owns it.
class PackManager {
public:
    static constexpr const char* packsDirName = "packs";
    /// Also the name under which the picture of the day is a pack.
    static constexpr const char* dailyDirName = "daily";
    /// With a level's number, the asset id of its thumbnail.
    static constexpr const char* introImagePrefix = "intro";
    static constexpr const char* kDataFile = "levels.json";

    using DownloadListener = std::function<void(const PackEvent&)>;

    explicit PackManager(App& app);
    ~PackManager();

    /// After the saved files are loaded: makes the folders, rebuilds the catalogue, resumes unfinished downloads.
    void init();

    /// Null for a name that is not in the catalogue.
    PackEntry* findEntry(std::string_view name) const;

    /// Empty until a pack has been chosen.
    const std::string& GetCurrentPackName() const { return current_; }
    /// Null when no pack is current or its data could not be read. Valid until the pack is removed or fetched again.
    const PackData* GetCurrentPackData() const;
    /// A JSON file of the current pack, for an activity to decode its own levels from; absent when it is unreadable.
    Json readPackFile(std::string_view path = kDataFile) const;

    /// Whether the pack's data is on the device and reads, so that it can be opened.
    bool hasData(std::string_view name);
    /// Whether the pack has its data and this build has the page or the game that opens it.
    bool canOpen(std::string_view name);
    /// Makes a pack current, and tells whether it has data to play.
    bool SetCurrentPackName(std::string_view name);
    /// The child has chosen a pack on `scene`: a second later its selection page opens, or its game starts. Where
    /// neither can, such as for a pack without data (the result is then false), `scene` is built afresh instead.
    bool SetCurrentPack(std::string_view name, Scene& scene);
    /// Makes a pack current and, after the delay, builds its selection page without showing it.
    void PreloadPackScene(std::string_view name, Owner& owner, Callback onDone = {}, Millis delay = 500ms);
    /// The scene in which a pack's level is chosen; empty where the game starts at once.
    std::string routeScene(std::string_view name) const;

    /// The paths end in "/", and start from the base directory.
    std::string GetPackPath(std::string_view name) const;
    BaseFolder GetPackBaseDirectory(std::string_view name) const;
    std::string GetCurrentPackPath() const { return GetPackPath(current_); }
    BaseFolder GetCurrentPackBaseDirectory() const { return GetPackBaseDirectory(current_); }
    /// Both of those in one: `currentPackFolder() / "sound"`.
    File packFolder(std::string_view name) const;
    File currentPackFolder() const { return packFolder(current_); }
    const std::string& GetPacksPath() const { return packsPath_; }
    const std::string& GetDailyPath() const { return dailyPath_; }
    static std::string GetPackImageName(std::string_view name) { return std::string{name} + ".png"; }

    /// Downloads and unpacks a pack. The download outlasts the listener's owner. Asked again meanwhile, it carries
    /// on and tells the new listener.
    void getRemotePack(std::string_view name);
    void getRemotePack(std::string_view name, Owner& owner, DownloadListener onEvent);
    bool isDownloading(std::string_view name) const;
    /// A failure changes nothing.
    Outcome removeRemotePackFromDevice(std::string_view name);
    Outcome removeDirectory(const File& folder) const;
    /// In the documents folder. A failure is shown in an alert.
    bool removeFile(std::string_view folder, std::string_view name) const;

    /// Provides today's picture as the pack `dailyDirName`: at once if it is on the device, or else by asking the
    /// server, once in a run. After a failure `onReady` is never called.
    void getDailyGame();
    void getDailyGame(Owner& owner, std::function<void(const DailyData&)> onReady);
    bool isDailyPackReady() const { return data_.contains(dailyDirName); }

private:
    friend class DailyPicture;
    friend class PackDownloads;

    void makeFolders();
    /// Reads a pack's data afresh into the cache.
    bool loadData(const std::string& name);
    bool openPack(const std::string& name, const std::string& fromScene);

    App& app_;
    std::string packsPath_;
    std::string dailyPath_;
    std::string current_;
    std::map<std::string, PackData, std::less<>> data_;
    std::unique_ptr<PackDownloads> downloads_;
    std::unique_ptr<DailyPicture> daily_;
};

}  // namespace plimble
