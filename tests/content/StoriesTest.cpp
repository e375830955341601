/*
 * Checks the built story packs against the catalogue in consts::remotePacks: the keys and values
 * of their records, the contents of their archives, the length of their narration and the room
 * their texts take on the page. The tests get the packs from storyPacks(), which reads levels.json
 * out of the build, so the packs must be built first. A text is cut into lines at # and into words
 * at white space; a word with a $ is a beat, which takes highlight time but is neither spoken nor
 * drawn. Loops count pages and lines from 0, file names from 1.
 */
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

/// The story packs of the catalogue that are still to be written.
const std::set<std::string> kNotYetWritten{"grumbleduff", "LittleRedRidingHood", "BeautyAndBeast", "SnowWhite",
                                           "Rapunzel",    "ThreeLittlePigs",     "SleepingBeauty"};

// Seconds the highlight has for a word. With kLinePause added once a line, a line of n words,
// beats included, gives its clip 0.31 * n + 1.0 seconds.
constexpr double kWordTime = 0.31;
constexpr double kLinePause = 1.0;

// `entry` points into consts::remotePacks and owns nothing. `data` is null when the pack has no
// levels.json, so a test must look for null before it reads a key.
struct StoryPack {
    const RemotePackEntry* entry;
    json data;
};

// Keeps the catalogue's order and leaves out other groups and the names in kNotYetWritten.
std::vector<StoryPack> storyPacks() {
    std::vector<StoryPack> packs;
    for (const RemotePackEntry& entry : consts::remotePacks) {
        if (entry.group != std::string_view(PackGroup::Story) || kNotYetWritten.contains(entry.name)) continue;
        const fs::path file = built(fmt::format("packs/{}/levels.json", entry.name));
        // A missing file becomes null rather than an exception here, so that the test can report
        // the pack by its name.
        packs.push_back({&entry, fs::exists(file) ? readJson(file) : json()});
    }
    return packs;
}

// Names of all entries of a zip, folder entries included if it has any. An archive that cannot be
// opened gives an empty set, which then differs from the expected files and fails the comparison.
std::set<std::string> entriesOf(const fs::path& file) {
    // The archive is only read, so it is let go with zip_discard, which writes nothing back. The
    // unique_ptr skips the deleter when zip_open returned null.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    std::set<std::string> names;
    if (!archive) return names;
    for (int i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) names.insert(zip_get_name(archive.get(), i, 0));
    return names;
}

// Gives one line more than the text has #: "a#b" gives "a" and "b", "a#" gives "a" and an empty
// line, and a text without # is one line. Narration clips are counted by this, so empty lines must
// not be dropped.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('#', start);
        // The last line has no # after it and runs to the end of the text.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Runs of white space count as one gap, so no word is empty and a blank line has no words.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// A $ anywhere makes the whole word a beat, so "moo.$" would count as unspoken; the mark has to
// stand apart, as in "moo. $".
bool isBeat(const std::string& word) { return word.find('$') != std::string::npos; }

// What the record's format allows for each key of each kind of element: a test of its value.
using Check = bool (*)(const json&);
bool isText(const json& value) { return value.is_string(); }
bool isNumber(const json& value) { return value.is_number(); }
// 4 passes, but 4.0 does not, since JSON reads it as a floating-point number. Zero passes.
bool isWhole(const json& value) { return value.is_number_integer() && value.get<long long>() >= 0; }
bool isShare(const json& value) { return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1; }
bool isPositive(const json& value) { return value.is_number() && value.get<double>() > 0; }
bool isList(const json& value) { return value.is_array(); }
// Takes the boolean alone: a 0 or a missing value is not equal to false in this comparison.
bool isFalse(const json& value) { return value == false; }
// Ten digits: from 1000000000 to 9999999999, as an integer.
bool isStoryId(const json& value) {
    return value.is_number_integer() && value.get<long long>() >= 1'000'000'000 &&
           value.get<long long>() < 10'000'000'000;
}
// Red, green and blue as shares from 0 to 1, not from 0 to 255; a fourth number is refused.
bool isColor(const json& value) { return value.is_array() && value.size() == 3 && std::ranges::all_of(value, isShare); }
// A number or a word of the horizontal axis; "top" is refused here, as "left" is by isDown.
bool isAcross(const json& value) {
    return value.is_number() || value == "center" || value == "left" || value == "right";
}
bool isDown(const json& value) { return value.is_number() || value == "center" || value == "top" || value == "bottom"; }
bool isAction(const json& value) { return value == "PlayAtStart" || value == "PlayOnTouch"; }
// The type is tested first because get<std::string> throws on anything but a string. The move must
// be listed exactly once in consts::toyActions.
bool isMove(const json& value) {
    return value.is_string() && std::ranges::count(consts::toyActions, value.get<std::string>()) == 1;
}
bool isDirection(const json& value) { return value == "forward" || value == "bounce"; }
bool isStory(const json& value) { return value == "Story"; }
bool isStandalone(const json& value) { return value == "standalone"; }

