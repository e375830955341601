/*
 * Turns the text of a particle file into a record without a full XML parser. parse goes from one
 * opening bracket to the next, takes the tag's name, splits what follows into tokens and reads
 * them as pairs of attribute and value. Each value that is a number goes into the map under a key
 * made from tag and attribute. load puts the file access and the choice of texture around it.
 */
#include "media/emitters/Pex.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/Storage.h"

namespace plimble::pex {
namespace {

bool inTagName(unsigned char character) { return std::isalnum(character) || character == ':'; }
bool inToken(unsigned char character) { return std::isalnum(character) || character == '.' || character == '-'; }

/// Names and values, in turn.
std::vector<std::string> tokensOf(std::string_view attributes) {
    std::vector<std::string> tokens;
    for (auto at = attributes.begin(); (at = std::find_if(at, attributes.end(), inToken)) != attributes.end();) {
        const auto end = std::find_if_not(at, attributes.end(), inToken);
        tokens.emplace_back(std::exchange(at, end), end);
    }
    return tokens;
}

// The tag maxParticles with value gives maxParticles, startColor with red gives startColorRed, and
// sourcePosition with x gives sourcePositionx, as x and y keep their small letters.
std::string keyOf(const std::string& tag, std::string attribute) {
    if (attribute == "value") return tag;
    if (attribute != "x" && attribute != "y") attribute[0] = static_cast<char>(std::toupper(attribute[0]));
    return tag + attribute;
}

// The whole token must be one finite number: 12abc gives nothing, and neither do inf and nan,
// which from_chars accepts.
std::optional<double> numberIn(const std::string& token) {
    double number = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    if (error != std::errc{} || end != token.data() + token.size() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

EmitterRecord parse(std::string_view xml) {
    std::map<std::string, double> numbers;
    std::string textureName;
    for (std::size_t open = xml.find('<'); open != std::string_view::npos; open = xml.find('<', open + 1)) {
        // Without a closing bracket the length comes out huge, and substr cuts it down to the end
        // of the text.
        const std::string_view inside = xml.substr(open + 1, xml.find('>', open) - open - 1);
        const std::string tag{inside.begin(), std::ranges::find_if_not(inside, inTagName)};
        // Closing tags, comments and declarations begin with a slash, an exclamation mark or a
        // question mark, so their tag name is empty.
        if (tag.empty()) continue;
        const std::vector<std::string> tokens = tokensOf(inside.substr(tag.size()));
        for (std::size_t value = 1; value < tokens.size(); value += 2) {
            const std::string& attribute = tokens[value - 1];
            if (tag == "texture" && attribute == "name") textureName = tokens[value];
            if (const auto number = numberIn(tokens[value])) numbers[keyOf(tag, attribute)] = *number;
        }
    }
    // The span ends up under both spellings, and a zero becomes 1 in both.
    if (const auto life = numbers.find("particleLifeSpan"); life != numbers.end()) {
        if (life->second == 0) life->second = 1;
        numbers["particleLifespan"] = life->second;
    }
    return {numbers, textureName};
}

std::optional<EmitterRecord> load(Engine& engine, const std::string& path, const std::string& texture) {
    const auto xml = engine.storage().read(File::resource(path));
    if (!xml) {
        engine.reportMissing(path + " not found");
        return {};
    }
    EmitterRecord record = parse(*xml);
    if (!texture.empty()) record.textureFileName = texture;
    return record;
}

}  // namespace plimble::pex
