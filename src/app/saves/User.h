#pragma once

#include <cstdint>
#include <optional>

#include "app/json/Scalar.h"

namespace plimble {

class App;
class Json;

/// The little that is known of whoever installed the app: no name, address or password. The app owns it.
class User {
public:
    explicit User(App& app) : app_(app) {}

    int playCount = 0;             ///< Starts, and returns after a long absence.
    std::int64_t installDate = 0;  ///< In seconds since 1970.
    /// What the events service called this installation.
    std::optional<Scalar> uid, orgid;

    /// From and into the object of the settings file. Loading counts as a play.
    void Load(const Json& settings);
    void Save(Json& settings) const;

    /// Whether the pack browsers are offered.
    bool shouldShowPacks() const;

private:
    App& app_;
};

}  // namespace plimble
