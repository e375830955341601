/*
 * Gets the picture of the day in steps: `provide` works out the day and offers a picture that is
 * already stored, or else starts the chain of description, image and `accept`. Both ways end in
 * `offer`, which registers the pack and then tells whoever waits. The replies arrive later through
 * callbacks that hold `this`, so the object must outlive its requests.
 */
#include "app/packs/DailyPicture.h"

#include <utility>

#include <fmt/core.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/json/Fields.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/motion/Clock.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

// Far above a picture of the day or its description, and far below what would fill a disk.
constexpr std::int64_t kMostDescriptionBytes = 64 << 10;
constexpr std::int64_t kMostPictureBytes = 16 << 20;

/// The two names come from the server and together name a file.
bool namesAPlainFile(const DailyData& record) {
    // The joined name is checked too, as it is what reaches the disk. "cat" with ".png" can pass,
    // "cat" with "png" cannot.
    return isPlainName(record.image_name) && record.image_ext.starts_with('.') &&
           isPlainName(record.image_name + record.image_ext);
}

PackData packOf(const DailyData& record) {
    return {.pack_name = PackManager::dailyDirName,
            .pack_display_name = record.pack_display_name,
            .pack_type = record.pack_type,
            .pack_subtype = record.pack_subtype,
            .scene_type = record.scene_type,
            .assets = record.assets,
            .width = record.width,
            .height = record.height};
}

}  // namespace

void DailyPicture::provide(OnReady onReady) {
    const int day = getDayIndex(app_.engine().clock().localTime(), app_.state().availableDailyNum);
    const bool wanted = onReady != nullptr;
    // A call without a callback can start the fetch ahead of time, and leaves an earlier caller's
    // callback in place.
    if (wanted) onReady_ = std::move(onReady);

    if (isOnDevice(day)) {
        if (wanted) offer(*app_.state().dailyData);
    } else if (!std::exchange(wasDailyRequested_, true)) {
        // The flag is set by the first request and not cleared in this class, so later calls
        // replace the callback and wait for the chain that is under way.
        requestDescription(day);
    }
}

// The saved record counts only for the same day and while its file still exists, since the file
// can vanish without the record.
bool DailyPicture::isOnDevice(int day) const {
    const std::optional<DailyData>& saved = app_.state().dailyData;
    return saved && saved->day == day && isPlainName(saved->image_full_name) &&
           app_.engine().storage().isFile(File::document(packs_.GetDailyPath() + saved->image_full_name));
}

std::string DailyPicture::folderUrl(int day) const {
    return fmt::format("{}{}/day{}/", app_.state().remoteDailyPath, PackManager::dailyDirName, day);
}

void DailyPicture::requestDescription(int day) {
    const Request request{.url = folderUrl(day) + "day.json", .mostBytes = kMostDescriptionBytes};
    app_.engine().network().request(app_, request, [this, day](const Response& response) {
        if (!response.ok())
            return fmt::print(stderr, "Daily description request failed: {} {}\n", response.status, response.error);
        auto record = decoded<DailyData>(Json::parse(response.body));
        // The day that was asked for overrides the one in the reply, because `isOnDevice` later
        // compares the saved day with it.
        record.day = day;
        if (namesAPlainFile(record)) requestImage(std::move(record), app_.engine().screen().highResolution());
    });
}

void DailyPicture::requestImage(DailyData record, bool highResolution) {
    const std::string name = record.image_name + (highResolution ? "@2x" : "") + record.image_ext;
    const std::string url = folderUrl(record.day) + name;
    const File target = File::document(packs_.GetDailyPath() + name);
    auto onEvent = [this, record = std::move(record), name, target, highResolution](const DownloadEvent& event) {
        if (event.phase != DownloadEvent::Phase::Ended) return;
        // A captive portal's page, say, is a 200 reply too.
        const bool isPicture = event.succeeded() && Bitmap::load(app_.engine().storage().absolutePath(target));
        if (isPicture) return accept(record, name);
        // A reply that is not a picture would otherwise stay in the folder under the picture's
        // name.
        if (event.succeeded()) app_.engine().storage().remove(target);
        fmt::print(stderr, "Daily Image Download failed: {} {} {}\n", name, event.status, event.error);
        if (highResolution) requestImage(record, false);
    };
    app_.engine().network().download(app_, Request{.url = url, .mostBytes = kMostPictureBytes}, target,
                                     std::move(onEvent));
}

void DailyPicture::accept(DailyData record, const std::string& fileName) {
    record.pack_display_name = fmt::format("day{}", record.day);
    record.num_levels = 1;
    record.image_full_name = fileName;
    // The size is that of the description, not of the file, so the "@2x" picture takes up the same
    // room as the plain one.
    record.assets = {AssetRecord::picture(record.image_name, fileName, {record.width, record.height})};
    offer(app_.state().dailyData.emplace(std::move(record)));
}

void DailyPicture::offer(const DailyData& record) {
    // The pack is registered before the callback runs, so the callback can already use it. The
    // callback is taken out of `onReady_` first: it runs once, and may call `provide` again.
    packs_.data_.insert_or_assign(PackManager::dailyDirName, packOf(record));
    if (const OnReady onReady = std::exchange(onReady_, nullptr)) onReady(record);
}

}  // namespace plimble
