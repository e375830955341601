/*
 * Gives each day of the year a picture from the packs. A day inside a pack's season takes that
 * season's picture; the other days draw in turn from one list in which the year-round packs are
 * interleaved. Each day gets a text record and a job that copies the picture with its twin, which
 * must be made under the paths that pictureOf builds.
 */
#include "content/packs/DailyPictures.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/raster/ImageFile.h"

namespace plimble::content {

namespace {

constexpr const char* kSource = "content/packs";

std::string pictureOf(const Pack& pack, int level) { return fmt::format("{}levels/p{}.jpg", pack.folder(), level); }

/// The pictures of the packs without a season, each pack spread evenly over the year.
std::vector<std::string> yearRoundPictures(const std::vector<Pack>& packs) {
    // A multimap, as levels of two packs can have the same share. Packs of 2 and 4 levels get
    // 0.25, 0.75 and 0.125, 0.375, 0.625, 0.875, so the list takes them in the order second,
    // first, second, second, first, second.
    std::multimap<double, std::string> byShareOfYear;
    for (const Pack& pack : packs) {
        if (!pack.givesDaily || pack.firstDay != 0) continue;
        for (const Level& level : pack.levels) {
            byShareOfYear.emplace((level.number - 0.5) / static_cast<double>(pack.levels.size()),
                                  pictureOf(pack, level.number));
        }
    }
    std::vector<std::string> pictures;
    for (const auto& [share, picture] : byShareOfYear) pictures.push_back(picture);
    return pictures;
}

std::map<int, std::string> seasonalPictures(const std::vector<Pack>& packs) {
    std::map<int, std::string> pictures;
    for (const Pack& pack : packs) {
        if (pack.firstDay == 0) continue;
        // The first day of the season shows level 1. Where two seasons share a day, the later pack
        // wins.
        for (int day = pack.firstDay; day <= pack.lastDay; ++day)
            pictures[day] = pictureOf(pack, day - pack.firstDay + 1);
    }
    return pictures;
}

/// The image is named like the first level of a pack, which is what the picture activities ask for.
void planDay(Plan& plan, int day, const std::string& picture) {
    const std::string folder = fmt::format("mirror/data/daily/day{}/", day);
    const nlohmann::json record{{"image_name", "p1"},        {"image_ext", ".jpg"},   {"width", kPictureWidth},
                                {"height", kPictureHeight},  {"pack_type", "Puzzle"}, {"pack_subtype", "flex"},
                                {"scene_type", "standalone"}};
    plan.addText(kSource, folder + "day.json", record.dump());
    plan.add({.source = kSource,
              .outputs = {folder + "p1.jpg", twinOf(folder + "p1.jpg")},
              .inputs = {picture, twinOf(picture)},
              .make = [](const JobFiles& files) {
                  // Inputs and outputs pair up by position: the plain picture, then its twin.
                  for (std::size_t i = 0; i < files.inputs.size(); ++i)
                      fs::copy_file(files.inputs[i], files.outputs[i]);
              }});
}

}  // namespace

void planDailyPictures(Plan& plan, const std::vector<Pack>& packs) {
    const std::map<int, std::string> seasonal = seasonalPictures(packs);
    const std::vector<std::string> yearRound = yearRoundPictures(packs);
    // With 60 seasonal days, 305 year-round pictures are enough. This keeps `next` below from
    // being read past the end of its list.
    if (seasonal.size() + yearRound.size() < kDailyPictures)
        throw Error(kSource, "too few packs are marked @daily to fill a year");

    auto next = yearRound.begin();
    for (int day = 1; day <= kDailyPictures; ++day)
        planDay(plan, day, seasonal.contains(day) ? seasonal.at(day) : *next++);
}

}  // namespace plimble::content
