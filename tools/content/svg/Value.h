#pragma once

#include <map>
#include <string>
#include <variant>

namespace plimble::content {

/// What an expression gives: a number or a text, each readable as the other.
class Value {
public:
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}

    bool isNumber() const;

    /// Throws if it is a text that is no number.
    double number() const;

    /// A number is written with at most four decimals.
    std::string text() const;

    /// Everything is true but zero and the empty text.
    bool isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }

private:
    std::variant<double, std::string> value_;
};

/// The names that an expression can see: its own, then those of the scopes around it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, Value, std::less<>> values;

    /// Throws if the name is unknown.
    const Value& get(std::string_view name) const;
    void set(const std::string& name, Value value) { values.insert_or_assign(name, std::move(value)); }
};

/// The gradients, filters and other <defs> that pictures may refer to, as SVG by id.
using Definitions = std::map<std::string, std::string>;

}  // namespace plimble::content
