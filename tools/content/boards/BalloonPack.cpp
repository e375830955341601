#include "content/boards/BalloonPack.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/packs/Archive.h"
#include "content/raster/ImageFile.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kName = "balloonPop";
constexpr const char* kFolder = "packs/balloonPop/";
constexpr int kPackVersion = 2;
constexpr int kMostColorsInSeq = 20;

int setting(const ArtFile& art, const char* name, int least, int most) {
    const pugi::xml_attribute attribute = art.root().attribute(name);
    const int value = attribute.as_int(-1);
    if (attribute.empty() || value < least || value > most) {
        throw Error(art.sourceOf(art.root()),
                    fmt::format("{} must be a whole number from {} to {}", name, least, most));
    }
    return value;
}

}  // namespace

void planBalloonPack(Plan& plan) {
    const fs::path file = plan.folders().sources / "boards" / (std::string(kName) + ".xml");
    Kit kit(plan);
    const ArtFile art(kit, file);
    const auto rasteriser = Rasteriser::of(plan);

    json assets = json::array();
    for (const pugi::xml_node image : art.root().children("image")) {
        const std::string id = image.attribute("id").value();
        const Drawing drawing =
            art.drawingOf(image, image.attribute("width").as_int(), image.attribute("height").as_int());
        const std::string path = "images/" + id + ".png";
        assets.push_back({id, path, drawing.width, drawing.height, 1, drawing.width, drawing.height});
        plan.add(
            imageJob(rasteriser,
                     {.source = art.sourceOf(image), .path = kFolder + path, .frames = {drawing}, .hasTwin = false}));
    }

    const json data{{"version", kPackVersion},
                    {"pack_name", kName},
                    {"pack_type", kName},
                    {"scene_type", "standalone"},
                    {"isPreloadedPack", false},
                    {"numColorsInSeq", setting(art, "numColorsInSeq", 1, kMostColorsInSeq)},
                    {"freezes", setting(art, "freezes", 0, 99)},
                    {"zaps", setting(art, "zaps", 0, 99)},
                    {"assets", assets}};
    plan.addText(plan.nameOf(file), std::string(kFolder) + "levels.json", data.dump());
    planPackArchives(plan, plan.nameOf(file), kFolder, std::string("mirror/data/packs/") + kName, false);
}

}  // namespace plimble::content
