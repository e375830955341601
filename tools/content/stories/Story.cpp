/*
 * Reads a story's XML into a Story, refusing what breaks its rules, and writes the Story out again
 * as the JSON record of its pack. Story::read gathers pictures and packed sheets first, then
 * sounds, then pages, because each object on a page is checked against the pictures and sounds
 * already in the story. The helpers for objects and texts throw plain exceptions, to which pageOf
 * adds the place in the file. Attributes pass through tables of fields into JSON under their own
 * names, so the page records are nearly finished after reading; record() adds the lines of text,
 * which its caller supplies.
 */
#include "content/stories/Story.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>

#include <fmt/format.h>

#include "content/sound/Phrase.h"
#include "content/svg/ArtFile.h"
#include "formats/StoryWords.h"

namespace plimble::content {

namespace {

using nlohmann::ordered_json;

constexpr int kRecordVersion = 1;

/// The ids of the story and its pages are times in whole seconds, as those of the app's own stories are: from the
/// first, a hundred apart, so that each story has room for its pages.
constexpr long long kFirstId = 1'700'000'000;
// The last slot gives the story id 1,700,000,000 + 999,999 * 100 = 1,799,999,900, which still fits
// a signed 32-bit integer along with the ids of its pages.
constexpr long long kIdRange = 1'000'000;
// A story takes the first id of its hundred and its pages the ones after it, which is why read()
// refuses 100 pages or more.
constexpr long long kIdStep = 100;

/// The pictures that the extension's actions add to a page by their asset ids, besides the objects of the pages.
constexpr std::array kExtensionPictures{"leaf1",       "leaf2", "smoke1", "smoke2", "apple1", "apple2",
                                        "apple3",      "z1",    "z2",     "z3",     "fish",   "yarn",
                                        "dreambubble", "p3dog", "dirt",   "flowers"};
constexpr std::array<std::string_view, 2> kActions{"PlayAtStart", "PlayOnTouch"};
constexpr std::array<std::string_view, 2> kDirections{"forward", "bounce"};

// How an attribute's text becomes JSON. Across and Down accept the names of their own sides as
// well as a number; Whole refuses fractions and negative numbers.
enum class Kind { Number, Whole, Text, Across, Down };

// An attribute that an element may have; its name is also the key in the record.
struct Field {
    const char* name;
    Kind kind;
};

// Shared by objects and texts, which each pass it to copyFields beside a table of their own.
constexpr Field kPlaceFields[] = {{"x", Kind::Across},    {"xOff", Kind::Number},    {"y", Kind::Down},
                                  {"yOff", Kind::Number}, {"anchorX", Kind::Number}, {"anchorY", Kind::Number}};
constexpr Field kObjectFields[] = {
    {"id", Kind::Text},         {"index", Kind::Whole}, {"numOfFrames", Kind::Whole},  {"startFrame", Kind::Whole},
    {"loopCount", Kind::Whole}, {"time", Kind::Number}, {"loopDirection", Kind::Text}, {"alpha", Kind::Number},
    {"scale", Kind::Number},    {"action", Kind::Text}, {"actionEffect", Kind::Text},  {"actionX", Kind::Number},
    {"actionY", Kind::Number},  {"sound", Kind::Text}};
constexpr Field kTextFields[] = {{"size", Kind::Number}};

// Hashes the name with 64-bit FNV-1a, so the id depends on the file's name alone and is the same
// in every run, while renaming the file changes it. A hash that leaves 42 gives 1,700,004,200, and
// the first page is then 1,700,004,201.
long long idOf(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast matters for bytes above 127: where char is signed they would be sign-extended and
    // give another id.
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return kFirstId + static_cast<long long>(hash % kIdRange) * kIdStep;
}

/// A whole number is written as one.
ordered_json numberJson(double value) {
    // Without this the record would hold 36.0 instead of 36. The bound keeps the cast well within
    // the range of long long.
    if (value == std::floor(value) && std::abs(value) < 1e9) return static_cast<long long>(value);
    return value;
}

double numberOf(pugi::xml_attribute attribute) {
    const std::string text = attribute.value();
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod stops at the first character it cannot use, so "12px" uses 2 of 4 and is refused. An
    // empty text uses 0 of 0 and needs its own test, and isfinite turns away "inf" and "nan",
    // which stod accepts.
    if (used != text.size() || text.empty() || !std::isfinite(value))
        throw std::runtime_error(fmt::format("{}=\"{}\" is not a number", attribute.name(), text));
    return value;
}

void checkOneOf(pugi::xml_attribute attribute, std::span<const std::string_view> allowed) {
    if (std::ranges::find(allowed, std::string_view(attribute.value())) == allowed.end())
        throw std::runtime_error(fmt::format("{} cannot be \"{}\"", attribute.name(), attribute.value()));
}

ordered_json valueOf(pugi::xml_attribute attribute, Kind kind) {
    const std::string text = attribute.value();
    switch (kind) {
        case Kind::Text: return text;
        case Kind::Across:
            if (text == "center" || text == "left" || text == "right") return text;
            return numberJson(numberOf(attribute));
        case Kind::Down:
            if (text == "center" || text == "top" || text == "bottom") return text;
            return numberJson(numberOf(attribute));
        case Kind::Whole: {
            const double value = numberOf(attribute);
            // The test is on the value, not the spelling: "3.0" is stored as 3, while "2.5" and
            // "-1" are refused.
            if (value != std::floor(value) || value < 0) throw std::runtime_error(text + " is not a whole number");
            return static_cast<long long>(value);
        }
        case Kind::Number: return numberJson(numberOf(attribute));
    }
    return nullptr;
}

/// Copies the attributes that the fields name; any other but those in `also` is an error.
void copyFields(pugi::xml_node element, std::initializer_list<std::span<const Field>> tables,
                std::initializer_list<std::string_view> also, ordered_json& into) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const Field* field = nullptr;
        for (const std::span<const Field> table : tables) {
            const auto found = std::ranges::find_if(
                table, [&](const Field& each) { return attribute.name() == std::string_view(each.name); });
            if (found != table.end()) field = &*found;
        }
        if (field) {
            // Stored under the table's name for it. A name in `also` is let through without being
            // stored, and the caller deals with it, as textOf does with color and say.
            into[field->name] = valueOf(attribute, field->kind);
        } else if (std::ranges::find(also, std::string_view(attribute.name())) == also.end()) {
            throw std::runtime_error(fmt::format("<{}> has no \"{}\"", element.name(), attribute.name()));
        }
    }
    // Looks at what has been stored, so an element without these attributes passes. The tables
    // give all three as Kind::Number, so get<double>() never meets a string here.
    for (const char* name : {"anchorX", "anchorY", "alpha"}) {
        if (into.contains(name) && (into[name].get<double>() < 0 || into[name].get<double>() > 1))
            throw std::runtime_error(fmt::format("{} must be from 0 to 1", name));
    }
}

