/*
 * Reads each pack file and plans its pictures, pieces, players and levels.json and, for a
 * downloadable pack, its spoken names and archives. The pictures of the day follow once all packs
 * are planned. A levels.json comes about in two steps: dataOf fills in what the pack tells at
 * once, and later writeData merges in the records that the jobs for the pieces have written.
 */
#include "content/packs/PacksStage.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/packs/Archive.h"
#include "content/packs/DailyPictures.h"
#include "content/packs/Stock.h"
#include "content/sound/Speech.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr int kPackVersion = 2;

/// The app has two runs of scenery for each zone.
constexpr int kSceneryRuns = 2;

json levelEntry(const Level& level) {
    // Without a zone of its own, a level would keep that of the level before it.
    if (level.kind == LevelKind::Cut) return {{"zone", 0}};
    // Odd levels get run 2 and even ones run 1: level 3 gives 3 % 2 + 1 = 2.
    return {{"zone", level.scene.zone}, {"bg", level.number % kSceneryRuns + 1}, {"isNight", level.isNight}};
}

/// All of levels.json but the pieces, whose sizes and places are known only once they are drawn.
json dataOf(const Pack& pack) {
    json data{{"version", kPackVersion},    {"pack_name", pack.name},      {"pack_type", "Puzzle"},
              {"pack_subtype", "flex"},     {"scene_type", "standalone"},  {"isPreloadedPack", pack.isBuiltIn},
              {"level_prefix", "p"},        {"level_thumb_postfix", "t"},  {"width", kPictureWidth},
              {"height", kPictureHeight},   {"thumbWidth", kThumbWidth},   {"thumbHeight", kThumbHeight},
              {"playerWidth", kPlayerSize}, {"playerHeight", kPlayerSize}, {"assets", json::array()}};
    for (const Level& level : pack.levels) data["levels"].push_back(levelEntry(level));
    for (const Player& player : pack.players) {
        // Outside the built-in pack the sound is the id, as planSpokenNames names the file after
        // it, such as sound/character1.mp3.
        data["players"].push_back(
            {{"id", player.id}, {"move", player.move}, {"sound", pack.isBuiltIn ? player.sound : player.id}});
    }
    return data;
}

/// The inputs are the records of the levels in pieces, in the levels' order.
void writeData(json data, const JobFiles& files) {
    auto input = files.inputs.begin();
    for (json& level : data["levels"]) {
        // Zone 0 marks a cut level, which has no record. Pack::read lets no level in pieces have
        // zone 0, so the inputs stay in step with the levels.
        if (level["zone"] == 0) continue;
        const json record = json::parse(readFile(*input++));
        level.update(record["level"]);
        for (const json& row : record["assets"]) data["assets"].push_back(row);
    }
    writeFile(files.outputs[0], data.dump());
}

void planLevels(Plan& plan, const Pack& pack, const PictureJobs& jobs) {
    std::vector<std::string> records;
    for (const Level& level : pack.levels) {
        plan.add(jobs.picture(level));
        if (level.kind == LevelKind::Cut) continue;
        // The records lie under packs/ for the built-in pack too, apart from its folder in res/.
        records.push_back(fmt::format("packs/{}/level{}.json", pack.name, level.number));
        plan.add(jobs.pieces(level, records.back()));
    }
    const json data = dataOf(pack);
    // The data goes into the key as well, so a changed zone or player changes the key even if no
    // input differs.
    plan.add({.source = pack.source,
              .key = plan.code("packs").add(data.dump()),
              .outputs = {pack.folder() + "levels.json"},
              .inputs = records,
              .make = [data](const JobFiles& files) { writeData(data, files); }});
}

void planSpokenNames(Plan& plan, const Pack& pack) {
    Job job{.source = pack.source, .key = plan.code("sound")};
    std::vector<std::string> names;
    for (const Player& player : pack.players) {
        names.push_back(player.sound);
        job.key.add(player.sound);
        job.outputs.push_back(pack.folder() + "sound/" + player.id + ".mp3");
    }
    // The job keeps its own copy of the names, in the same order as its outputs.
    job.make = [names](const JobFiles& files) {
        const std::vector<std::string> sounds = speakToMp3(names);
        for (std::size_t i = 0; i < sounds.size(); ++i) writeFile(files.outputs[i], sounds[i]);
    };
    plan.add(std::move(job));
}

}  // namespace

void planPacks(Plan& plan) {
    Stock stock(plan);
    const auto rasteriser = Rasteriser::of(plan);
    const Key code = plan.code("packs/pictures");

    std::vector<Pack> packs;
    for (const fs::path& file : filesUnder(plan.folders().sources / "packs", ".txt")) {
        // The reference holds only until the next emplace_back, which may move the packs.
        const Pack& pack = packs.emplace_back(Pack::read(plan, file, stock));
        const PictureJobs jobs(rasteriser, code, pack.folder(), pack.hasTwins);
        planLevels(plan, pack, jobs);
        for (const Player& player : pack.players) plan.add(jobs.player(player.source, player.id, player.figure));
        if (pack.isBuiltIn) continue;
        planSpokenNames(plan, pack);
        // Comes last, since the archives take in only the outputs planned so far.
        planPackArchives(plan, pack.source, pack.folder(), pack.name, pack.hasTwins);
    }
    // Draws on the pictures of all packs, hence after the loop. Without a marked pack it would
    // throw for want of pictures.
    if (std::ranges::any_of(packs, &Pack::givesDaily)) planDailyPictures(plan, packs);
}

}  // namespace plimble::content
