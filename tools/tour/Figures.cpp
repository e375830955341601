#include "tour/Figures.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/json/Fields.h"

namespace plimble {

void Figures::add(const std::string& stop, const Tally& tally, const std::optional<VisitFailure>& failure) {
    StopFigures& figures = stops[stop];
    ++figures.visits;
    figures.events += tally.events;
    figures.typed += tally.typed;
    figures.keyboard += tally.keyboard;
    figures.photos += tally.photos;
    figures.strokes += tally.strokes;
    ++visits;
    events += tally.events;
    if (!failure) return;
    ++figures.failures;
    ++failures;
    failed.push_back(*failure);
}

void Figures::add(const Figures& other) {
    if (other.visiting) throw std::invalid_argument("a run that is still going, or that has died, cannot be added up");
    events += other.events;
    visits += other.visits;
    failures += other.failures;
    seeds.insert(seeds.end(), other.seeds.begin(), other.seeds.end());
    failed.insert(failed.end(), other.failed.begin(), other.failed.end());
    for (const auto& [name, theirs] : other.stops) {
        StopFigures& ours = stops[name];
        ours.visits += theirs.visits;
        ours.failures += theirs.failures;
        ours.events += theirs.events;
        ours.typed += theirs.typed;
        ours.keyboard += theirs.keyboard;
        ours.photos += theirs.photos;
        ours.strokes += theirs.strokes;
    }
}

void Figures::endVisiting() {
    if (!visiting) return;
    const VisitFailure failure = *std::exchange(visiting, std::nullopt);
    add(failure.stop, {}, failure);
}

Figures Figures::read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << file.rdbuf();
    const Json json = Json::parse(text.str());
    if (!json.isObject()) throw std::runtime_error(path + " holds no figures");
    return decoded<Figures>(json);
}

void Figures::write(const std::string& path) const {
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial);
        file << encode(*this).text() << '\n';
        if (!file) throw std::runtime_error("cannot write " + partial);
    }
    std::filesystem::rename(partial, path);
}

}  // namespace plimble