/// "#ff8800" as red, green and blue from 0 to 1.
ordered_json colorOf(pugi::xml_attribute attribute) {
    const std::string text = attribute.value();
    // The search starts at 1 to pass over the "#". Once this test is passed, each pair of digits
    // is valid for stoi below.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::runtime_error(fmt::format("{}=\"{}\" is not a colour such as #ff8800", attribute.name(), text));
    ordered_json color = ordered_json::array();
    for (int i = 0; i < 3; ++i) {
        const int channel = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16);
        // Keeps three decimals: in #ff8800 the middle channel is 136, and 136 / 255 becomes 0.533.
        color.push_back(std::round(channel / 255.0 * 1000) / 1000);
    }
    return color;
}

// Joins the words with single spaces, so that text indented over several lines of XML reads as
// one. Whitespace alone gives an empty string, which soundOf relies on to tell that there is no
// recipe.
std::string collapsed(std::string_view text) {
    std::string out;
    for (const std::string& word : wordsOf(text)) out += (out.empty() ? "" : " ") + word;
    return out;
}

/// The lines of a text, split at "#".
std::vector<std::string> linesOf(std::string_view text) {
    // There is always one line more than there are "#": "a # b" gives "a" and "b", "a#" gives "a"
    // and an empty line, and an empty text gives one empty line. Empty lines are kept, so that
    // textOf can refuse them by number.
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('#', start);
        lines.push_back(collapsed(text.substr(start, end == text.npos ? text.npos : end - start)));
        if (end == text.npos) return lines;
        start = end + 1;
    }
}

