/*
 * Turns one text file into a Pack, line by line. Lines that start with a known @ word set a flag,
 * add a player or add a level in pieces; any other line is itself the description of a cut level.
 * Reader writes straight into the pack and asks the Stock for figures and scenes as it goes, so
 * the order of the lines gives levels and players their numbers.
 */
#include "content/packs/Pack.h"

#include <fmt/format.h>

#include "content/packs/SplitAt.h"
#include "content/packs/Stock.h"
#include "content/sound/Statement.h"

namespace plimble::content {

namespace {

constexpr double kSceneProminence = 360;
constexpr double kPortraitProminence = 470;

std::string joined(std::span<const std::string> words) { return fmt::to_string(fmt::join(words, " ")); }

/// Reads the lines of a pack's file, one after another.
struct Reader {
    Pack& pack;
    Stock& stock;
    // Holds for the levels read from here on, so @portraits affects only the lines below it.
    double prominence = kSceneProminence;

    void read(const Statement& line) {
        if (line.keyword == "@built-in") {
            pack.isBuiltIn = true;
        } else if (line.keyword == "@twins") {
            pack.hasTwins = true;
        } else if (line.keyword == "@portraits") {
            prominence = kPortraitProminence;
        } else if (line.keyword == "@daily") {
            readDaily(line);
        } else if (line.keyword == "@player") {
            readPlayer(line);
        } else if (line.keyword == "@parts") {
            readLevel(LevelKind::Parts, joined(line.words));
        } else if (line.keyword == "@named") {
            readLevel(LevelKind::NamedParts, joined(line.words));
        } else {
            // The keyword is the scene's first word here, so it is put back in front.
            readLevel(LevelKind::Cut, line.keyword + " " + joined(line.words));
        }
    }

    void readDaily(const Statement& line) {
        pack.givesDaily = true;
        // firstDay stays 0, which marks a pack without a season.
        if (line.words.empty()) return;
        pack.firstDay = static_cast<int>(parseNumber(line.word(0, "first day"), 1, kDailyPictures));
        // The lower bound is the first day, so a season cannot run over the turn of the year.
        pack.lastDay = static_cast<int>(parseNumber(line.word(1, "last day"), pack.firstDay, kDailyPictures));
    }

    void readPlayer(const Statement& line) {
        const std::string id = fmt::format("character{}", pack.players.size() + 1);
        pack.players.push_back({.source = pack.source + ", " + id,
                                .id = id,
                                .move = line.word(1, "move"),
                                .sound = joined(line.wordsFrom(2)),
                                .figure = stock.figure(line.word(0, "figure"))});
        if (pack.players.back().sound.empty()) throw std::runtime_error("the player has no name");
    }

    void readLevel(LevelKind kind, const std::string& description) {
        Scene scene = stock.scene(description);
        scene.prominence = prominence;
        // Stock::scene gives zone 0 to a setting that names none.
        if (kind != LevelKind::Cut && (!pack.isBuiltIn || scene.zone == 0)) {
            throw std::runtime_error("a level in pieces needs the built-in pack and a setting with a zone");
        }
        // Only the part before the colon counts: "meadow night: owl" is a night, "meadow: owl
        // night" is not.
        const bool isNight = splitAt(description, ':').first.ends_with(" night");
        const int number = static_cast<int>(pack.levels.size()) + 1;
        pack.levels.push_back(
            {fmt::format("{}, level {}", pack.source, number), number, kind, isNight, std::move(scene)});
    }
};

}  // namespace

Pack Pack::read(const Plan& plan, const fs::path& file, Stock& stock) {
    Pack pack{.name = file.stem().string(), .source = plan.nameOf(file)};
    Reader reader{pack, stock};
    readStatements({pack.source, readFile(file)}, [&](const Statement& line) { reader.read(line); });
    return pack;
}

}  // namespace plimble::content
