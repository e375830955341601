/*
 * Carries a pack's download from request to loaded data as a chain of asynchronous steps: a part's
 * archive is fetched into the packs folder, unpacked into the pack's own folder and deleted, and
 * then the next part is requested or the data is read. The map of listeners doubles as the record
 * of what is under way, so an entry goes in before the first request and leaves only in `report`,
 * with the final event. The catalogue status and a marker file cover the same span, which lets a
 * later run begin an interrupted pack again from its first part.
 */
#include "app/packs/PackDownloads.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/RemotePacks.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/net/Network.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

// Either of these closes the download in `report`: the first through `completed()`, the second
// through `isError`.
constexpr PackEvent kUnpacked{.phase = PackEvent::Phase::Unpacked, .status = kHttpOk};
constexpr PackEvent kUnpackFailed{.phase = PackEvent::Phase::Unpacked, .status = kHttpOk, .isError = true};

PackEvent::Phase phaseOf(const DownloadEvent& event) {
    if (event.phase == DownloadEvent::Phase::Began) return PackEvent::Phase::Began;
    return event.phase == DownloadEvent::Phase::Progress ? PackEvent::Phase::Progress : PackEvent::Phase::Ended;
}

}  // namespace

void PackDownloads::start(const std::string& name, PackManager::DownloadListener listener) {
    PackEntry* entry = packs_.findEntry(name);
    if (!entry || entry->isPreloadedPack) return;
    // The counters must not be reset in mid-download. A null listener leaves the earlier one in
    // place.
    if (isUnderWay(name)) {
        if (listener) listeners_[name] = std::move(listener);
        return;
    }
    // Stored even when null, as the presence of the key is what `isUnderWay` tests and what
    // `report` looks up.
    listeners_[name] = std::move(listener);
    entry->status = PackStatus::Updating;
    entry->sizeOnDisk = 0;
    entry->zipFiles = entry->zipFiles.value_or(1);
    entry->loadedZipFiles = 0;
    app_.engine().storage().write(markerOf(name), "");
    requestNextPart(name);
}

void PackDownloads::resumeUnfinished() {
    for (const RemotePackEntry& pack : consts::remotePacks) {
        // The status covers a saved catalogue and data that `loadData` could not read; the marker
        // covers a run that ended before the status was saved.
        const bool updating = packs_.findEntry(pack.name)->status == PackStatus::Updating;
        if (updating || app_.engine().storage().exists(markerOf(pack.name))) start(pack.name, {});
    }
}

std::string PackDownloads::nextArchiveName(const std::string& name) const {
    const PackEntry& entry = *packs_.findEntry(name);
    const int part = entry.loadedZipFiles.value_or(0) + 1;
    const bool highResolution = entry.hasLib2x.value_or(false) && app_.engine().screen().highResolution();
    return name + (part > 1 ? std::to_string(part) : "") + (highResolution ? "@2x" : "") + ".zip";
}

File PackDownloads::markerOf(const std::string& name) const {
    return File::document(packs_.GetPacksPath() + "." + name + ".wanted");
}

void PackDownloads::requestNextPart(const std::string& name) {
    // The name is captured by value, because the timer and the network callbacks run after this
    // call has returned.
    app_.after(1ms, [this, name] {
        const std::string& chosen = app_.state().remotePacksPath;
        const std::string& mirror = chosen.empty() ? app_.consts().remoteBasePath : chosen;
        const std::string archive = nextArchiveName(name);
        app_.engine().network().download(
            app_, mirror + PackManager::packsDirName + "/" + archive, File::document(packs_.GetPacksPath() + archive),
            [this, name, archive](const DownloadEvent& event) { onDownloadEvent(name, archive, event); });
    });
}

void PackDownloads::onDownloadEvent(const std::string& name, const std::string& archive, const DownloadEvent& event) {
    const bool failed = event.phase == DownloadEvent::Phase::Ended && !event.succeeded();
    if (event.succeeded()) unpack(name, archive);
    report(name, {phaseOf(event), event.bytesTransferred, event.bytesEstimated, event.status, failed});
}

void PackDownloads::unpack(const std::string& name, const std::string& archive) {
    if (app_.consts().isWebBuild) {
        // Deferred because `onDownloadEvent` has yet to report the end of this part. Closing the
        // download here would erase the listener first, and the `at` in `report` would then throw.
        app_.after(0ms, [this, name] { report(name, kUnpackFailed); });
        return;
    }
    const File file = File::document(packs_.GetPacksPath() + archive);
    app_.engine().network().unzip(app_, file, packs_.packFolder(name), [this, name, archive](const Outcome& unpacked) {
        if (unpacked) return onUnpacked(name, archive);
        packs_.removeFile(packs_.GetPacksPath(), archive);  // a refused archive is of no further use
        report(name, kUnpackFailed);
    });
}

void PackDownloads::onUnpacked(const std::string& name, const std::string& archive) {
    packs_.removeFile(packs_.GetPacksPath(), archive);
    PackEntry& entry = *packs_.findEntry(name);
    // Counted before the comparison and before the next name is built. With two parts, the first
    // gives 1 < 2 and requests part 2; the second gives 2 < 2, which is false, so the data is
    // loaded.
    entry.loadedZipFiles = entry.loadedZipFiles.value_or(0) + 1;
    entry.sizeOnDisk = getDirSize(app_.engine().storage(), packs_.packFolder(name));
    if (entry.loadedZipFiles < entry.zipFiles) return requestNextPart(name);
    // A failed `loadData` leaves the entry at `Updating`; `report` then puts it back to `Preview`,
    // so the next start does not resume it.
    report(name, packs_.loadData(name) ? kUnpacked : kUnpackFailed);
}

void PackDownloads::report(const std::string& name, const PackEvent& event) {
    // A copy, and called last, as the listener may well ask for the pack again.
    const PackManager::DownloadListener listener = listeners_.at(name);
    // The successful end of a part is neither case, so the download stays open while it is
    // unpacked. Erasing the entry before the listener runs lets a request made from inside it
    // count as a new download.
    if (event.isError || event.completed()) {
        packs_.findEntry(name)->status = event.isError ? PackStatus::Preview : PackStatus::Available;
        listeners_.erase(name);
        app_.engine().storage().remove(markerOf(name));
    }
    if (listener) listener(event);
}

}  // namespace plimble