// An <image> becomes a picture of one frame and returns early; any other element is read as a
// sheet, so read() must call this for those two names only.
StoryPicture pictureOf(const ArtFile& art, pugi::xml_node element) {
    StoryPicture picture{.source = art.sourceOf(element), .id = element.attribute("id").value()};
    if (picture.id.empty()) throw Error(picture.source, "the picture has no id");
    const int width = element.attribute("width").as_int();
    const int height = element.attribute("height").as_int();
    if (element.name() == std::string_view("image")) {
        picture.frames.push_back(art.drawingOf(element, width, height));
        // Any other format, or none, gives a .png. A sheet is always a .png.
        const bool opaque = element.attribute("format").value() == std::string_view("jpg");
        picture.path = "images/" + picture.id + (opaque ? ".jpg" : ".png");
        return picture;
    }
    // Each frame is drawn at the size of the sheet element, so they are all alike and row() can
    // take the size from the first.
    for (const pugi::xml_node frame : element.children("frame"))
        picture.frames.push_back(art.drawingOf(frame, width, height));
    if (picture.frames.size() < 2) throw Error(picture.source, "a sheet needs two frames or more");
    // Without the attribute all frames stand in one row. Zero, a negative number or text that is
    // no number becomes 1.
    picture.columns = std::max(1, element.attribute("columns").as_int(static_cast<int>(picture.frames.size())));
    picture.path = "images/" + picture.id + ".png";
    return picture;
}

// Unlike the frames of a <sheet>, each frame here has its own name and size, and objects can show
// it by that name.
StoryPackedSheet packedSheetOf(const ArtFile& art, pugi::xml_node element) {
    StoryPackedSheet sheet{.source = art.sourceOf(element),
                           .id = element.attribute("id").value(),
                           .width = element.attribute("width").as_int(),
                           .height = element.attribute("height").as_int()};
    if (sheet.id.empty()) throw Error(sheet.source, "the sheet has no id");
    if (sheet.width <= 0 || sheet.height <= 0) throw Error(sheet.source, "the sheet needs a width and a height");
    for (const pugi::xml_node frame : element.children()) {
        // Comments and text are children too in pugixml and are passed over.
        if (frame.type() != pugi::node_element) continue;
        const std::string name = frame.attribute("id").value();
        if (frame.name() != std::string_view("frame") || name.empty())
            throw Error(art.sourceOf(frame), "a packed sheet holds <frame id=\"…\">s and nothing else");
        sheet.frames.push_back(
            {name, art.drawingOf(frame, frame.attribute("width").as_int(), frame.attribute("height").as_int()),
             frame.attribute("trim").as_bool(true)});
    }
    if (sheet.frames.empty()) throw Error(sheet.source, "the sheet has no frame");
    return sheet;
}

StorySound soundOf(const Kit& kit, pugi::xml_node element) {
    StorySound sound{.source = kit.locate(element), .id = element.attribute("id").value()};
    // The id becomes the name of an mp3 file, so dots, slashes and spaces are refused.
    if (sound.id.empty() || sound.id.find_first_of("./ ") != sound.id.npos)
        throw Error(sound.source, "a sound needs an id that is a plain file name");
    sound.said = element.attribute("say").value();
    sound.recipe = element.child_value();
    if (const pugi::xml_attribute level = element.attribute("level")) sound.level = numberOf(level);
    // Equal sides mean that both were given or neither was. The recipe is collapsed first, so that
    // line breaks inside the element do not count as one.
    if (sound.said.empty() == collapsed(sound.recipe).empty())
        throw Error(sound.source, "a sound is either said (say=\"…\") or made from the layers inside it");
    return sound;
}

}  // namespace

ordered_json StoryPicture::row() const {
    const Drawing& frame = frames.front();
    // The size of one frame, the number of frames, then the size of the whole sheet: six frames of
    // 100 by 80 in three columns and two rows end in 100, 80, 6, 300, 160.
    return {id, path, frame.width, frame.height, frames.size(), frame.width * columns, frame.height * rows()};
}

// Runs of whitespace give no empty words, so a blank line gives an empty list. A beat that stands
// alone comes back as a word, and callers that care must test for it.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    // The last word has no whitespace after it to push it in the loop.
    if (!word.empty()) words.push_back(word);
    return words;
}

