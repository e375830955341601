#pragma once

#include "app/packs/PackManager.h"

namespace plimble {

struct DownloadEvent;

/// Fetches packs from the mirror and unpacks them, a part at a time. Owned by the pack manager.
class PackDownloads {
public:
    PackDownloads(App& app, PackManager& packs) : app_(app), packs_(packs) {}

    /// For a pack that is already on its way, only a new listener is taken.
    void start(const std::string& name, PackManager::DownloadListener listener);
    bool isUnderWay(std::string_view name) const { return listeners_.contains(name); }
    /// Starts again what an earlier run left unfinished, or found unreadable.
    void resumeUnfinished();

private:
    std::string nextArchiveName(const std::string& name) const;
    /// Exists while the pack is on its way, for the next start to find if this run is killed before it can save.
    File markerOf(const std::string& name) const;

    void requestNextPart(const std::string& name);
    void onDownloadEvent(const std::string& name, const std::string& archive, const DownloadEvent& event);
    void unpack(const std::string& name, const std::string& archive);
    void onUnpacked(const std::string& name, const std::string& archive);
    void report(const std::string& name, const PackEvent& event);

    App& app_;
    PackManager& packs_;
    /// One for each download under way; it may be null.
    std::map<std::string, PackManager::DownloadListener, std::less<>> listeners_;
};

}  // namespace plimble
