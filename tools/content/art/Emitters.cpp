#include "content/art/Emitters.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "content/core/Plan.h"

namespace plimble::content {

namespace {

const std::string kFolder = "res/effects/";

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
        if (!plan.makes(kFolder + textureOf(file))) {
            throw Error(plan.nameOf(file), "is malformed, or names no texture of " + kFolder);
        }
        plan.addCopy(file, kFolder + file.filename().string());
    }
}

}  // namespace plimble::content
