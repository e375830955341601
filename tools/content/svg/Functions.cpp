/*
 * Evaluates the functions that expressions call by name. callFunction finds the name in a table,
 * checks the argument count against that row's bounds and hands the evaluator a Call, which joins
 * the arguments with the caller's definitions. The evaluators read arguments by index on the
 * strength of those bounds, so a row and its evaluator must change together. Gradients and blurs
 * store an SVG element in the definitions and return a reference to it; the other functions only
 * return a value.
 */
#include "content/svg/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "content/core/Key.h"
#include "content/svg/Color.h"

namespace plimble::content {

namespace {

// One degree in radians: sin and cos multiply by it and atan2 divides by it, so expressions deal
// in degrees throughout.
constexpr double kDegree = std::numbers::pi / 180;
// Still a bound that callFunction enforces: a call with 1001 arguments is refused.
constexpr std::size_t kAny = 1000;

// Holds references only, so it must not outlive the callFunction call whose arguments and
// definitions it looks at.
struct Call {
    const std::vector<Value>& arguments;
    Definitions& definitions;

    double operator[](std::size_t index) const { return arguments[index].number(); }
    Color color(std::size_t index) const { return Color::parse(arguments[index].text()); }

    /// Defines an element under an id that comes from its content, and refers to it.
    Value define(std::string_view element, std::string_view attributes, std::string_view content) const {
        // The same element, attributes and content give the same id, so asking twice for one
        // gradient rewrites a single entry instead of adding another. The "d" is there because an
        // XML id may not begin with a digit, which a hex text can.
        const std::string id = "d" + Key().add(element).add(attributes).add(content).hex().substr(0, 10);
        definitions[id] = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, content);
        return "url(#" + id + ")";
    }
};

/// The arguments are colours, evenly spread unless a number after one gives its offset.
Value gradient(const Call& call, std::string_view element, std::string_view attributes) {
    const std::vector<Value>& arguments = call.arguments;
    // Colours less one, the number of steps between evenly spread stops. It can be 0 for one
    // colour with an offset, but then the offset is used and nothing is divided by it.
    const auto gaps =
        static_cast<double>(std::ssize(arguments) - std::ranges::count_if(arguments, &Value::isNumber) - 1);
    std::string stops;
    // `i` walks the arguments and `stop` counts the colours. An unplaced colour is spread by its
    // place among all colours, whatever offsets its neighbours have: for (a, b, 0.8, c) there are
    // 2 gaps, so a lies at 0/2 = 0, b at 0.8 and c at 2/2 = 1.
    for (std::size_t i = 0, stop = 0; i < arguments.size(); ++i, ++stop) {
        const Color color = call.color(i);
        const bool placed = i + 1 < arguments.size() && arguments[i + 1].isNumber();
        // The alpha goes into stop-opacity, so the colour is rebuilt from red, green and blue
        // alone. `++i` steps over the offset just used, which would otherwise be parsed as the
        // next colour.
        stops += fmt::format(R"(<stop offset="{:.4}" stop-color="{}" stop-opacity="{:.4}"/>)",
                             placed ? call[++i] : static_cast<double>(stop) / gaps,
                             Color{color.red, color.green, color.blue}.hex(), color.alpha);
    }
    return call.define(element, attributes, stops);
}

Value blur(const Call& call) {
    // The region reaches a full width and height beyond the shape on each side, since a filter's
    // result is cut off at its region and SVG's default adds only a tenth.
    return call.define("filter", R"(x="-100%" y="-100%" width="300%" height="300%")",
                       fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", call[0]));
}

Value withAlpha(const Call& call) {
    Color color = call.color(0);
    color.alpha = call[1];
    return color.hex();
}

/// A number from 0 up to 1 that depends on the arguments alone.
Value random(const Call& call) {
    // The first eight hex digits are a 32-bit number, divided here by 2^32: 80000000 gives 0.5 and
    // ffffffff stays just below 1. Seeds count as text, so numbers that agree after rounding to
    // four decimals give the same result.
    Key key;
    for (const Value& seed : call.arguments) key.add(seed.text());
    return std::ldexp(static_cast<double>(std::stoul(key.hex().substr(0, 8), nullptr, 16)), -32);
}

Value pick(const Call& call) {
    const auto choices = static_cast<double>(call.arguments.size() - 1);
    // Wraps the index round the choices, negative ones too, then drops its fraction. With three
    // choices 7 becomes 7 - 3 * 2 = 1, the second, and -1 becomes -1 + 3 = 2, the last.
    return call.arguments[1 + static_cast<std::size_t>(call[0] - choices * std::floor(call[0] / choices))];
}

/// The points of a star around the origin, its first tip upwards.
Value star(const Call& call) {
    std::string points;
    // Even corners take the second argument as radius and odd ones the third. For (5, 10, 4) ten
    // corners stand 36 degrees apart, starting with "0,-10 2.3511,-3.2361"; the cosine is negated
    // because y grows downwards in SVG.
    for (int corner = 0; corner < 2 * call[0]; ++corner) {
        const double radius = call[1 + corner % 2];
        const double angle = corner * std::numbers::pi / call[0];
        points += Value(radius * std::sin(angle)).text() + "," + Value(-radius * std::cos(angle)).text() + " ";
    }
    return points;
}

// One row of the table; both bounds are inclusive.
struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Value (*evaluate)(const Call&);
};

// The evaluators are plain function pointers, so a lambda here can capture nothing and gets all it
// needs through its Call.
constexpr Function kFunctions[] = {
    {"abs", 1, 1, [](const Call& c) -> Value { return std::abs(c[0]); }},
    {"floor", 1, 1, [](const Call& c) -> Value { return std::floor(c[0]); }},
    {"round", 1, 1, [](const Call& c) -> Value { return std::round(c[0]); }},
    {"sqrt", 1, 1, [](const Call& c) -> Value { return std::sqrt(c[0]); }},
    {"pow", 2, 2, [](const Call& c) -> Value { return std::pow(c[0], c[1]); }},
    {"min", 2, 2, [](const Call& c) -> Value { return std::min(c[0], c[1]); }},
    {"max", 2, 2, [](const Call& c) -> Value { return std::max(c[0], c[1]); }},
    {"lerp", 3, 3, [](const Call& c) -> Value { return std::lerp(c[0], c[1], c[2]); }},
    {"sin", 1, 1, [](const Call& c) -> Value { return std::sin(c[0] * kDegree); }},
    {"cos", 1, 1, [](const Call& c) -> Value { return std::cos(c[0] * kDegree); }},
    {"atan2", 2, 2, [](const Call& c) -> Value { return std::atan2(c[0], c[1]) / kDegree; }},
    {"random", 1, kAny, random},
    {"pick", 2, kAny, pick},
    {"star", 3, 3, star},
    {"lighter", 2, 2, [](const Call& c) -> Value { return c.color(0).lighter(c[1]).hex(); }},
    {"darker", 2, 2, [](const Call& c) -> Value { return c.color(0).darker(c[1]).hex(); }},
    {"mix", 3, 3, [](const Call& c) -> Value { return c.color(0).mixed(c.color(1), c[2]).hex(); }},
    {"hsl", 3, 3, [](const Call& c) -> Value { return Color::fromHsl(c[0], c[1], c[2]).hex(); }},
    {"alpha", 2, 2, withAlpha},
    {"vertical", 2, kAny, [](const Call& c) { return gradient(c, "linearGradient", R"(x2="0" y2="1")"); }},
    {"horizontal", 2, kAny, [](const Call& c) { return gradient(c, "linearGradient", ""); }},
    {"diagonal", 2, kAny, [](const Call& c) { return gradient(c, "linearGradient", R"(y2="1")"); }},
    {"radial", 2, kAny, [](const Call& c) { return gradient(c, "radialGradient", ""); }},
    {"ball", 2, kAny, [](const Call& c) { return gradient(c, "radialGradient", R"(cx=".38" cy=".3" r=".78")"); }},
    {"blur", 1, 1, blur},
};

}  // namespace

Value callFunction(const std::string& name, const std::vector<Value>& arguments, Definitions& definitions) {
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw std::runtime_error("no function is named \"" + name + "\"");
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw std::runtime_error(fmt::format("{}() cannot take {} arguments", name, arguments.size()));
    }
    return function->evaluate({arguments, definitions});
}

}  // namespace plimble::content
