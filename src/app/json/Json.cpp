/*
 * Wraps nlohmann's JSON value in a handle that shares its tree until one side writes. Parsing goes
 * event by event through a builder that limits nesting, while reading hands out further handles
 * into the same tree. Both writers first pass through `unshared`, which copies the value if
 * another handle shares it, and that is what makes copies independent.
 */
#include "app/json/Json.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace plimble {
namespace {

using Value = nlohmann::json;

/// Copying and writing a value recurse, so a hostile file must not choose how deep.
constexpr std::size_t kMaxDepth = 64;

/// Builds a value as the parser reads it, in one pass, and leaves out whatever lies deeper than `kMaxDepth`, with
/// its key.
class ShallowBuilder {
public:
    explicit ShallowBuilder(Value& root) : root_(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Value::number_integer_t value) { return add(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return add(value); }
    bool number_float(Value::number_float_t value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Value::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t) { return open(Value::object()); }
    bool start_array(std::size_t) { return open(Value::array()); }
    bool key(std::string& key) {
        if (skipped_ == 0) key_ = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    template <class Plain>
    bool add(Plain&& value) {
        // The result is true even for a value that is left out, because false would stop the
        // parser.
        if (skipped_ == 0) place(Value(std::forward<Plain>(value)));
        return true;
    }
    /// An open container's children are added to it alone, so a pointer to it stays good until it is closed.
    Value* place(Value&& value) {
        // With nothing open, the value is the root itself.
        if (open_.empty()) return &(root_ = std::move(value));
        Value& parent = *open_.back();
        // A repeated key overwrites what was placed under it before.
        if (!parent.is_array()) return &(parent[key_] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool open(Value&& container) {
        // The outermost 64 levels are kept. Once a container is left out, those inside it are only
        // counted, so that `close` can tell their ends from the end of one that is in `open_`.
        if (skipped_ > 0 || open_.size() >= kMaxDepth) {
            ++skipped_;
        } else {
            open_.push_back(place(std::move(container)));
        }
        return true;
    }
    bool close() {
        // `pop_back` returns nothing, so the `, 0` gives that branch a value, as the other branch
        // has one.
        skipped_ > 0 ? --skipped_ : (open_.pop_back(), 0);
        return true;
    }

    Value& root_;
    std::vector<Value*> open_;
    std::string key_;
    std::size_t skipped_ = 0;  ///< How deep into a container that is left out.
};

}  // namespace

Json::Json(const Scalar& value)
    : value_(std::visit([](const auto& plain) { return std::make_shared<Value>(plain); }, value)) {}

Json Json::object() { return Json{std::make_shared<Value>(Value::object())}; }

Json Json::list() { return Json{std::make_shared<Value>(Value::array())}; }

Json Json::parse(std::string_view text) {
    auto value = std::make_shared<Value>();
    ShallowBuilder builder(*value);
    const bool read = Value::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                                       /*ignore_comments=*/true);
    // After a syntax error, whatever was built up to that point is dropped and the result is
    // absent.
    return read ? Json{std::move(value)} : Json{};
}

// False, 0 and an empty text all count as present.
Json::operator bool() const { return value_ && !value_->is_null(); }

bool Json::isObject() const { return value_ && value_->is_object(); }

bool Json::isList() const { return value_ && value_->is_array(); }

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto member = value_->find(key);
    // `part` shares ownership of the whole tree, so the member stays good after this handle is
    // gone.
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
    // The parser stores integers without a minus sign as unsigned. One above the largest signed
    // value, such as 2^63, becomes a double, which may round it but does not wrap it to a
    // negative.
    const bool tooLarge = value_->is_number_unsigned() && value_->get<std::uint64_t>() > kLargest;
    if (value_->is_number_float() || tooLarge) return value_->get<double>();
    return value_->get<std::int64_t>();
}

Json& Json::set(std::string_view key, const Json& value) {
    // With an absent value nothing happens at all, so a key that is already there keeps its value.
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

// A handle from `part` counts as an owner of the tree, so writing through either the tree or the
// part copies first while both exist. An absent handle has a count of 0 and gets a fresh null,
// which nlohmann turns into an object or a list on the first write.
Value& Json::unshared() {
    if (value_.use_count() != 1) value_ = value_ ? std::make_shared<Value>(*value_) : std::make_shared<Value>();
    return *value_;
}

}  // namespace plimble
