#pragma once

#include "app/packs/PackManager.h"

namespace plimble {

/// Fetches the picture of the day, and makes a pack of it. Owned by the pack manager.
class DailyPicture {
public:
    using OnReady = std::function<void(const DailyData&)>;

    DailyPicture(App& app, PackManager& packs) : app_(app), packs_(packs) {}

    void provide(OnReady onReady);

private:
    bool isOnDevice(int day) const;
    std::string folderUrl(int day) const;
    void requestDescription(int day);
    void requestImage(DailyData record, bool highResolution);
    void accept(DailyData record, const std::string& fileName);
    void offer(const DailyData& record);

    App& app_;
    PackManager& packs_;
    bool wasDailyRequested_ = false;
    OnReady onReady_;  ///< Of whoever asked last: the screen that asked first may be gone when the picture arrives.
};

}  // namespace plimble
