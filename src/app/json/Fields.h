#pragma once

#include <concepts>
#include <map>
#include <set>
#include <type_traits>
#include <utility>

#include "app/json/Json.h"

/// Turns JSON into plain structs and back. A struct lists its keys once, for both directions:
///
///     struct Placement {
///         double x = 0, scale = 1;
///
///         static void fields(auto& self, auto&& field) {
///             field("x", self.x);
///             field("scale", self.scale, 0.1, 10.0);  // with a range, which an enumeration needs
///         }
///     };
///     auto placement = decoded<Placement>(json);
///
/// What is absent, ill-typed or out of range leaves the field at its default, and is dropped from a list or a map.
/// A type of another shape has `static std::optional<T> fromJson(const Json&)` and, if it is saved, `Json toJson()
/// const`.
namespace plimble {

/// Each `decode` leaves `value` alone and returns false where `json` does not fit it.
bool decode(const Json& json, bool& value);
bool decode(const Json& json, int& value);
bool decode(const Json& json, std::int64_t& value);
bool decode(const Json& json, double& value);
bool decode(const Json& json, std::string& value);
bool decode(const Json& json, Scalar& value);

/// A whole number is written without a fraction.
Json encodeNumber(double value);

/// The whole number that a text spells, if that is all it holds.
std::optional<std::int64_t> wholeNumberIn(std::string_view text);

/// A value as a file spells it, without quotes: 1700000000, 2.5, true, or the text itself.
std::string textOf(const Scalar& value);
/// Whether two values spell the same, as an id written as a number does and the digits read back from a file name.
bool sameText(const Scalar& one, const Scalar& other);

/// A map keyed by whole numbers is a list, from 1 and with nulls in its gaps, or an object with decimal keys.
std::map<std::int64_t, Json> numberedIn(const Json& json);
Json numbered(const std::map<std::int64_t, Json>& values);

template <class T>
concept Record = requires(T& value) {
    T::fields(value, [](auto&&...) {});
};

/// How one kind of type is read and written.
template <class T>
struct Codec;

template <class T>
bool decode(const Json& json, T& value) {
    return Codec<T>::read(json, value);
}

template <class T>
Json encode(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Json{static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return encodeNumber(value);
    } else if constexpr (std::is_constructible_v<Scalar, const T&>) {
        return Json{Scalar{value}};
    } else {
        return Codec<T>::write(value);
    }
}

/// `decoded(json["width"], 216.0)`, `decoded<std::string>(json["name"])`, `decoded<std::optional<int>>(json["age"])`.
template <class T>
T decoded(const Json& json, T fallback = {}) {
    decode(json, fallback);
    return fallback;
}

/// Adds a record's keys to an object.
void encodeInto(Json& object, const Record auto& record) {
    record.fields(record, [&](std::string_view key, const auto& field, auto...) { object.set(key, encode(field)); });
}

template <Record T>
struct Codec<T> {
    static bool read(const Json& json, T& value) {
        if (!json.isObject()) return false;
        T::fields(value,
                  [&](std::string_view key, auto& field, auto... range) { readField(json[key], field, range...); });
        return true;
    }
    static Json write(const T& value) {
        Json object = Json::object();
        encodeInto(object, value);
        return object;
    }

private:
    static void readField(const Json& json, auto& field) { decode(json, field); }

    static void readField(const Json& json, auto& field, AlsoAsText) {
        if (!decode(json, field)) decode(Json::parse(decoded<std::string>(json)), field);
    }

    template <class Field, class Limit>
    static void readField(const Json& json, Field& field, Limit low, Limit high) {
        std::conditional_t<std::is_enum_v<Limit>, int, Limit> number{};
        if (decode(json, number) && Limit(number) >= low && Limit(number) <= high) field = Limit(number);
    }
};

template <class T>
requires requires(const Json& json) { T::fromJson(json); }
struct Codec<T> {
    static bool read(const Json& json, T& value) {
        auto result = T::fromJson(json);
        if (!result) return false;
        value = *std::move(result);
        return true;
    }
    static Json write(const T& value) { return value.toJson(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool read(const Json& json, std::optional<T>& value) {
        T result{};
        if (!decode(json, result)) return false;
        value = std::move(result);
        return true;
    }
    static Json write(const std::optional<T>& value) { return value ? encode(*value) : Json{}; }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool read(const Json& json, std::vector<T>& values) {
        if (!json.isList()) return false;
        values.clear();
        for (const Json& item : json.items()) {
            if (T value{}; decode(item, value)) values.push_back(std::move(value));
        }
        return true;
    }
    static Json write(const std::vector<T>& values) {
        Json list = Json::list();
        for (const T& value : values) list.add(encode(value));
        return list;
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    static bool read(const Json& json, auto& values) {
        if (!json.isObject()) return false;
        values.clear();
        for (const auto& [key, member] : json.members()) {
            if (T value{}; decode(member, value)) values.emplace(key, std::move(value));
        }
        return true;
    }
    static Json write(const auto& values) {
        Json object = Json::object();
        for (const auto& [key, value] : values) object.set(key, encode(value));
        return object;
    }
};

/// A key that its type cannot hold is dropped, like a value that does not fit.
template <std::integral Key, class T>
requires(!std::same_as<Key, bool>) struct Codec<std::map<Key, T>> {
    static bool read(const Json& json, std::map<Key, T>& values) {
        if (!json.isList() && !json.isObject()) return false;
        values.clear();
        for (const auto& [key, item] : numberedIn(json)) {
            if (T value{}; std::in_range<Key>(key) && decode(item, value)) values.emplace(Key(key), std::move(value));
        }
        return true;
    }
    static Json write(const std::map<Key, T>& values) {
        std::map<std::int64_t, Json> items;
        for (const auto& [key, value] : values) items.emplace(key, encode(value));
        return numbered(items);
    }
};

/// A set is a map from each of its members to true.
template <class Key>
struct Codec<std::set<Key>> {
    static bool read(const Json& json, std::set<Key>& keys) {
        std::map<Key, bool> flags;
        if (!decode(json, flags)) return false;
        keys.clear();
        for (const auto& [key, flag] : flags) {
            if (flag) keys.insert(key);
        }
        return true;
    }
    static Json write(const std::set<Key>& keys) {
        std::map<Key, bool> flags;
        for (const Key& key : keys) flags.emplace(key, true);
        return encode(flags);
    }
};

}  // namespace plimble