// Finds whole pictures only, not packed sheets or their frames. The pointer leads into `pictures`,
// so it holds only until that list changes.
const StoryPicture* Story::picture(const std::string& id) const {
    const auto found = std::ranges::find(pictures, id, &StoryPicture::id);
    return found == pictures.end() ? nullptr : &*found;
}

// 0 means that the name is not taken, which read() uses to find duplicates and objectOf to refuse
// unknown ids. A packed sheet counts all its frames, but one of its frames named directly counts
// as a picture of 1.
int Story::framesOf(const std::string& id) const {
    if (const StoryPicture* found = picture(id)) return static_cast<int>(found->frames.size());
    for (const StoryPackedSheet& sheet : packedSheets) {
        if (sheet.id == id) return static_cast<int>(sheet.frames.size());
        if (std::ranges::find(sheet.frames, id, &PackedSheet::Frame::name) != sheet.frames.end()) return 1;
    }
    return 0;
}

// Numbers count from 1, and at() throws for 0 as well as for one past the end. A packed frame
// found by its own name ignores the number. The reference leads into the story, which must outlive
// it.
const Drawing& Story::drawingOf(const std::string& id, int number) const {
    if (const StoryPicture* found = picture(id)) return found->frames.at(number - 1);
    for (const StoryPackedSheet& sheet : packedSheets) {
        if (sheet.id == id) return sheet.frames.at(number - 1).drawing;
        const auto frame = std::ranges::find(sheet.frames, id, &PackedSheet::Frame::name);
        if (frame != sheet.frames.end()) return frame->drawing;
    }
    throw std::out_of_range("the story has no picture " + id);
}

// A packed sheet counts as one, but a frame of it named directly does not, nor does an unknown id.
bool Story::isSheet(const std::string& id) const {
    if (const StoryPicture* found = picture(id)) return found->isSheet();
    return std::ranges::find(packedSheets, id, &StoryPackedSheet::id) != packedSheets.end();
}

