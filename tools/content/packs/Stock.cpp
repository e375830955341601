/*
 * Turns the words of a scene into drawings and the data for a layout. The constructor puts the
 * stock's elements on shelves by kind and name; after that, figure and scene look words up through
 * entryOf, which lays the attributes of looks over those of the element. figure draws a thing with
 * whatever it carries, and scene joins a setting, a sky and a cast of such figures. Finished
 * figures are kept by their word, so the cast and the props of a backdrop share them.
 */
#include "content/packs/Stock.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/packs/SplitAt.h"
#include "content/sound/Statement.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

namespace {

/// Things are drawn around an origin of their own choice, within this frame.
constexpr int kFrameWidth = 440;
constexpr int kFrameHeight = 500;
// With the origin at (220, 380), a thing has 380 units of room above it and 120 below.
constexpr int kOriginY = 380;

/// Clip art, hats and faces are this wide and stand on their origin, so that any of them fits any slot.
constexpr double kNominalWidth = 100;

constexpr std::size_t kBackdropSeeds = 1000;

const std::map<std::string, Place> kPlaces = {{"ground", Place::Ground},
                                              {"air", Place::Air},
                                              {"water", Place::Water},
                                              {"deep", Place::Deep},
                                              {"far", Place::Far}};

std::vector<double> numbersIn(const std::string& text, std::size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(text)) numbers.push_back(Value(word).number());
    if (numbers.size() != count) throw std::runtime_error(fmt::format("\"{}\" should be {} numbers", text, count));
    return numbers;
}

Range rangeIn(const std::string& text) {
    const std::vector<double> numbers = numbersIn(text, 2);
    return {numbers[0], numbers[1]};
}

std::string fittedInto(const std::string& slot, const std::string& svg) {
    // A slot is "x y width". For "20 -150 60" the origin of the drawing moves to (20, -150) and
    // the scale is 60 / 100 = 0.6, so a piece of the nominal width ends up 60 wide.
    const std::vector<double> at = numbersIn(slot, 3);
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", at[0], at[1], at[2] / kNominalWidth,
                       svg);
}

}  // namespace

std::string Stock::Entry::trait(const std::string& name, const std::string& unsaid) const {
    const auto found = traits.find(name);
    return found == traits.end() ? unsaid : found->second.text();
}

Stock::Stock(const Plan& plan) : kit_(plan) {
    kit_.addFolder(plan.folders().sources / "packs/kit");
    for (const fs::path& file : filesUnder(plan.folders().sources / "packs/stock", ".xml")) {
        for (const pugi::xml_node element : kit_.read(file).children()) {
            const std::string kind = element.name();
            if (kind == "clips") {
                shelveClips(element);
            } else if (kind != "define") {
                shelve(kind, element.attribute("name").value(), element);
            }
        }
    }
}

SharedFigure Stock::figure(const std::string& word) {
    if (figures_.contains(word)) return figures_.at(word);

    // Place, size and travels come from what stands before the first plus sign; what it carries
    // adds only to the drawing.
    const Entry thing = entryOf("thing", splitAt(word, '+').first);
    const std::string place = thing.trait("place", "ground");
    if (!kPlaces.contains(place)) throw Error(kit_.locate(thing.element), "there is no place \"" + place + "\"");
    Figure figure{.drawing = {kFrameWidth, kFrameHeight,
                              fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", kFrameWidth / 2, kOriginY,
                                          svgOf(word))},
                  .place = kPlaces.at(place),
                  .size = Value(thing.trait("size", "1")).number(),
                  .travels = thing.traits.contains("travels")};
    // The key of the drawing alone would not show a change of place, size or travels.
    figure.key.add(figure.drawing.key()).add(place).add(figure.size).add(figure.travels ? 1 : 0);
    return figures_[word] = std::make_shared<Figure>(std::move(figure));
}

Scene Stock::scene(const std::string& description) {
    const auto [stage, cast] = splitAt(description, ':');
    const std::vector<std::string> where = splitWords(stage);
    if (where.empty() || where.size() > 2 || splitWords(cast).empty()) {
        throw std::runtime_error("a scene is written \"setting [sky]: cast\"");
    }

    const Entry setting = entryOf("setting", where[0]);
    // The seed follows from the description alone, so the same text gives the same number from 0
    // to 999. Setting and sky share it.
    const auto seed = static_cast<double>(Dice(description).below(kBackdropSeeds));
    Scene scene{.seed = description, .setting = layerOf(setting, seed), .zone = std::stoi(setting.trait("zone", "0"))};
    // An enclosed setting leaves the sky and its wash at their defaults, and a sky word after it
    // is not looked up.
    if (!setting.traits.contains("enclosed")) {
        const Entry sky = entryOf("sky", where.size() == 2 ? where[1] : "day");
        scene.sky = layerOf(sky, seed);
        scene.wash = sky.trait("wash");
    }
    for (const auto& [name, place] : kPlaces) {
        if (setting.traits.contains(name)) scene.bands[place] = rangeIn(setting.trait(name));
    }
    for (const std::string& word : splitWords(cast)) {
        scene.cast.push_back(figure(word));
        // arrange fetches the band of each actor's place with at(), so a missing one is caught
        // here, where the word is still known.
        if (!scene.bands.contains(scene.cast.back()->place)) {
            throw std::runtime_error(fmt::format("\"{}\" has no place for \"{}\"", where[0], word));
        }
    }
    return scene;
}

