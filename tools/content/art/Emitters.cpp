#include "content/art/Emitters.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "content/core/Plan.h"

namespace plimble::content {

namespace {

const std::string kFolder = "res/effects/";
/// Where the textures may lie: the music activities give their emitters textures of their own when they load them.
const std::array<std::string, 2> kTextureFolders = {kFolder, "res/musictime/effects/"};

/// Empty if the file is malformed or names no texture.
std::string textureOf(const fs::path& file) {
    if (file.extension() == ".json") {
        const nlohmann::json config = nlohmann::json::parse(readFile(file), nullptr, false);
        return config.is_object() ? config.value("textureFileName", "") : "";
    }
    pugi::xml_document config;
    return config.load_file(file.c_str()) ? config.document_element().child("texture").attribute("name").value() : "";
}

}  // namespace

void planEmitters(Plan& plan) {
    for (const fs::path& file : filesUnder(plan.folders().sources / "effects")) {
        const std::string texture = textureOf(file);
        const auto made = [&](const std::string& folder) { return !texture.empty() && plan.makes(folder + texture); };
        if (!std::ranges::any_of(kTextureFolders, made)) {
            throw Error(plan.nameOf(file), "is malformed, or names no texture of " + kFolder + " or the music room's");
        }
        plan.addCopy(file, kFolder + file.filename().string());
    }
}

}  // namespace plimble::content
