#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "Built.h"
#include "app/consts/Playroom.h"
#include "app/consts/RemotePacks.h"
#include "content/sound/Mp3.h"
#include "engine/text/Fonts.h"

namespace plimble::content {
namespace {

using nlohmann::json;

constexpr double kWordTime = 0.31;
constexpr double kLinePause = 1.0;

struct StoryPack {
    const RemotePackEntry* entry;
    json data;
};

std::vector<StoryPack> storyPacks() {
    std::vector<StoryPack> packs;
    for (const RemotePackEntry& entry : consts::remotePacks) {
        if (entry.group != std::string_view(PackGroup::Story)) continue;
        const fs::path file = built(fmt::format("packs/{}/levels.json", entry.name));
        packs.push_back({&entry, fs::exists(file) ? readJson(file) : json()});
    }
    return packs;
}

std::set<std::string> entriesOf(const fs::path& file) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    std::set<std::string> names;
    if (!archive) return names;
    for (int i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) names.insert(zip_get_name(archive.get(), i, 0));
    return names;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('#', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool isBeat(const std::string& word) { return word.find('$') != std::string::npos; }

// What the record's format allows for each key of each kind of element: a test of its value.
using Check = bool (*)(const json&);
bool isText(const json& value) { return value.is_string(); }
bool isNumber(const json& value) { return value.is_number(); }
bool isWhole(const json& value) { return value.is_number_integer() && value.get<long long>() >= 0; }
bool isShare(const json& value) { return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1; }
bool isPositive(const json& value) { return value.is_number() && value.get<double>() > 0; }
bool isList(const json& value) { return value.is_array(); }
bool isFalse(const json& value) { return value == false; }
bool isStoryId(const json& value) {
    return value.is_number_integer() && value.get<long long>() >= 1'000'000'000 &&
           value.get<long long>() < 10'000'000'000;
}
bool isColor(const json& value) { return value.is_array() && value.size() == 3 && std::ranges::all_of(value, isShare); }
bool isAcross(const json& value) {
    return value.is_number() || value == "center" || value == "left" || value == "right";
}
bool isDown(const json& value) { return value.is_number() || value == "center" || value == "top" || value == "bottom"; }
bool isAction(const json& value) { return value == "PlayAtStart" || value == "PlayOnTouch"; }
bool isMove(const json& value) {
    return value.is_string() && std::ranges::count(consts::toyActions, value.get<std::string>()) == 1;
}
/// What an action of the story extension needs of its page: the objects of the page's layer that it addresses by
/// position (0 is the acting object itself), and those of them that it starts, stops or sets to frame 1, which must
/// be sprites.
struct ActionNeeds {
    std::string action;
    std::vector<std::size_t> present;
    std::vector<std::size_t> sprites;
};

const std::vector<ActionNeeds> kExtensionActions{{"sunSpeck", {}, {}},
                                                 {"dirtFlower", {}, {}},
                                                 {"createAndDropLeaves", {}, {}},
                                                 {"dropLeaf", {}, {}},
                                                 {"createSmokeAndHide", {}, {}},
                                                 {"windowHide", {}, {}},
                                                 {"dog3run", {1, 3}, {0, 3}},
                                                 {"dream", {}, {}},
                                                 {"jumpCat", {1, 2}, {0, 2}},
                                                 {"dropApple", {}, {}},
                                                 {"createAndDropApple", {}, {}},
                                                 {"fly", {}, {0}},
                                                 {"jumpAndBirdFly", {1}, {0}},
                                                 {"dog8run", {}, {0}},
                                                 {"dog9run", {1, 2, 3, 4}, {0, 2}},
                                                 {"moveBoard", {}, {}},
                                                 {"pullDog", {1, 2, 4, 5, 6}, {1, 2, 4, 5, 6}},
                                                 {"runAll", {1, 2, 3, 4, 5}, {}}};

/// The actions of the one story extension, which its pack's objects name in place of the toys' moves.
bool isExtensionAction(const json& value) {
    return value.is_string() &&
           std::ranges::count(kExtensionActions, value.get<std::string>(), &ActionNeeds::action) == 1;
}
bool isDirection(const json& value) { return value == "forward" || value == "bounce"; }
bool isStory(const json& value) { return value == "Story"; }
bool isStandalone(const json& value) { return value == "standalone"; }

const std::map<std::string, Check> kRecordKeys{{"id", isStoryId},
                                               {"pack_display_name", isText},
                                               {"version", isNumber},
                                               {"pack_name", isText},
                                               {"pack_type", isStory},
                                               {"pack_subtype", isText},
                                               {"scene_type", isStandalone},
                                               {"bg_image", isText},
                                               {"author", isText},
                                               {"title_image", isText},
                                               {"isPreloadedPack", isFalse},
                                               {"assets", isList},
                                               {"sheets", isList},
                                               {"pages", isList},
                                               {"story_ext", isText}};
const std::map<std::string, Check> kPageKeys{{"id", isStoryId},    {"bg", isText}, {"scaleOption", isWhole},
                                             {"bgColor", isColor}, {"fg", isText}, {"objs", isList},
                                             {"text", isList}};
const std::map<std::string, Check> kPlaceKeys{{"x", isAcross},    {"xOff", isNumber},   {"y", isDown},
                                              {"yOff", isNumber}, {"anchorX", isShare}, {"anchorY", isShare}};
const std::map<std::string, Check> kObjectKeys{
    {"id", isText},         {"index", isWhole},   {"numOfFrames", isWhole},       {"startFrame", isWhole},
    {"loopCount", isWhole}, {"time", isPositive}, {"loopDirection", isDirection}, {"alpha", isShare},
    {"scale", isPositive},  {"action", isAction}, {"actionEffect", isMove},       {"actionX", isNumber},
    {"actionY", isNumber},  {"sound", isText}};
std::map<std::string, Check> withExtensionActions(std::map<std::string, Check> keys) {
    keys["actionEffect"] = isExtensionAction;
    return keys;
}
const std::map<std::string, Check> kExtensionObjectKeys = withExtensionActions(kObjectKeys);
const std::map<std::string, Check> kTextKeys{{"v", isText}, {"size", isPositive}, {"color", isColor}};

/// Each key of the element is one that its kind has, with a value of its type; `required` ones are there.
void expectKeys(const json& element, std::initializer_list<const std::map<std::string, Check>*> kinds,
                std::initializer_list<const char*> required, const std::string& where) {
    ASSERT_TRUE(element.is_object()) << where;
    for (const auto& [key, value] : element.items()) {
        const Check* check = nullptr;
        for (const auto* kind : kinds) {
            if (kind->contains(key)) check = &kind->at(key);
        }
        EXPECT_TRUE(check) << where << " has the unknown key " << key;
        if (check) {
            EXPECT_TRUE((*check)(value)) << where << "." << key << " = " << value.dump();
        }
    }
    for (const char* key : required) EXPECT_TRUE(element.contains(key)) << where << " lacks " << key;
}

/// Asset rows by id.
std::map<std::string, json> rowsOf(const json& data) {
    std::map<std::string, json> rows;
    for (const json& row : data["assets"]) rows[row[0]] = row;
    return rows;
}

bool isPackSheetRow(const json& row) { return row.size() == 3 && row[2] == "sheet"; }

/// The frame table of a packed sheet of the pack, beside its image.
json frameTableOf(const std::string& pack, const json& sheet) {
    const fs::path file =
        built(fmt::format("packs/{}/{}{}.json", pack, sheet[1].get<std::string>(), sheet[0].get<std::string>()));
    return fs::exists(file) ? readJson(file) : json();
}

/// How many frames the picture of an asset id has: a whole packed sheet has all of its own, a frame of one has one.
long long framesOf(const std::string& pack, const json& data, const json& row) {
    if (!isPackSheetRow(row)) return row[4];
    if (row[0] != row[1]) return 1;
    for (const json& sheet : data["sheets"]) {
        if (sheet[0] == row[1])
            return static_cast<long long>(frameTableOf(pack, sheet).value("frames", json::array()).size());
    }
    return 0;
}

TEST(Stories, EveryStoryPackOfTheCatalogueIsMadeInTheRecordsFormat) {
    const std::vector<StoryPack> packs = storyPacks();
    ASSERT_EQ(packs.size(), 18U);
    for (const auto& [entry, data] : packs) {
        SCOPED_TRACE(entry->name);
        ASSERT_FALSE(data.is_null()) << "is not made";
        expectKeys(data, {&kRecordKeys},
                   {"id", "pack_display_name", "version", "pack_name", "pack_type", "pack_subtype", "scene_type",
                    "bg_image", "isPreloadedPack", "assets", "sheets", "pages"},
                   "the record");
        EXPECT_EQ(data["pack_name"], entry->name);
        EXPECT_FALSE(data["pack_display_name"].get<std::string>().empty());
        EXPECT_FALSE(data.contains("thumb"));
        // Ids are whole numbers of ten digits, written without an exponent.
        const std::string written = readFile(built(fmt::format("packs/{}/levels.json", entry->name)));
        EXPECT_EQ(written.find("e+"), std::string::npos);
        EXPECT_EQ(written.find("E+"), std::string::npos);

        const std::map<std::string, json> rows = rowsOf(data);
        std::set<std::string> sheetNames;
        for (const json& sheet : data["sheets"]) {
            ASSERT_TRUE(sheet.is_array() && sheet.size() == 2) << sheet;
            EXPECT_EQ(sheet[1], "objects/") << sheet;
            sheetNames.insert(sheet[0].get<std::string>());
            // Its frame table names each frame, in the order in which a sprite plays them.
            const json table = frameTableOf(entry->name, sheet);
            ASSERT_FALSE(table.is_null()) << sheet;
            std::vector<std::string> frames;
            for (const json& frame : table["frames"]) frames.push_back(frame["name"]);
            std::vector<std::string> named;
            for (const json& row : data["assets"]) {
                if (isPackSheetRow(row) && row[1] == sheet[0] && row[0] != sheet[0]) named.push_back(row[0]);
            }
            EXPECT_EQ(frames, named) << sheet;
        }
        for (const json& row : data["assets"]) {
            EXPECT_TRUE(row[0].is_string() && row[1].is_string()) << row;
            if (isPackSheetRow(row)) {
                EXPECT_TRUE(sheetNames.contains(row[1])) << row;
                continue;
            }
            ASSERT_EQ(row.size(), 7U) << row;
            for (int i = 2; i < 7; ++i) EXPECT_TRUE(isPositive(row[i])) << row;
        }
        ASSERT_FALSE(data["pages"].empty());
        EXPECT_EQ(data["bg_image"], data["pages"][0]["bg"]);
        std::set<long long> pageIds;
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            const json& page = data["pages"][n];
            const std::string where = fmt::format("page {}", n + 1);
            expectKeys(page, {&kPageKeys}, {"id", "bg", "objs", "text"}, where);
            if (page.contains("id")) {
                EXPECT_TRUE(pageIds.insert(page["id"].get<long long>()).second) << where;
            }
            for (const char* picture : {"bg", "fg"}) {
                if (page.contains(picture)) {
                    EXPECT_TRUE(rows.contains(page[picture])) << where << " " << page[picture];
                }
            }
            // The narration of a line is named by its page and line, so a page of two items would read one twice.
            EXPECT_EQ(page.value("text", json::array()).size(), 1U) << where;
            for (const json& object : page.value("objs", json::array())) {
                expectKeys(object, {data.contains("story_ext") ? &kExtensionObjectKeys : &kObjectKeys, &kPlaceKeys},
                           {"id", "x", "y"}, where + " " + object.dump());
                ASSERT_TRUE(rows.contains(object.value("id", ""))) << where << " " << object;
                const long long frames = framesOf(entry->name, data, rows.at(object["id"]));
                if (object.contains("numOfFrames")) {
                    EXPECT_GE(object["numOfFrames"], 1) << object;
                    EXPECT_LE(object.value("startFrame", 1) + object["numOfFrames"].get<long long>() - 1, frames)
                        << object;
                    EXPECT_TRUE(object.contains("time")) << object;
                } else {
                    EXPECT_LE(object.value("index", 1), frames) << object;
                }
            }
            for (const json& text : page.value("text", json::array()))
                expectKeys(text, {&kTextKeys, &kPlaceKeys}, {"v", "x", "y"}, where + " text");
        }
    }
}

TEST(Stories, EachArchiveHoldsEveryPictureSoundAndNarrationOfItsPackAndNothingElse) {
    for (const auto& [entry, data] : storyPacks()) {
        SCOPED_TRACE(entry->name);
        ASSERT_FALSE(data.is_null());
        const std::string folder = fmt::format("packs/{}/", entry->name);
        std::set<std::string> files{folder + "levels.json"};
        std::set<std::string> twins;
        for (const json& row : data["assets"]) {
            if (isPackSheetRow(row)) continue;
            const std::string path = row[1];
            files.insert(folder + path);
            twins.insert(folder + path.substr(0, path.rfind('.')) + "@2x" + path.substr(path.rfind('.')));
        }
        for (const json& sheet : data["sheets"]) {
            const std::string path = folder + sheet[1].get<std::string>() + sheet[0].get<std::string>();
            files.insert({path + ".png", path + ".json"});
            twins.insert(path + "@2x.png");
        }
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            const json& page = data["pages"][n];
            for (const json& object : page["objs"]) {
                if (object.contains("sound"))
                    files.insert(folder + "sound/" + object["sound"].get<std::string>() + ".mp3");
            }
            for (const json& text : page["text"]) {
                const std::size_t lines = splitLines(text["v"]).size();
                for (std::size_t line = 1; line <= lines; ++line)
                    files.insert(fmt::format("{}sound/page{}l{}.mp3", folder, n + 1, line));
            }
        }
        const fs::path mirror = built("mirror/data/packs");
        EXPECT_EQ(entriesOf(mirror / (entry->name + std::string(".zip"))), files);
        if (entry->hasLib2x) {
            files.merge(twins);
            EXPECT_EQ(entriesOf(mirror / (entry->name + std::string("@2x.zip"))), files);
        } else {
            EXPECT_FALSE(fs::exists(mirror / (entry->name + std::string("@2x.zip"))));
        }
    }
}

TEST(Stories, EveryLinesNarrationIsOverBeforeTheHighlightMovesToTheNextLine) {
    int clips = 0;
    for (const auto& [entry, data] : storyPacks()) {
        ASSERT_FALSE(data.is_null()) << entry->name;
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            for (const json& text : data["pages"][n]["text"]) {
                const std::vector<std::string> lines = splitLines(text["v"]);
                for (std::size_t l = 0; l < lines.size(); ++l) {
                    const std::string clip = fmt::format("packs/{}/sound/page{}l{}.mp3", entry->name, n + 1, l + 1);
                    ASSERT_TRUE(fs::exists(built(clip))) << clip;
                    const double length = decodeSound(readFile(built(clip))).duration();
                    const std::vector<std::string> words = splitWords(lines[l]);
                    const double highlight = kWordTime * static_cast<double>(words.size()) + kLinePause;
                    EXPECT_LE(length, highlight) << clip << ": " << lines[l];
                    // Something is said: a sixth of a second a spoken word at the least.
                    EXPECT_GE(length, 0.16 * static_cast<double>(std::ranges::count_if(words, std::not_fn(isBeat))))
                        << clip;
                    ++clips;
                }
            }
        }
    }
    EXPECT_GT(clips, 100);
}

