/*
 * Plans the recycling pack from its drawn pictures and a text of spoken instructions.
 * planSortWastePack has the pictures planned first, because the item list, the names to speak and
 * the number of pictures per category all come from them. It then checks every category, adds one
 * speech job for the names and one for the instructions, writes the two JSON files and plans the
 * archives last. An error in the sources is thrown as an exception and ends the planning.
 */
#include "content/words/SortWastePack.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boards/PackArt.h"
#include "content/packs/Archive.h"
#include "content/sound/Speech.h"
#include "content/sound/Statement.h"
#include "formats/WordSounds.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kName = "SortWaste";
// Ends in a slash because file names are appended to it as they are.
constexpr const char* kFolder = "packs/SortWaste/";
constexpr int kPackVersion = 2;
constexpr const char* kInstruction = "Learnhowtorecycle";
/// Enough pictures of each category to fill its bin.
constexpr std::size_t kLeastItems = wordSounds::kMostInBin;

/// The game's waste categories, each with the picture that its bin shows.
using Category = wordSounds::WasteBin;
constexpr const auto& kCategories = wordSounds::wasteBins;

/// A line of what the pack says: the name of its file and the words.
struct Spoken {
    std::string file;
    std::string text;
};

// Makes one job that speaks all the lines. Its key grows with each text, so changed words give
// another key.
Job speechJob(const Plan& plan, const std::string& source, const std::vector<Spoken>& lines) {
    Job job{.source = source, .key = plan.code("sound")};
    std::vector<std::string> texts;
    // Outputs and texts are filled in the same order, which is what lets the job write sound i to
    // output i.
    for (const Spoken& line : lines) {
        job.key.add(line.text);
        job.outputs.push_back(kFolder + line.file);
        texts.push_back(line.text);
    }
    // The texts are captured by value, since the job is run after this function has returned and
    // `lines` may be gone by then.
    job.make = [texts](const JobFiles& files) {
        const std::vector<std::string> sounds = speakToMp3(texts);
        for (std::size_t i = 0; i < sounds.size(); ++i) writeFile(files.outputs[i], sounds[i]);
    };
    return job;
}

/// The instruction and each category's name, spoken.
std::vector<Spoken> readInstructions(const Plan& plan, const fs::path& file) {
    std::map<std::string, std::string> said;
    readStatements({plan.nameOf(file), readFile(file)}, [&](const Statement& line) {
        if (!line.keyword.ends_with(':') || line.words.empty()) throw std::runtime_error("a line is a name and words");
        // The colon is cut off the name and the words are joined again with single spaces. A name
        // that comes twice keeps its last words.
        said[line.keyword.substr(0, line.keyword.size() - 1)] = fmt::to_string(fmt::join(line.words, " "));
    });
    std::vector<Spoken> lines;
    // Lines are taken in a fixed order, the instruction and then the categories, whatever their
    // order in the text.
    const auto add = [&](const std::string& name) {
        const auto found = said.find(name);
        if (found == said.end()) throw Error(plan.nameOf(file), fmt::format("\"{}\" is not said", name));
        lines.push_back({fmt::format("sound/instructions/{}.mp3", name), found->second});
    };
    add(kInstruction);
    for (const Category& category : kCategories) add(category.name);
    // Each wanted name has been found by now, so a surplus can only be a name that is not wanted.
    if (said.size() != lines.size()) throw Error(plan.nameOf(file), "it says more than the instruction and categories");
    return lines;
}

}  // namespace

void planSortWastePack(Plan& plan) {
    const fs::path folder = plan.folders().sources / "words";
    const fs::path art = folder / (std::string(kName) + ".xml");
    const std::string source = plan.nameOf(art);
    const std::vector<PackImage> images = planPackArt(plan, Rasteriser::of(plan), art, kFolder, false);

    json items = json::array();
    std::vector<Spoken> names;
    std::map<std::string, std::size_t> counts;
    for (const PackImage& image : images) {
        // The first folder of the path is the category: "paper/box.png" gives "paper". Without a
        // slash substr returns the whole path, so the slash is tested separately below.
        const std::string sort = image.path.substr(0, image.path.find('/'));
        const auto category = std::ranges::find_if(kCategories, [&](const Category& c) { return c.name == sort; });
        if (category == kCategories.end() || image.path.find('/') == std::string::npos) {
            throw Error(image.source, "a picture lies in the folder of one of the six categories");
        }
        // The sample is the picture on the bin, not something to sort: it gets no item and no
        // spoken name, needs no label and does not count towards the least number.
        if (image.id == category->sample) continue;
        const auto label = image.attributes.find("label");
        if (label == image.attributes.end() || label->second.empty())
            throw Error(image.source, "the picture has no label");
        // The item names its files by id alone, without the category's folder. The audio name must
        // match the clip planned under sound/words/ below.
        items.push_back({{"sort", sort},
                         {"file", image.id + ".png"},
                         {"width", image.width},
                         {"height", image.height},
                         {"audio", image.id + ".mp3"},
                         {"name", label->second}});
        // Said in a sentence and kept alone, as the word pictures' words are, a name is heard more clearly.
        names.push_back({fmt::format("sound/words/{}.mp3", image.id), fmt::format("Look at the [{}].", label->second)});
        ++counts[sort];
    }
    // Goes through the categories rather than the pictures, so that one without any picture is
    // noticed too. The sample must lie in its own category's folder, as the full path is compared.
    for (const Category& category : kCategories) {
        const bool hasSample = std::ranges::any_of(images, [&](const PackImage& image) {
            return image.path == fmt::format("{}/{}.png", category.name, category.sample);
        });
        if (!hasSample) throw Error(source, fmt::format("{} has no sample {}", category.name, category.sample));
        // Indexing the map gives 0 for a category that has no items yet, which is also what the
        // message then reports.
        if (counts[category.name] < kLeastItems) {
            throw Error(source, fmt::format("{} has {} pictures of {} at least", category.name, counts[category.name],
                                            kLeastItems));
        }
    }

    // The names and the instructions have separate keys, so new words in one leave the key of the
    // other as it was.
    plan.add(speechJob(plan, source, names));
    plan.add(speechJob(plan, plan.nameOf(folder / (std::string(kName) + ".txt")),
                       readInstructions(plan, folder / (std::string(kName) + ".txt"))));
    plan.addText(source, std::string(kFolder) + "data/items.json", items.dump());
    // The single level is an empty object; what there is to sort stands in items.json.
    const json data{{"version", kPackVersion},    {"pack_name", kName},       {"pack_type", "SortWords"},
                    {"scene_type", "standalone"}, {"isPreloadedPack", false}, {"levels", json::array({json::object()})},
                    {"assets", json::array()}};
    plan.addText(source, std::string(kFolder) + "levels.json", data.dump());
    planPackArchives(plan, source, kFolder, std::string("mirror/data/packs/") + kName, false);
}

}  // namespace plimble::content
