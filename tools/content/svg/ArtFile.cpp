/*
 * Turns an XML source into drawings that stand on their own. The constructors run an Expander over
 * the source and keep the worked-out tree, along with a copy of the kit's definitions to which the
 * source's own are added. A drawing is then cut from an element of that tree: its children are
 * checked, written out as XML and searched for ids, and the definitions that those ids need go in
 * front. Errors are placed by the `source` attributes that the Expander leaves on pictures.
 */
#include "content/svg/ArtFile.h"

#include <algorithm>
#include <set>

#include "content/svg/Expander.h"

namespace plimble::content {

namespace {

/// librsvg skips what it does not know, so a misspelt macro would vanish without a word.
bool isDrawable(std::string_view name) {
    constexpr std::string_view kElements[] = {
        "circle",         "clip",   "clipPath", "defs",   "ellipse", "filter",  "g",        "line",
        "linearGradient", "marker", "mask",     "path",   "pattern", "polygon", "polyline", "radialGradient",
        "rect",           "stop",   "svg",      "symbol", "text",    "tspan",   "use"};
    // Filter steps are told by their shape, so "feBlend" passes and "feather" does not; the size
    // test keeps name[2] inside the name.
    const bool isFilterStep = name.size() > 2 && name.starts_with("fe") && name[2] >= 'A' && name[2] <= 'Z';
    return (isFilterStep && name != "feDropShadow") || std::ranges::count(kElements, name) > 0;
}

/// The words that follow each of the `openings`, up to a quote or a bracket.
std::set<std::string> wordsAfter(std::string_view svg, std::initializer_list<std::string_view> openings) {
    std::set<std::string> words;
    for (const std::string_view opening : openings) {
        for (std::size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
            at += opening.size();
            // Without a closing mark the length runs past the end, and substr stops at the end of
            // the text.
            words.emplace(svg.substr(at, svg.find_first_of("\")", at) - at));
        }
    }
    return words;
}

/// Appends to `defs` what the SVG refers to and `defined` lacks, and what that refers to in turn.
void collectDefinitions(const std::string& svg, const Definitions& all, std::set<std::string>& defined,
                        std::string& defs) {
    // The text's own ids count as defined before its references are followed, so definitions that
    // refer to each other in a circle end the recursion instead of being added again.
    defined.merge(wordsAfter(svg, {" id=\""}));
    for (const std::string& id : wordsAfter(svg, {"url(#", "href=\"#"})) {
        // Asked on each turn, since the definition added for an earlier id may have brought this
        // one in.
        if (defined.contains(id)) continue;
        const auto found = all.find(id);
        if (found == all.end()) throw std::runtime_error("nothing has the id \"" + id + "\"");
        defs += found->second;
        collectDefinitions(found->second, all, defined, defs);
    }
}

}  // namespace

ArtFile::ArtFile(Kit& kit, const fs::path& file, const std::map<std::string, Value, std::less<>>& variables)
    : ArtFile(kit, kit.read(file), variables) {}

ArtFile::ArtFile(const Kit& kit, pugi::xml_node source, const std::map<std::string, Value, std::less<>>& variables)
    : name_(kit.locate(source)), definitions_(kit.definitions()) {
    Scope scope{&kit.constants(), variables};
    Expander(kit, definitions_).expand(source, xml_, scope);
}

std::string ArtFile::sourceOf(pugi::xml_node element) const {
    while (element && !element.attribute("source")) element = element.parent();
    return element ? element.attribute("source").value() : name_;
}

Drawing ArtFile::drawingOf(pugi::xml_node element, int width, int height) const {
    if (width <= 0 || height <= 0) throw Error(sourceOf(element), "the picture needs a width and a height");
    checkElements(element);

    std::string body;
    for (const pugi::xml_node child : element.children()) body += toXml(child);
    std::set<std::string> defined;
    std::string defs;
    try {
        collectDefinitions(body, definitions_, defined, defs);
    } catch (const std::runtime_error& error) {
        throw Error(sourceOf(element), error.what());
    }
    return {width, height, "<defs>" + defs + "</defs>" + body};
}

void ArtFile::checkElements(pugi::xml_node element) const {
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!isDrawable(child.name())) {
            throw Error(sourceOf(element),
                        "<" + std::string(child.name()) + "> is neither a macro nor SVG that we draw");
        }
        checkElements(child);
    }
}

}  // namespace plimble::content
