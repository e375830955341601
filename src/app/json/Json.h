#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/json/Scalar.h"

namespace plimble {

/// A JSON value on its way between a file and a struct (see Fields.h). Reading it never fails: a key that is not there,
/// a null, and text that does not parse are all simply absent. Copies are cheap and independent.
class Json {
public:
    /// Absent.
    Json() = default;
    explicit Json(const Scalar& value);
    static Json object();
    static Json list();
    static Json parse(std::string_view text);

    explicit operator bool() const;
    bool isObject() const;
    bool isList() const;

    Json operator[](std::string_view key) const;
    /// Counts from 0.
    Json at(std::size_t index) const;
    /// Empty for what is no list.
    std::vector<Json> items() const;
    /// In the order of their keys; empty for what is no object.
    std::vector<std::pair<std::string, Json>> members() const;
    std::optional<Scalar> scalar() const;

    /// Of an object. An absent value is left out.
    Json& set(std::string_view key, const Json& value);
    /// Of a list. An absent value becomes a null.
    Json& add(const Json& value);

    std::string text() const;

private:
    explicit Json(std::shared_ptr<nlohmann::json> value) : value_(std::move(value)) {}
    Json part(nlohmann::json& inner) const { return Json{std::shared_ptr<nlohmann::json>{value_, &inner}}; }
    nlohmann::json& unshared();

    std::shared_ptr<nlohmann::json> value_;
};

}  // namespace plimble
