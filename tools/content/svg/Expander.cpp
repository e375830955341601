/*
 * Walks a source tree and builds an output tree from it. expand() places errors and hands elements
 * to expandElement(), which chooses between a built-in construct, a macro and a plain copy; these
 * go deeper through expandChildren(). Names live in scopes chained along the recursion, so a block
 * sees the names around it. The macro calls in progress form a second chain that starts at call_;
 * it tells <children/> what to insert and an error where the macro was used. The <defs> directly
 * under the root go to the shared definitions instead of the output.
 */
#include "content/svg/Expander.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "content/svg/Expression.h"

namespace plimble::content {

namespace {

// Up to 64 calls may be open inside one another; the next one throws.
constexpr int kDeepestMacro = 64;

/// The elements that are drawn on their own: each has its W and H, and numbers its macro calls afresh.
constexpr std::string_view kPictures[] = {"image", "sheet", "packed", "frame"};

/// What any macro call may carry besides the macro's parameters.
constexpr std::string_view kPlacement[] = {"x", "y", "rotate", "scale", "flip"};
constexpr std::string_view kPresentation[] = {"transform", "opacity", "filter", "clip-path", "mask"};

bool isOneOf(std::string_view name, const auto& names) { return std::ranges::find(names, name) != std::end(names); }

// `name` holds the macro's own name, so a call cannot pass it as a parameter.
bool isParameter(pugi::xml_node macro, const char* name) {
    return name != std::string_view("name") && macro.attribute(name);
}

}  // namespace

std::string toXml(pugi::xml_node node) {
    std::ostringstream xml;
    // The raw format adds no line breaks or indents and writes a space before an attribute and
    // double quotes around its value, which is the form that ArtFile.cpp searches for.
    node.print(xml, "", pugi::format_raw);
    return std::move(xml).str();
}

void Expander::expandChildren(pugi::xml_node from, pugi::xml_node into, Scope& scope) {
    for (const pugi::xml_node child : from.children()) expand(child, into, scope);
}

void Expander::expand(pugi::xml_node node, pugi::xml_node into, Scope& scope) {
    try {
        if (node.type() == pugi::node_element) return expandElement(node, into, scope);
        into.append_child(pugi::node_pcdata).set_value(interpolate(node.value(), scope, definitions_).text().c_str());
    } catch (const Error&) {
        // It already names the innermost node, so the outer levels of the recursion must not place
        // it again.
        throw;
    } catch (const std::runtime_error& error) {
        const std::string caller = call_ ? " (used at " + kit_.locate(call_->element) + ")" : "";
        throw Error(kit_.locate(node), error.what() + caller);
    }
}

void Expander::expandElement(pugi::xml_node element, pugi::xml_node into, Scope& scope) {
    const std::string_view name = element.name();
    // A definition draws nothing where it stands; macroFor() looks it up in the source tree. The
    // built-in names are tested before macros, so a macro cannot replace them.
    if (name == "define") return;
    if (name == "let") {
        // The names go straight into the scope of the enclosing block, in order, so later
        // attributes and the siblings that follow can use them.
        for (const pugi::xml_attribute each : element.attributes()) scope.set(each.name(), valueOf(each, scope));
    } else if (name == "if") {
        if (valueOf(element.attribute("test"), scope).isTrue()) expandBlock(element, into, scope);
    } else if (name == "repeat") {
        expandRepeat(element, into, scope);
    } else if (name == "defs" && element.parent() == element.root().first_child()) {
        expandDefs(element, scope);
    } else if (name == "children") {
        expandCallersChildren(into);
    } else if (const pugi::xml_node macro = macroFor(element)) {
        expandMacro(macro, element, into, scope);
    } else {
        copyElement(element, into, scope);
    }
}

void Expander::expandBlock(pugi::xml_node from, pugi::xml_node into, const Scope& outer) {
    Scope scope{&outer};
    expandChildren(from, into, scope);
}

void Expander::expandRepeat(pugi::xml_node repeat, pugi::xml_node into, const Scope& scope) {
    std::vector<Value> values;
    if (const pugi::xml_attribute each = repeat.attribute("each")) {
        std::istringstream words(valueOf(each, scope).text());
        for (std::string word; words >> word;) values.emplace_back(word);
    } else {
        const double count = valueOf(repeat.attribute("count"), scope).number();
        // A count of 2.5 gives 0, 1 and 2; zero or less gives no turn.
        for (int i = 0; i < count; ++i) values.emplace_back(i);
    }

    for (int i = 0; i < std::ssize(values); ++i) {
        // Each turn has its own scope, so a <let> does not last into the next one. With each="a b"
        // and index="n", the turns see n = 0, i = a and then n = 1, i = b.
        Scope turn{&scope};
        if (const pugi::xml_attribute index = repeat.attribute("index")) turn.set(index.value(), i);
        turn.set(repeat.attribute("as").as_string("i"), values[i]);
        expandChildren(repeat, into, turn);
    }
}

void Expander::expandDefs(pugi::xml_node defs, const Scope& scope) {
    pugi::xml_document expanded;
    expandBlock(defs, expanded, scope);
    // Only the text is kept, under its id; a later definition with the same id replaces the
    // earlier one, even one that came from the kit.
    for (const pugi::xml_node each : expanded.children()) definitions_[each.attribute("id").value()] = toXml(each);
}

void Expander::expandMacro(pugi::xml_node macro, pugi::xml_node element, pugi::xml_node into, const Scope& scope) {
    if (depth_ == kDeepestMacro) throw std::runtime_error(fmt::format("<{}> uses itself without end", element.name()));
    const pugi::xml_node group = placedGroup(macro, element, into, scope);

    Scope inner{&scope};
    // Differs for each call within a picture: the second call in an outermost picture gets "m1-2",
    // and the first in a picture nested there gets "m2-1". The depth is needed because the count
    // starts again in the nested one.
    inner.set("self", fmt::format("m{}-{}", pictureDepth_, ++callsInPicture_));
    for (const pugi::xml_attribute parameter : macro.attributes()) {
        if (!isParameter(macro, parameter.name())) continue;
        const pugi::xml_attribute given = element.attribute(parameter.name());
        // What the call gives is worked out with the caller's names, a default with the macro's.
        // So with w="10" h="{w}", a call that says w="20" gets h = 20 too; a default can use only
        // parameters listed before it.
        inner.set(parameter.name(), given ? valueOf(given, scope) : valueOf(parameter, inner));
    }

    // The record lives in this stack frame, so call_ must be set back before the method returns.
    const Call call{element, scope, call_};
    call_ = &call;
    ++depth_;
    expandChildren(macro, group, inner);
    --depth_;
    call_ = call.caller;
}

/// The children see the caller's names, and the size of a picture that the macro has put around them.
void Expander::expandCallersChildren(pugi::xml_node into) {
    if (!call_) throw std::runtime_error("<children/> stands outside a macro");
    // The inserted children belong to the caller, so a <children/> among them must mean the
    // caller's own call. If call_ stayed, a macro that hands its <children/> on to another macro
    // would insert the same nodes without end.
    const Call* call = std::exchange(call_, call_->caller);
    Scope scope{&call->scope};
    for (pugi::xml_node around = into; around; around = around.parent()) {
        if (!isOneOf(around.name(), kPictures) || !around.attribute("width")) continue;
        scope.set("W", around.attribute("width").as_double());
        scope.set("H", around.attribute("height").as_double());
        break;
    }
    expandChildren(call->element, into, scope);
    call_ = call;
}

void Expander::copyElement(pugi::xml_node element, pugi::xml_node into, const Scope& scope) {
    pugi::xml_node copy = into.append_child(element.name());
    for (const pugi::xml_attribute each : element.attributes()) {
        copy.append_attribute(each.name()) = valueOf(each, scope).text().c_str();
    }
    if (!isOneOf(element.name(), kPictures)) return expandBlock(element, copy, scope);

    // ArtFile::sourceOf() reads this. Inside a macro it names the place of the call, not the
    // macro's own line.
    copy.append_attribute("source") = kit_.locate(call_ ? call_->element : element).c_str();
    Scope picture{&scope};
    // Read from the copy, where expressions are already worked out; a picture without a width
    // keeps the W around it.
    if (copy.attribute("width")) picture.set("W", copy.attribute("width").as_double());
    if (copy.attribute("height")) picture.set("H", copy.attribute("height").as_double());
    // Numbering afresh keeps a picture's SVG, and so its key, from depending on the pictures before it.
    const int outerCalls = std::exchange(callsInPicture_, 0);
    ++pictureDepth_;
    expandChildren(element, copy, picture);
    --pictureDepth_;
    callsInPicture_ = outerCalls;
}

/// A macro of the element's own file comes before one of the kit.
pugi::xml_node Expander::macroFor(pugi::xml_node element) const {
    // The root is that of the file where the element was written, so a macro's content is looked
    // up in the macro's file, not in its caller's. Only definitions directly under the root are
    // found.
    const pugi::xml_node own = element.root().first_child().find_child_by_attribute("define", "name", element.name());
    return own ? own : kit_.macro(element.name());
}

/// The group that places a macro's content, or `into` itself if the call says nothing but parameters.
pugi::xml_node Expander::placedGroup(pugi::xml_node macro, pugi::xml_node element, pugi::xml_node into,
                                     const Scope& scope) {
    std::map<std::string, std::string> given;
    for (const pugi::xml_attribute each : element.attributes()) {
        if (isParameter(macro, each.name())) continue;
        if (!isOneOf(each.name(), kPlacement) && !isOneOf(each.name(), kPresentation)) {
            throw std::runtime_error(fmt::format("<{}> has no parameter \"{}\"", element.name(), each.name()));
        }
        given[each.name()] = valueOf(each, scope).text();
    }
    if (given.empty()) return into;

    const auto number = [&](const char* name, double unsaid) {
        return given.contains(name) ? Value(given[name]).number() : unsaid;
    };
    const double scale = number("scale", 1);
    // SVG applies the rightmost step first: scale, rotate, translate, then any transform that the
    // call gave itself. With x = 10, scale = 2 and flip = 1, the point (3, 1) goes to (-6, 2) and
    // then to (4, 2).
    given["transform"] += fmt::format(" translate({} {}) rotate({}) scale({} {})", number("x", 0), number("y", 0),
                                      number("rotate", 0), number("flip", 0) != 0 ? -scale : scale, scale);
    pugi::xml_node group = into.append_child("g");
    for (const auto& [name, value] : given) {
        if (isOneOf(name, kPresentation)) group.append_attribute(name.c_str()) = value.c_str();
    }
    return group;
}

Value Expander::valueOf(pugi::xml_attribute attribute, const Scope& scope) {
    return interpolate(attribute.value(), scope, definitions_);
}

}  // namespace plimble::content
