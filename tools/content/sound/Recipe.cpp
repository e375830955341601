/*
 * Builds recipes from the statements of a source, in their order. A folder prefixes the names of
 * the effects after it, an effect opens a new recipe, and each layer joins the newest one. Within
 * a layer, words with an equals sign are settings, checked against a table of ranges, and the
 * remaining words are read as its kind demands.
 */
#include "content/sound/Recipe.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

#include "content/sound/Pitch.h"

namespace plimble::content {
namespace {

// Also decides which keywords start a layer: `parseRecipes` looks here before it calls
// `parseLayer`, so the `at` there finds its kind.
const std::map<std::string, EffectLayer::Kind> kKinds = {{"tone", EffectLayer::Kind::Tone},
                                                         {"noise", EffectLayer::Kind::Noise},
                                                         {"notes", EffectLayer::Kind::Notes},
                                                         {"say", EffectLayer::Kind::Say}};

// Points to a member of any layer, so one line of the table is enough to add a setting. The field
// must be a `double`, which is why even `repeat` is one.
struct Setting {
    double EffectLayer::*field;
    double least;
    double most;
};

// Some lower bounds must stay above zero because the mixer divides by the value: `length`,
// `attack` and `focus`. The lower bound of `cut` is also its default, at which nothing is cut.
const std::map<std::string, Setting> kSettings = {
    {"at", {&EffectLayer::at, 0, 10}},
    {"length", {&EffectLayer::length, 0.005, 10}},
    {"gain", {&EffectLayer::gain, -60, 0}},
    {"repeat", {&EffectLayer::repeat, 1, 100}},
    {"every", {&EffectLayer::every, 0, 10}},
    {"rise", {&EffectLayer::rise, 0.5, 2}},
    {"attack", {&EffectLayer::attack, 0.001, 10}},
    {"decay", {&EffectLayer::decay, 0.1, 10}},
    {"bright", {&EffectLayer::bright, 0, 0.9}},
    {"wobble", {&EffectLayer::wobble, 0, 0.5}},
    {"wobbles", {&EffectLayer::wobbles, 0, 100}},
    {"focus", {&EffectLayer::focus, 0.5, 20}},
    {"rate", {&EffectLayer::rate, kSlowestRate, kFastestRate}},
    {"speed", {&EffectLayer::speed, 0.5, 2}},
    {"tune", {&EffectLayer::tune, -100, 100}},
    {"cut", {&EffectLayer::cut, -60, -6}},
};

std::vector<double> parsePitches(const std::string& glide) {
    std::vector<double> pitches;
    // The added ">" ends the last pitch, so "440>880" gives 440 and 880. It also makes an empty
    // value or a trailing ">" yield an empty word for `parseNumber` instead of passing unnoticed;
    // the pitches must not be empty, since the glide indexes into them.
    std::istringstream words(glide + '>');
    for (std::string word; std::getline(words, word, '>');) pitches.push_back(parseNumber(word, 20, 8000));
    return pitches;
}

// A pitch is a list and so bypasses the table. A setting given twice keeps its last value.
void set(EffectLayer& layer, const std::string& name, const std::string& value) {
    if (name == "pitch") {
        layer.pitches = parsePitches(value);
        return;
    }
    const auto setting = kSettings.find(name);
    if (setting == kSettings.end()) throw std::runtime_error(fmt::format("unknown setting \"{}\"", name));
    layer.*setting->second.field = parseNumber(value, setting->second.least, setting->second.most);
}

// Settings may stand anywhere among the other words, even in the middle of a spoken text. A word
// with "=" can therefore not be spoken.
EffectLayer parseLayer(const Statement& statement) {
    EffectLayer layer{.kind = kKinds.at(statement.keyword)};
    Statement rest{statement.keyword};
    for (const std::string& word : statement.words) {
        if (const auto equals = word.find('='); equals != std::string::npos) {
            set(layer, word.substr(0, equals), word.substr(equals + 1));
        } else {
            rest.words.push_back(word);
        }
    }

    // Comes after the loop because the phrase takes the layer's rate, which may be written behind
    // the text.
    if (layer.kind == EffectLayer::Kind::Say) {
        layer.phrase = parsePhrase(fmt::format("{}", fmt::join(rest.words, " ")), layer.rate);
    } else if (layer.kind == EffectLayer::Kind::Notes) {
        layer.instrument = rest.word(0, "an instrument");
        // The loop below would accept a list without notes; this call, whose value is dropped,
        // asks for the first one.
        rest.word(1, "a note");
        for (const std::string& note : rest.wordsFrom(1)) layer.keys.push_back(parseKey(note));
    } else if (!rest.words.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a setting", rest.words.front()));
    }
    return layer;
}

}  // namespace

std::vector<Recipe> parseRecipes(const Source& source) {
    std::vector<Recipe> recipes;
    // Holds until the next folder statement: after "folder ui", "effect tap -20" is named
    // "ui/tap". Before the first one, names have no prefix.
    std::string folder;
    readStatements(source, [&](const Statement& statement) {
        if (statement.keyword == "folder") {
            folder = statement.word(0, "a name") + '/';
        } else if (statement.keyword == "effect") {
            recipes.push_back(
                {folder + statement.word(0, "a name"), parseNumber(statement.word(1, "a loudness"), -40, -10)});
        } else if (kKinds.contains(statement.keyword)) {
            if (recipes.empty()) throw std::runtime_error("a layer outside an effect");
            recipes.back().layers.push_back(parseLayer(statement));
        } else {
            throw statement.unknown();
        }
    });
    return recipes;
}

}  // namespace plimble::content
