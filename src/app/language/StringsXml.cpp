/*
 * Converts a language's table to XML and back with two recursive walks that mirror each other:
 * `write` with `writeChildren`, and `read`. The element's name carries the kind of value, so what
 * one walk writes the other must recognise.
 */
#include "app/language/StringsXml.h"

#include <sstream>

#include <pugixml.hpp>

#include "app/json/Fields.h"

namespace plimble {
namespace {

constexpr const char* kRoot = "resources";

void writeChildren(pugi::xml_node parent, const Json& value);

pugi::xml_node write(pugi::xml_node parent, const Json& value) {
    if (value.isList() || value.isObject()) {
        const pugi::xml_node node = parent.append_child(value.isList() ? "list" : "map");
        writeChildren(node, value);
        return node;
    }
    std::string text;
    if (!decode(value, text)) return {};  // the file's version is nothing to translate
    pugi::xml_node node = parent.append_child("string");
    node.text() = text.c_str();
    return node;
}

void writeChildren(pugi::xml_node parent, const Json& value) {
    for (const Json& item : value.items()) write(parent, item);
    // For a member that is not text `write` returns a null node, on which pugixml ignores the
    // added attribute, so that member leaves no trace.
    for (const auto& [key, member] : value.members()) write(parent, member).append_attribute("name") = key.c_str();
}

Json read(pugi::xml_node node) {
    const std::string_view kind = node.name();
    if (kind == "string") return encode(std::string{node.text().get()});
    // Whatever is neither "string" nor "list" is read as a map. The root element relies on this,
    // since its name is neither.
    Json value = kind == "list" ? Json::list() : Json::object();
    for (const pugi::xml_node child : node.children()) {
        if (kind == "list") {
            value.add(read(child));
        } else {
            value.set(child.attribute("name").value(), read(child));
        }
    }
    return value;
}

}  // namespace

std::string stringsToXml(const Json& table) {
    pugi::xml_document document;
    writeChildren(document.append_child(kRoot), table);
    std::ostringstream xml;
    document.save(xml, "    ");
    return xml.str();
}

Json stringsFromXml(const std::string& xml) {
    pugi::xml_document document;
    // A fragment of a sentence may be a lone space.
    if (!document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    // XML without the expected root gives a null node, which `read` turns into an empty object,
    // not an absent value.
    return read(document.child(kRoot));
}

}  // namespace plimble