namespace {

// Copies the attributes first, then checks what they refer to, so the story must already hold its
// pictures and sounds.
ordered_json objectOf(const Story& story, pugi::xml_node element) {
    ordered_json object;
    copyFields(element, {kObjectFields, kPlaceFields}, {}, object);
    // A missing id reads as empty; no picture may have an empty id, so the check of frames below
    // refuses it.
    const std::string id = object.value("id", "");
    const long long frames = story.framesOf(id);
    if (frames == 0) throw std::runtime_error(fmt::format("the story has no picture \"{}\"", id));
    if (const pugi::xml_attribute action = element.attribute("action")) checkOneOf(action, kActions);
    if (const pugi::xml_attribute effect = element.attribute("actionEffect")) {
        // The allowed effects depend on whether the story names an extension: each case has its
        // own list, and an effect from the other list alone is refused.
        if (story.extension.empty()) {
            checkOneOf(effect, consts::toyActions);
        } else {
            checkOneOf(effect, consts::grumbleduffActions);
        }
    }
    if (const pugi::xml_attribute direction = element.attribute("loopDirection")) checkOneOf(direction, kDirections);
    if (object.contains("sound") &&
        std::ranges::find(story.sounds, object["sound"].get<std::string>(), &StorySound::id) == story.sounds.end())
        throw std::runtime_error(fmt::format("the story has no sound \"{}\"", object["sound"].get<std::string>()));
    if (object.contains("scale") && object["scale"].get<double>() <= 0)
        throw std::runtime_error("scale must be above 0");

    // An index picks one frame, counted from 1, and the object then gets none of the sprite
    // defaults below. A single picture has one frame, so only index 1 passes for it.
    if (object.contains("index")) {
        if (object["index"] < 1 || object["index"] > frames)
            throw std::runtime_error(fmt::format("\"{}\" has frames 1 to {}", id, frames));
    } else if (story.isSheet(id)) {
        // A sheet that shows no single frame is a sprite of all of them, as the page plays it.
        if (!object.contains("numOfFrames")) object["numOfFrames"] = frames;
        if (!object.contains("startFrame")) object["startFrame"] = 1;
        if (!object.contains("loopCount")) object["loopCount"] = 0;
        // Follows the number of frames played, whether given or filled in above: six frames give
        // 600.
        if (!object.contains("time")) object["time"] = 100 * object["numOfFrames"].get<long long>();
        // The last frame played, itself included: startFrame 3 with numOfFrames 4 ends at 6, which
        // a sheet of six allows and a sheet of five does not. The defaults must be in place before
        // this reads them.
        const long long last = object["startFrame"].get<long long>() + object["numOfFrames"].get<long long>() - 1;
        if (object["startFrame"] < 1 || last > frames)
            throw std::runtime_error(fmt::format("\"{}\" has frames 1 to {}", id, frames));
    } else if (object.contains("numOfFrames")) {
        throw std::runtime_error(fmt::format("\"{}\" is a single picture, not a sheet", id));
    }
    return object;
}

StoryText textOf(const Story& story, const Kit& kit, pugi::xml_node element) {
    StoryText text{.source = kit.locate(element)};
    copyFields(element, {kTextFields, kPlaceFields}, {"color", "say"}, text.item);
    // The story's own size fills in only where the text gives none; if neither does, the record
    // carries no size.
    if (!text.item.contains("size") && story.textSize) text.item["size"] = numberJson(*story.textSize);
    if (const pugi::xml_attribute color = element.attribute("color")) text.item["color"] = colorOf(color);
    if (!text.item.contains("x")) text.item["x"] = "center";
    // These values belong together, so without a y the offset and anchor are set here as well,
    // whatever the element gave for them.
    if (!text.item.contains("y")) {
        // Along the foot of the page, clear of its edge.
        text.item["y"] = "bottom";
        text.item["yOff"] = -36;
        text.item["anchorY"] = 1;
    }
    text.shown = linesOf(element.child_value());
    const pugi::xml_attribute said = element.attribute("say");
    text.spoken = said ? linesOf(said.value()) : text.shown;
    // planNarration pairs the spoken and shown lines by index, so a differing count would put the
    // wrong speech to a line.
    if (text.spoken.size() != text.shown.size())
        throw std::runtime_error("say=\"…\" must have as many lines as the text");
    for (std::size_t i = 0; i < text.shown.size(); ++i) {
        const std::vector<std::string> words = wordsOf(text.shown[i]);
        // all_of is true for an empty list, so this refuses a blank line as well as one of beats
        // alone.
        if (std::ranges::all_of(words, isBeat)) throw std::runtime_error(fmt::format("line {} has no words", i + 1));
        // Beats are a matter of timing on the page and are taken out of what the voice reads, also
        // when the spoken text is the shown one.
        std::erase_if(text.spoken[i], [](char c) { return c == '$'; });
    }
    return text;
}

StoryPage pageOf(const Story& story, const Kit& kit, pugi::xml_node element, long long id) {
    StoryPage page{.source = kit.locate(element)};
    ordered_json& record = page.record;
    record["id"] = id;
    for (const char* name : {"bg", "fg"}) {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (!attribute) continue;
        // Looks among the whole pictures only, so a packed sheet or a frame of one cannot be a bg
        // or fg.
        if (!story.picture(attribute.value()))
            throw std::runtime_error(fmt::format("the story has no picture \"{}\"", attribute.value()));
        record[name] = attribute.value();
    }
    if (const pugi::xml_attribute option = element.attribute("scaleOption"))
        record["scaleOption"] = valueOf(option, Kind::Whole);
    if (const pugi::xml_attribute color = element.attribute("bgColor")) record["bgColor"] = colorOf(color);
    // Each attribute read above is stored under its own name, so one that the record lacks is
    // unknown. This runs before objs is added, as an attribute of that name would pass afterwards.
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!record.contains(attribute.name()))
            throw std::runtime_error(fmt::format("<page> has no \"{}\"", attribute.name()));
    }
    if (!record.contains("bg") && !record.contains("bgColor"))
        throw std::runtime_error("the page needs a bg or a bgColor");
    // Set even for a page without objects, since checkAllUsed goes through it on each page.
    record["objs"] = ordered_json::array();
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        try {
            if (child.name() == std::string_view("object")) {
                record["objs"].push_back(objectOf(story, child));
            } else if (child.name() == std::string_view("text")) {
                // The narration of a line is named by its page and its number in the item, so two items would share it.
                if (page.text) throw std::runtime_error("a page has one text");
                page.text = textOf(story, kit, child);
            } else {
                throw std::runtime_error(fmt::format("a page holds <object>s and a <text>, not <{}>", child.name()));
            }
        } catch (const Error&) {
            // An Error already names its source and passes on as it is; any other exception gets
            // the place of this child below.
            throw;
        } catch (const std::exception& error) {
            throw Error(kit.locate(child), error.what());
        }
    }
    return page;
}