struct Box {
    double left, top, right, bottom;
    bool meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

double placed(const json& place, const char* axis, double size, double edgeLow, double edgeHigh) {
    const json& at = place[axis];
    double position = at.is_number() ? at.get<double>() : (edgeLow + edgeHigh) / 2;
    if (at == "left" || at == "top") position = edgeLow;
    if (at == "right" || at == "bottom") position = edgeHigh;
    position += place.value(std::string(axis) + "Off", 0.0);
    return position - place.value(std::string("anchor") + (axis[0] == 'x' ? "X" : "Y"), 0.5) * size;
}

/// On the narrowest screen, 4:3, each text block and the card around it lie on the page, off the corner buttons,
/// at the size that phones draw them, with no line wrapped.
TEST(Stories, EveryTextStandsOnThePageClearOfTheButtonsAtTheAppsTextSize) {
    constexpr double kCard = 24;
    const Box page{0, 0, 1024, 742};
    const Box back{5, 5, 85, 85};
    const Box go{1024 - 5 - 96, 5, 1024 - 5, 101};
    Fonts fonts(built("res/font"));
    for (const auto& [entry, data] : storyPacks()) {
        ASSERT_FALSE(data.is_null()) << entry->name;
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            for (const json& text : data["pages"][n]["text"]) {
                const TextStyle style{.font = "Rubik-Bold", .size = text.value("size", 24.0) + 8, .embossed = true};
                const double gap = fonts.measure("a a", style).width - 2 * fonts.measure("a", style).width;
                double width = 0;
                double height = 0;
                for (const std::string& line : splitLines(text["v"])) {
                    double x = 0;
                    double tallest = 0;
                    for (const std::string& word : splitWords(line)) {
                        if (isBeat(word)) continue;
                        const Size size = fonts.measure(word, style);
                        width = std::max(width, x + size.width);
                        tallest = std::max(tallest, size.height);
                        x += size.width + gap;
                    }
                    height += tallest;
                }
                const double left = placed(text, "x", width, 0, 1024);
                const double top = placed(text, "y", height, 0, 742);
                const Box card{left - kCard, top - kCard, left + width + kCard, top + height + kCard};
                const std::string where =
                    fmt::format("{} page {}: {}", entry->name, n + 1, text["v"].get<std::string>());
                EXPECT_TRUE(card.left >= page.left && card.right <= page.right && card.top >= page.top &&
                            card.bottom <= page.bottom)
                    << where
                    << fmt::format(" ({:.0f}, {:.0f} to {:.0f}, {:.0f})", card.left, card.top, card.right, card.bottom);
                EXPECT_FALSE(card.meets(back) || card.meets(go)) << where;
            }
        }
    }
}

