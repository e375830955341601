#pragma once

#include <concepts>
#include <optional>

#include "app/json/Fields.h"

namespace plimble {

class App;

/// The entry of the current pack's "levels" at the current level; absent when there is none.
Json packLevelRecord(App& app);

/// The current level as a standalone activity plays it. A type finds its level in one of three ways, the first that
/// it offers:
///
///     static std::optional<MazeLevel> current(App& app);  // reads it by itself, from files or pictures
///     static Json record(App& app);                       // where its record lies; it is then decoded
///     static void fields(auto& self, auto&& field);       // decoded from the current pack's "levels" entry
///
/// Nothing when it is missing or does not decode.
template <class Level>
std::optional<Level> readLevel(App& app) {
    if constexpr (requires {
                      { Level::current(app) } -> std::same_as<std::optional<Level>>;
                  }) {
        return Level::current(app);
    } else {
        Json record;
        if constexpr (requires {
                          { Level::record(app) } -> std::same_as<Json>;
                      }) {
            record = Level::record(app);
        } else {
            record = packLevelRecord(app);
        }
        Level level{};
        if (!decode(record, level)) return std::nullopt;
        return level;
    }
}

}  // namespace plimble