/// A picture that no page shows or a sound that no object plays would only weigh down the download.
void checkAllUsed(const Story& story) {
    std::set<std::string> shown;
    std::set<std::string> played;
    for (const StoryPage& page : story.pages) {
        for (const char* name : {"bg", "fg"}) {
            if (page.record.contains(name)) shown.insert(page.record[name].get<std::string>());
        }
        for (const ordered_json& object : page.record["objs"]) {
            shown.insert(object["id"].get<std::string>());
            if (object.contains("sound")) played.insert(object["sound"].get<std::string>());
        }
    }
    // These only count as shown: a story with an extension may have any of them without an object
    // using it, but nothing here demands that they exist.
    if (!story.extension.empty()) shown.insert(kExtensionPictures.begin(), kExtensionPictures.end());
    for (const StoryPicture& picture : story.pictures) {
        if (!shown.contains(picture.id)) throw Error(picture.source, "no page shows " + picture.id);
    }
    for (const StoryPackedSheet& sheet : story.packedSheets) {
        // A packed sheet is kept or refused as a whole, so one frame in use is enough for all the
        // others in it.
        const bool used = shown.contains(sheet.id) || std::ranges::any_of(sheet.frames, [&](const auto& frame) {
                              return shown.contains(frame.name);
                          });
        if (!used) throw Error(sheet.source, "no page shows a frame of " + sheet.id);
    }
    for (const StorySound& sound : story.sounds) {
        if (!played.contains(sound.id)) throw Error(sound.source, "no object plays " + sound.id);
    }
}

}  // namespace

Story Story::read(Kit& kit, const fs::path& file) {
    const pugi::xml_node root = kit.read(file);
    // The name comes from the file, not from an attribute: rabbit.xml gives "rabbit", from which
    // the id is derived.
    Story story{.source = kit.locate(root), .name = file.stem().string()};
    if (root.name() != std::string_view("story")) throw Error(story.source, "a story's root is <story>");
    story.title = root.attribute("title").value();
    story.author = root.attribute("author").value();
    story.extension = root.attribute("extension").value();
    story.hasTwins = root.attribute("twins").as_bool();
    story.rate = root.attribute("rate").as_double(1);
    story.id = idOf(story.name);
    if (const pugi::xml_attribute size = root.attribute("textSize")) story.textSize = numberOf(size);
    if (story.title.empty()) throw Error(story.source, "the story has no title");
    if (story.rate < kSlowestRate || story.rate > kFastestRate)
        throw Error(story.source, fmt::format("the rate must be from {} to {}", kSlowestRate, kFastestRate));
    for (const pugi::xml_attribute attribute : root.attributes()) {
        constexpr std::array kRootAttributes{"title", "author", "extension", "twins", "rate", "textSize"};
        if (std::ranges::find(kRootAttributes, std::string_view(attribute.name())) == kRootAttributes.end())
            throw Error(story.source, fmt::format("<story> has no \"{}\"", attribute.name()));
    }

    const ArtFile art(kit, root, {});
    // Goes through all the pictures before any page is read, so a page may stand above its
    // pictures in the file.
    for (const pugi::xml_node element : art.root().children()) {
        const std::string_view name = element.name();
        if (name == "image" || name == "sheet") {
            StoryPicture picture = pictureOf(art, element);
            // Pictures, packed sheets and packed frames share one set of names, since an object
            // refers to any of them by id. The check must come before the push, or the picture
            // would find itself.
            if (story.framesOf(picture.id)) throw Error(picture.source, "two pictures are called " + picture.id);
            story.pictures.push_back(std::move(picture));
        } else if (name == "packed") {
            StoryPackedSheet sheet = packedSheetOf(art, element);
            // The set finds a name repeated within the sheet, its own id included; framesOf then
            // finds those already taken by earlier pictures. Neither check covers the other's
            // case.
            std::set<std::string> ids{sheet.id};
            for (const PackedSheet::Frame& frame : sheet.frames) {
                if (!ids.insert(frame.name).second) throw Error(sheet.source, "two frames are called " + frame.name);
            }
            for (const std::string& id : ids) {
                if (story.framesOf(id)) throw Error(sheet.source, "two pictures are called " + id);
            }
            story.packedSheets.push_back(std::move(sheet));
        }
    }
    // Sounds have names of their own, so a sound and a picture may share an id.
    std::set<std::string> soundIds;
    for (const pugi::xml_node element : root.children("sound")) {
        StorySound sound = soundOf(kit, element);
        if (!soundIds.insert(sound.id).second) throw Error(sound.source, "two sounds are called " + sound.id);
        story.sounds.push_back(std::move(sound));
    }
    for (const pugi::xml_node element : root.children("page")) {
        try {
            // The size is the number of pages before this one, so the first page gets the story's
            // id plus 1.
            story.pages.push_back(
                pageOf(story, kit, element, story.id + static_cast<long long>(story.pages.size()) + 1));
        } catch (const Error&) {
            throw;
        } catch (const std::exception& error) {
            throw Error(kit.locate(element), error.what());
        }
    }
    for (const pugi::xml_node element : root.children()) {
        const std::string_view name = element.name();
        // Besides the fixed names, an element may be a macro of the kit or one that a <define> in
        // this story names.
        const bool known = name == "image" || name == "sheet" || name == "packed" || name == "sound" ||
                           name == "page" || name == "define" || name == "let" || name == "defs" ||
                           kit.macro(element.name()) || root.find_child_by_attribute("define", "name", element.name());
        // Text and comments have no element type and pass.
        if (element.type() == pugi::node_element && !known)
            throw Error(kit.locate(element), fmt::format("a story holds no <{}>", name));
    }
    if (story.pages.empty()) throw Error(story.source, "the story has no page");
    // The ids leave room for 99 pages: the hundredth would get the story's id plus 100, the first
    // id of the next slot.
    if (story.pages.size() >= kIdStep)
        throw Error(story.source, fmt::format("a story has fewer than {} pages", kIdStep));
    // Needs the finished pages, as it gathers what they show and play.
    checkAllUsed(story);
    return story;
}