/// The pack of the story extension acts out all of its actions, each on a page laid out as the action expects.
TEST(Stories, TheExtensionsPackHasTheObjectsThatEachOfItsActionsMovesWhereTheActionLooksForThem) {
    const fs::path file = built("packs/grumbleduff/levels.json");
    ASSERT_TRUE(fs::exists(file));
    const json data = readJson(file);
    EXPECT_EQ(data["story_ext"], "storyGrumbleduff");
    const std::map<std::string, json> rows = rowsOf(data);
    // The pictures that the actions add to a page.
    for (const char* id : {"leaf1", "leaf2", "smoke1", "smoke2", "apple1", "apple2", "apple3", "z1", "z2", "z3", "fish",
                           "yarn", "dreambubble", "dirt", "flowers"})
        EXPECT_TRUE(rows.contains(id)) << id;
    ASSERT_TRUE(rows.contains("p3dog"));
    EXPECT_GE(framesOf("grumbleduff", data, rows.at("p3dog")), 9) << "the runner plays frames 5 to 9";

    const auto isSprite = [](const json& object) { return object.contains("numOfFrames"); };
    std::set<std::string> acted;
    for (std::size_t n = 0; n < data["pages"].size(); ++n) {
        const json& layer = data["pages"][n]["objs"];
        for (std::size_t k = 0; k < layer.size(); ++k) {
            const json& object = layer[k];
            if (!object.contains("actionEffect")) continue;
            const std::string action = object["actionEffect"];
            const std::string where = fmt::format("page {} object {} ({})", n + 1, k + 1, action);
            const auto needs = std::ranges::find(kExtensionActions, action, &ActionNeeds::action);
            ASSERT_NE(needs, kExtensionActions.end()) << where;
            acted.insert(action);
            const auto at = [&](std::size_t position) -> const json& {
                return position ? layer[position - 1] : object;
            };
            for (const std::size_t position : needs->present) EXPECT_LE(position, layer.size()) << where;
            for (const std::size_t position : needs->sprites) {
                if (position <= layer.size()) {
                    EXPECT_TRUE(isSprite(at(position))) << where << ": " << position;
                }
            }
            if (action == "jumpCat" && layer.size() >= 2) {
                EXPECT_EQ(layer[1].value("alpha", 1.0), 0) << where << ": the leaper starts hidden";
            }
            if (action == "runAll") {
                for (std::size_t other = 0; other < layer.size(); ++other) {
                    if (other != k) {
                        EXPECT_TRUE(isSprite(layer[other])) << where << ": " << other + 1;
                    }
                }
            }
            // The hopper is the first of its page, and everything after it flies.
            if (action == "jumpAndBirdFly") {
                EXPECT_EQ(k, 0U) << where;
                for (std::size_t flier = 1; flier < layer.size(); ++flier) {
                    EXPECT_TRUE(isSprite(layer[flier])) << where;
                    EXPECT_TRUE(fs::exists(built("res/sound/" + layer[flier].value("sound", "") + ".mp3"))) << where;
                }
            }
            // A flier's sound is played by its id among the app's own sounds.
            if (action == "fly") {
                ASSERT_TRUE(object.contains("sound")) << where;
                EXPECT_TRUE(fs::exists(built("res/sound/" + object["sound"].get<std::string>() + ".mp3"))) << where;
            }
        }
    }
    EXPECT_EQ(acted.size(), kExtensionActions.size()) << "every action is acted out";
}

}  // namespace
}  // namespace plimble::content
