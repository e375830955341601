#include "app/json/Json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace plimble {
namespace {

using Value = nlohmann::json;

/// Copying and writing a value recurse, so a hostile file must not choose how deep.
constexpr int kMaxDepth = 64;

}  // namespace

Json::Json(const Scalar& value)
    : value_(std::visit([](const auto& plain) { return std::make_shared<Value>(plain); }, value)) {}

Json Json::object() { return Json{std::make_shared<Value>(Value::object())}; }

Json Json::list() { return Json{std::make_shared<Value>(Value::array())}; }

Json Json::parse(std::string_view text) {
    const auto keep = [](int depth, Value::parse_event_t, Value&) { return depth <= kMaxDepth; };
    auto value =
        std::make_shared<Value>(Value::parse(text, keep, /*allow_exceptions=*/false, /*ignore_comments=*/true));
    return value->is_discarded() ? Json{} : Json{std::move(value)};
}

Json::operator bool() const { return value_ && !value_->is_null(); }

bool Json::isObject() const { return value_ && value_->is_object(); }

bool Json::isList() const { return value_ && value_->is_array(); }

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto member = value_->find(key);
    return member == value_->end() ? Json{} : part(*member);
}

Json Json::at(std::size_t index) const { return isList() && index < value_->size() ? part((*value_)[index]) : Json{}; }

std::vector<Json> Json::items() const {
    if (!isList()) return {};
    std::vector<Json> items;
    for (Value& item : *value_) items.push_back(part(item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (!isObject()) return {};
    std::vector<std::pair<std::string, Json>> members;
    for (auto& [key, member] : value_->get_ref<Value::object_t&>()) members.emplace_back(key, part(member));
    return members;
}

std::optional<Scalar> Json::scalar() const {
    if (!value_) return std::nullopt;
    if (value_->is_boolean()) return value_->get<bool>();
    if (value_->is_string()) return value_->get<std::string>();
    if (!value_->is_number()) return std::nullopt;

    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const bool tooLarge = value_->is_number_unsigned() && value_->get<std::uint64_t>() > kLargest;
    if (value_->is_number_float() || tooLarge) return value_->get<double>();
    return value_->get<std::int64_t>();
}

Json& Json::set(std::string_view key, const Json& value) {
    if (value) unshared()[key] = *value.value_;
    return *this;
}

Json& Json::add(const Json& value) {
    unshared().push_back(value ? *value.value_ : Value{});
    return *this;
}

std::string Json::text() const {
    // A typed name may hold broken UTF-8, which is no reason to lose the whole file.
    return value_ ? value_->dump(-1, ' ', false, Value::error_handler_t::replace) : "null";
}

Value& Json::unshared() {
    if (value_.use_count() != 1) value_ = value_ ? std::make_shared<Value>(*value_) : std::make_shared<Value>();
    return *value_;
}

}  // namespace plimble