// A key outside these tables fails expectKeys, so a new field of the record needs its row here
// before a pack may carry it.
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
// The tables say what a key may hold, not whether it must be there; that is the `required` list of
// each expectKeys call.
const std::map<std::string, Check> kPageKeys{{"id", isStoryId},    {"bg", isText}, {"scaleOption", isWhole},
                                             {"bgColor", isColor}, {"fg", isText}, {"objs", isList},
                                             {"text", isList}};
// Shared by objects and texts, which pass it to expectKeys beside their own table. placed() reads
// the same keys.
const std::map<std::string, Check> kPlaceKeys{{"x", isAcross},    {"xOff", isNumber},   {"y", isDown},
                                              {"yOff", isNumber}, {"anchorX", isShare}, {"anchorY", isShare}};
// actionEffect is held to the toys' moves whatever the record's story_ext says.
const std::map<std::string, Check> kObjectKeys{
    {"id", isText},         {"index", isWhole},   {"numOfFrames", isWhole},       {"startFrame", isWhole},
    {"loopCount", isWhole}, {"time", isPositive}, {"loopDirection", isDirection}, {"alpha", isShare},
    {"scale", isPositive},  {"action", isAction}, {"actionEffect", isMove},       {"actionX", isNumber},
    {"actionY", isNumber},  {"sound", isText}};
const std::map<std::string, Check> kTextKeys{{"v", isText}, {"size", isPositive}, {"color", isColor}};

/// Each key of the element is one that its kind has, with a value of its type; `required` ones are there.
void expectKeys(const json& element, std::initializer_list<const std::map<std::string, Check>*> kinds,
                std::initializer_list<const char*> required, const std::string& where) {
    // ASSERT_ leaves this helper alone; the test that called it goes on with its next statement.
    ASSERT_TRUE(element.is_object()) << where;
    for (const auto& [key, value] : element.items()) {
        const Check* check = nullptr;
        for (const auto* kind : kinds) {
            // If two kinds had the same key, the later one would decide. The tables that are
            // passed together share none.
            if (kind->contains(key)) check = &kind->at(key);
        }
        EXPECT_TRUE(check) << where << " has the unknown key " << key;
        // An unknown key has been reported already and has no check to call.
        if (check) {
            EXPECT_TRUE((*check)(value)) << where << "." << key << " = " << value.dump();
        }
    }
    for (const char* key : required) EXPECT_TRUE(element.contains(key)) << where << " lacks " << key;
}

/// Asset rows by id.
std::map<std::string, json> rowsOf(const json& data) {
    // Rows with the same id collapse into one, and the last of them stays.
    std::map<std::string, json> rows;
    for (const json& row : data["assets"]) rows[row[0]] = row;
    return rows;
}

