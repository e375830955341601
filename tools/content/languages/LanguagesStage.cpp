/*
 * Checks each language's table against the English one before planning its two copies, and stops
 * at the first that fails.
 */
#include "content/languages/LanguagesStage.h"

#include <nlohmann/json.hpp>

#include "content/core/Plan.h"

namespace plimble::content {

namespace {

using nlohmann::json;

json readTable(const Plan& plan, const fs::path& file) {
    json table;
    try {
        table = json::parse(readFile(file));
    } catch (const json::parse_error& error) {
        throw Error(plan.nameOf(file), error.what());
    }
    // contains is false for anything but an object, so an array or a bare number ends here too;
    // testing it first also keeps the [] from adding the key.
    if (!table.contains("fileVersion") || !table["fileVersion"].is_number_integer()) {
        throw Error(plan.nameOf(file), "needs a whole number as its \"fileVersion\"");
    }
    return table;
}

/// A missing key falls back to English, but a misspelt one would never be shown.
void checkKeys(const Plan& plan, const fs::path& file, const json& english) {
    const json table = readTable(plan, file);
    for (const auto& [key, value] : table.items()) {
        if (!english.contains(key)) throw Error(plan.nameOf(file), "English has no \"" + key + "\"");
    }
}

}  // namespace

void planLanguages(Plan& plan) {
    const fs::path folder = plan.folders().sources / "languages";
    const std::vector<fs::path> files = filesUnder(folder, ".json");
    if (files.empty()) return;

    const json english = readTable(plan, folder / "en.json");
    // English is among these files and passes against itself, so it is copied like the others.
    for (const fs::path& file : files) {
        checkKeys(plan, file, english);
        plan.addCopy(file, "res/languages/" + file.filename().string());
        plan.addCopy(file, "mirror/data/languages/" + file.filename().string());
    }
}

}  // namespace plimble::content