void Stock::shelve(const std::string& kind, const std::string& name, pugi::xml_node element) {
    // emplace leaves an earlier element in place and so reveals a duplicate. Clips share the shelf
    // of the drawn things, so their names must differ from those too.
    if (!shelves_[kind].emplace(name, element).second) {
        throw Error(kit_.locate(element), fmt::format("there is another {} \"{}\"", kind, name));
    }
}

/// Makes a <thing> of each piece of clip art in the list.
void Stock::shelveClips(pugi::xml_node clips) {
    for (const std::string& word : splitWords(clips.child_value())) {
        // "hen=hen-2" shelves the clip hen-2 under the name hen; a plain "hen" is both name and
        // piece.
        const auto [name, piece] = splitAt(word, '=');
        // The shelves hold only handles to nodes, so the node itself is kept in clipThings_, which
        // lives as long as the stock.
        pugi::xml_node thing = clipThings_.append_child("thing");
        for (const pugi::xml_attribute each : clips.attributes()) thing.append_copy(each);
        const std::string clip = fmt::format(R"(<clip name="{}" size="{}" fit="1" stand="1"/>)",
                                             piece.empty() ? name : piece, kNominalWidth);
        thing.append_buffer(clip.data(), clip.size());
        shelve("thing", name, thing);
    }
}

pugi::xml_node Stock::find(const std::string& kind, const std::string& name) const {
    const auto shelf = shelves_.find(kind);
    if (shelf == shelves_.end() || !shelf->second.contains(name)) {
        throw std::runtime_error(fmt::format("the stock has no {} \"{}\"", kind, name));
    }
    return shelf->second.at(name);
}

Stock::Entry Stock::entryOf(const std::string& kind, const std::string& word) const {
    auto [name, looks] = splitAt(word, '.');
    std::ranges::replace(looks, '.', ' ');
    std::vector sources{find(kind, name)};
    for (const std::string& look : splitWords(looks)) sources.push_back(find("look", look));

    Entry entry{.element = sources.front()};
    // Later sources overwrite earlier ones: in "dog.beagle.lying", lying wins over beagle and
    // beagle over dog. The element stays that of dog, as looks change only the traits.
    for (const pugi::xml_node source : sources) {
        for (const pugi::xml_attribute each : source.attributes()) {
            entry.traits.insert_or_assign(each.name(), std::string(each.value()));
        }
    }
    return entry;
}

/// A rider sits behind the side of its vehicle; a hat goes in front of its wearer.
std::string Stock::svgOf(const std::string& word) const {
    // Only the first plus sign splits, and the rest goes through here again: in
    // "roadster.red+fox-face+cap" the cap is fitted to the face before the face is fitted to the
    // roadster.
    const auto [first, carried] = splitAt(word, '+');
    const Entry thing = entryOf("thing", first);
    const ArtFile art(kit_, thing.element, thing.traits);
    const std::string svg = art.drawingOf(art.root(), kFrameWidth, kFrameHeight).svg;

    if (carried.empty()) return svg;
    // SVG paints later elements over earlier ones, so the order of the two texts decides which is
    // in front. A thing with both traits is treated as a vehicle.
    if (thing.traits.contains("seat")) return fittedInto(thing.trait("seat"), svgOf(carried)) + svg;
    if (thing.traits.contains("slot")) return svg + fittedInto(thing.trait("slot"), svgOf(carried));
    throw std::runtime_error(fmt::format("\"{}\" has neither a seat nor a slot for \"{}\"", first, carried));
}

Layer Stock::layerOf(Entry entry, double seed) {
    // Takes the place of a seed attribute of the element. The entry is a copy, so the stock keeps
    // its own.
    entry.traits.insert_or_assign("seed", seed);
    const ArtFile art(kit_, entry.element, entry.traits);
    Layer layer{.backdrop = art.drawingOf(art.root().child("backdrop"), kPictureWidth, kPictureHeight)};
    // A missing count reads as 0, but a missing y or size gives an empty text, which rangeIn
    // refuses.
    for (const pugi::xml_node element : art.root().children("scatter")) {
        Scatter scatter{.count = element.attribute("count").as_int(),
                        .foot = rangeIn(element.attribute("y").value()),
                        .size = rangeIn(element.attribute("size").value())};
        for (const std::string& word : splitWords(element.attribute("of").value())) {
            scatter.figures.push_back(figure(word));
        }
        if (scatter.figures.empty()) throw Error(kit_.locate(entry.element), "a scatter names no props");
        layer.scatters.push_back(std::move(scatter));
    }
    return layer;
}

}  // namespace plimble::content