TEST(Stories, EveryStoryPackOfTheCatalogueButThoseToComeIsMadeInTheRecordsFormat) {
    const std::vector<StoryPack> packs = storyPacks();
    // The story entries of the catalogue less those in kNotYetWritten. When a pack is written, its
    // name leaves that set and this number goes up by one. Packs without a levels.json are counted
    // too, and are caught by the null test below.
    ASSERT_EQ(packs.size(), 11U);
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
        // The search runs over the raw file, because parsing loses how a number was spelt. An e+
        // within a story's text would fail it as well.
        EXPECT_EQ(written.find("e+"), std::string::npos);
        EXPECT_EQ(written.find("E+"), std::string::npos);

        const std::map<std::string, json> rows = rowsOf(data);
        for (const json& row : data["assets"]) {
            // Seven columns: the id, the path within the pack, then five numbers above zero, of
            // which row[4] is the count of frames.
            ASSERT_EQ(row.size(), 7U) << row;
            EXPECT_TRUE(row[0].is_string() && row[1].is_string()) << row;
            for (int i = 2; i < 7; ++i) EXPECT_TRUE(isPositive(row[i])) << row;
        }
        ASSERT_FALSE(data["pages"].empty());
        // The record's own picture is the background of its first page.
        EXPECT_EQ(data["bg_image"], data["pages"][0]["bg"]);
        std::set<long long> pageIds;
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            const json& page = data["pages"][n];
            const std::string where = fmt::format("page {}", n + 1);
            // Story::read also takes a page that has a bgColor and no bg, but the packs of the
            // catalogue need a bg on each page.
            expectKeys(page, {&kPageKeys}, {"id", "bg", "objs", "text"}, where);
            if (page.contains("id")) {
                // insert() reports false for an id that an earlier page of this pack has used.
                EXPECT_TRUE(pageIds.insert(page["id"].get<long long>()).second) << where;
            }
            for (const char* picture : {"bg", "fg"}) {
                if (page.contains(picture)) {
                    EXPECT_TRUE(rows.contains(page[picture])) << where << " " << page[picture];
                }
            }
            // The narration of a line is named by its page and line, so a page of two items would read one twice.
            EXPECT_EQ(page.value("text", json::array()).size(), 1U) << where;
            // value() with a default lets a page without objs go on here; expectKeys has already
            // reported the lack.
            for (const json& object : page.value("objs", json::array())) {
                expectKeys(object, {&kObjectKeys, &kPlaceKeys}, {"id", "x", "y"}, where + " " + object.dump());
                // Ends the test, because rows.at() below would throw for an id without a row.
                ASSERT_TRUE(rows.contains(object.value("id", ""))) << where << " " << object;
                const json& row = rows.at(object["id"]);
                const long long frames = row[4];
                if (object.contains("numOfFrames")) {
                    EXPECT_GT(object["numOfFrames"], 1) << object;
                    // Frames count from 1, so the last one shown is startFrame + numOfFrames - 1:
                    // from frame 2, three frames end at 4 and just fit a sheet of 4.
                    EXPECT_LE(object.value("startFrame", 1) + object["numOfFrames"].get<long long>() - 1, frames)
                        << object;
                    // An animated object must say its time; a still one, in the other branch,
                    // shows the single frame `index`, or the first if none is given.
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
        // Builds the full list of expected entries from the record. Sets are compared, so a sound
        // that several objects play is expected once.
        std::set<std::string> files{folder + "levels.json"};
        std::set<std::string> twins;
        for (const json& row : data["assets"]) {
            const std::string path = row[1];
            files.insert(folder + path);
            twins.insert(folder + path.substr(0, path.rfind('.')) + "@2x" + path.substr(path.rfind('.')));
        }
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            const json& page = data["pages"][n];
            for (const json& object : page["objs"]) {
                if (object.contains("sound"))
                    files.insert(folder + "sound/" + object["sound"].get<std::string>() + ".mp3");
            }
            for (const json& text : page["text"]) {
                // A text "a#b" on the third page needs page3l1.mp3 and page3l2.mp3.
                const std::size_t lines = splitLines(text["v"]).size();
                for (std::size_t line = 1; line <= lines; ++line)
                    files.insert(fmt::format("{}sound/page{}l{}.mp3", folder, n + 1, line));
            }
        }
        const fs::path mirror = built("mirror/data/packs");
        // Equality works both ways: a missing file fails, and so does a stray one.
        EXPECT_EQ(entriesOf(mirror / (entry->name + std::string(".zip"))), files);
        if (entry->hasLib2x) {
            // The @2x archive holds the ordinary files and the twins together. merge() changes
            // `files`, so the ordinary archive has to be compared before it.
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
                    // Must stop the test here, since there would be nothing to decode.
                    ASSERT_TRUE(fs::exists(built(clip))) << clip;
                    const double length = decodeSound(readFile(built(clip))).duration();
                    const std::vector<std::string> words = splitWords(lines[l]);
                    // "The cow says moo. $" has five words, one of them a beat: 0.31 * 5 + 1.0 =
                    // 2.55 seconds at the most, and 0.16 * 4 = 0.64 at the least.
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
    // Without this the test would pass on an empty list of packs or on pages without text.
    EXPECT_GT(clips, 100);
}

// A rectangle in page units with y growing downwards, so top is the smaller number.
struct Box {
    double left, top, right, bottom;
    // The comparisons are strict: boxes that only share an edge do not meet.
    bool meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Left or top edge of a block of `size` along one axis, "x" or "y". The named place or number is
// moved by the offset, then back by the anchor's share of the size. With x "center", no offset and
// a width of 400 on 0 to 1024: 512 - 0.5 * 400 = 312.
double placed(const json& place, const char* axis, double size, double edgeLow, double edgeHigh) {
    const json& at = place[axis];
    // A place given as a word starts in the middle; the two lines below move it when it names an
    // edge.
    double position = at.is_number() ? at.get<double>() : (edgeLow + edgeHigh) / 2;
    if (at == "left" || at == "top") position = edgeLow;
    if (at == "right" || at == "bottom") position = edgeHigh;
    position += place.value(std::string(axis) + "Off", 0.0);
    // The anchor is half the size unless given, so y "bottom" alone would put the block's middle
    // on the edge.
    return position - place.value(std::string("anchor") + (axis[0] == 'x' ? "X" : "Y"), 0.5) * size;
}

/// On the narrowest screen, 4:3, each text block and the card around it lie on the page, off the corner buttons,
/// at the size that phones draw them, with no line wrapped.
TEST(Stories, EveryTextStandsOnThePageClearOfTheButtonsAtTheAppsTextSize) {
    // Margin of the card on each side of the text. A text at y "bottom" with anchorY 1 therefore
    // needs a yOff of -24 or less, or its card runs below 742.
    constexpr double kCard = 24;
    const Box page{0, 0, 1024, 742};
    const Box back{5, 5, 85, 85};
    // From 923 to 1019 across and from 5 to 101 down.
    const Box go{1024 - 5 - 96, 5, 1024 - 5, 101};
    Fonts fonts(built("res/font"));
    for (const auto& [entry, data] : storyPacks()) {
        ASSERT_FALSE(data.is_null()) << entry->name;
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            for (const json& text : data["pages"][n]["text"]) {
                // The text is measured 8 larger than the record says: a size of 24, also the
                // default, is drawn at 32.
                const TextStyle style{.font = "Rubik-Bold", .size = text.value("size", 24.0) + 8, .embossed = true};
                // The width of a space between words, found as the difference between "a a" and
                // two separate "a".
                const double gap = fonts.measure("a a", style).width - 2 * fonts.measure("a", style).width;
                double width = 0;
                double height = 0;
                for (const std::string& line : splitLines(text["v"])) {
                    double x = 0;
                    double tallest = 0;
                    for (const std::string& word : splitWords(line)) {
                        // A beat is not drawn, so it adds neither its width nor a gap.
                        if (isBeat(word)) continue;
                        const Size size = fonts.measure(word, style);
                        // Taken before the gap is added, so that the space after the last word
                        // does not count. Words of 50 and 70 with a gap of 10 give 130.
                        width = std::max(width, x + size.width);
                        tallest = std::max(tallest, size.height);
                        x += size.width + gap;
                    }
                    // Lines stack by their tallest word, and the widest line sets the width of the
                    // block.
                    height += tallest;
                }
                const double left = placed(text, "x", width, 0, 1024);
                const double top = placed(text, "y", height, 0, 742);
                const Box card{left - kCard, top - kCard, left + width + kCard, top + height + kCard};
                const std::string where =
                    fmt::format("{} page {}: {}", entry->name, n + 1, text["v"].get<std::string>());
                // The card may touch the edge of the page but not cross it.
                EXPECT_TRUE(card.left >= page.left && card.right <= page.right && card.top >= page.top &&
                            card.bottom <= page.bottom)
                    << where
                    << fmt::format(" ({:.0f}, {:.0f} to {:.0f}, {:.0f})", card.left, card.top, card.right, card.bottom);
                EXPECT_FALSE(card.meets(back) || card.meets(go)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace plimble::content
