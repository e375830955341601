/*
 * Converts values between number and text when they are read, and looks names up from the
 * innermost scope outwards.
 */
#include "content/svg/Value.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace plimble::content {

namespace {

std::optional<double> parseNumber(const std::string& text) {
    double number = 0;
    // The whole text must be consumed, so "12px", " 5" and the empty text are no numbers;
    // from_chars does not depend on the locale.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

bool Value::isNumber() const {
    return std::holds_alternative<double>(value_) || parseNumber(std::get<std::string>(value_));
}

double Value::number() const {
    if (const double* number = std::get_if<double>(&value_)) return *number;
    if (const std::optional<double> number = parseNumber(text())) return *number;
    throw std::runtime_error("\"" + text() + "\" is not a number");
}

std::string Value::text() const {
    if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
    // Checked only on writing, so an infinite or undefined number may still occur midway through a
    // calculation.
    if (!std::isfinite(number())) throw std::runtime_error("the result is not a finite number");
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number() * 10000) / 10000 + 0.0);
}

const Value& Scope::get(std::string_view name) const {
    // The nearest scope wins: an inner name hides the same name further out.
    if (const auto found = values.find(name); found != values.end()) return found->second;
    if (!outer) throw std::runtime_error(fmt::format("nothing is named \"{}\"", name));
    return outer->get(name);
}

}  // namespace plimble::content