// `texts` has one entry for each page, empty where a page has no text. It is a parameter so that
// planNarration can ask for the record twice: with the lines as written for the key, and with
// their added beats for the file.
ordered_json Story::record(const std::vector<std::vector<std::string>>& texts) const {
    ordered_json data{{"id", id},
                      {"pack_name", name},
                      {"pack_display_name", title},
                      {"version", kRecordVersion},
                      {"pack_type", "Story"},
                      {"pack_subtype", "fixed"},
                      {"scene_type", "standalone"},
                      {"isPreloadedPack", false}};
    // front() relies on read() having refused a story without pages. If the first page has only a
    // bgColor, the record has no bg_image.
    if (pages.front().record.contains("bg")) data["bg_image"] = pages.front().record["bg"];
    if (!author.empty()) data["author"] = author;
    if (!extension.empty()) data["story_ext"] = extension;
    data["assets"] = ordered_json::array();
    for (const StoryPicture& picture : pictures) data["assets"].push_back(picture.row());
    // A packed sheet is found by its name, and each of its frames by its own, in the sheet of that name.
    data["sheets"] = ordered_json::array();
    for (const StoryPackedSheet& sheet : packedSheets) {
        data["sheets"].push_back({sheet.id, StoryPackedSheet::kFolder});
        // A sheet "toys" with the frames "ball" and "kite" gives three rows, all with "toys" in
        // second place.
        data["assets"].push_back({sheet.id, sheet.id, "sheet"});
        for (const PackedSheet::Frame& frame : sheet.frames) data["assets"].push_back({frame.name, sheet.id, "sheet"});
    }
    data["pages"] = ordered_json::array();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A copy, so that adding the text leaves the story's own page unchanged.
        ordered_json page = pages[i].record;
        page["text"] = ordered_json::array();
        if (pages[i].text) {
            ordered_json item = pages[i].text->item;
            std::string joined;
            // The reverse of linesOf: the lines "a" and "b" become "a#b". An empty `joined` marks
            // the first line, which works because textOf lets no line be empty.
            for (const std::string& line : texts.at(i)) joined += (joined.empty() ? "" : "#") + line;
            item["v"] = joined;
            page["text"].push_back(item);
        }
        data["pages"].push_back(page);
    }
    return data;
}

}  // namespace plimble::content
