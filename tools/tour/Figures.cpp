/*
 * Adds up the toddler's figures, per visit and per run, and keeps them in a JSON file. Each visit
 * is counted twice over, in the totals and under its stop, and a failed one is also listed in
 * full, so these three must change together. The visit under way stays apart from the counts until
 * it is closed as a failure.
 */
#include "tour/Figures.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/json/Fields.h"

namespace plimble {

StopFigures& StopFigures::operator+=(const StopFigures& other) {
    visits += other.visits;
    failures += other.failures;
    events += other.events;
    typed += other.typed;
    keyboard += other.keyboard;
    photos += other.photos;
    strokes += other.strokes;
    return *this;
}

void Figures::add(const std::string& stop, const Tally& tally, const std::optional<VisitFailure>& failure) {
    // Indexing the map creates a stop with zero figures at its first visit, so no stop needs to be
    // registered beforehand.
    stops[stop] += {.visits = 1,
                    .failures = failure.has_value(),
                    .events = tally.events,
                    .typed = tally.typed,
                    .keyboard = tally.keyboard,
                    .photos = tally.photos,
                    .strokes = tally.strokes};
    ++visits;
    events += tally.events;
    if (!failure) return;
    ++failures;
    failed.push_back(*failure);
}

void Figures::add(const Figures& other) {
    events += other.events;
    visits += other.visits;
    failures += other.failures;
    seeds.insert(seeds.end(), other.seeds.begin(), other.seeds.end());
    failed.insert(failed.end(), other.failed.begin(), other.failed.end());
    for (const auto& [name, theirs] : other.stops) stops[name] += theirs;
}

void Figures::endVisiting() {
    if (!visiting) return;
    // The failure is moved out and visiting emptied before it is counted, so a second call adds
    // nothing. The empty tally means that the visit adds one visit and one failure but no events.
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
        // The inner scope closes the stream before the rename, so the final name is given to a
        // file whose buffer has been written out. A reader of path sees the old figures until
        // then.
        std::ofstream file(partial);
        file << encode(*this).text() << '\n';
        if (!file) throw std::runtime_error("cannot write " + partial);
    }
    std::filesystem::rename(partial, path);
}

}  // namespace plimble
