#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/json/Scalar.h"

namespace plimble {

/// Where a child has put a toy or a figure in the playroom.
struct Placement {
    double x = 0, y = 0;
    double scale = 1;

    static void fields(auto& self, auto&& field) {
        field("x", self.x);
        field("y", self.y);
        field("scale", self.scale);
    }
};

struct LevelProgress {
    int questions = 0;
    int stars = 0;

    static void fields(auto& self, auto&& field) {
        field("questions", self.questions);
        field("stars", self.stars);
    }
};

/// How far a child has come in one activity. A hosted activity's levels are positions in its `diffLevels`, from 1.
struct ActivityProgress {
    std::map<int, LevelProgress> levels;
    int lastLevelId = 1;  ///< The level that was started last.

    static void fields(auto& self, auto&& field) {
        field("levels", self.levels);
        field("lastLevelId", self.lastLevelId);
    }
};

/// One child.
struct CharacterProfile {
    std::int64_t id = 0;  ///< Never given twice. Profiles are found by their position, not by this.
    std::string name;
    double startAge = 5;                  ///< In years, at `startTime`.
    std::int64_t startTime = 0;           ///< In seconds since 1970.
    std::optional<std::string> imageURL;  ///< The child's photo, in the documents folder.
    std::int64_t totalTime = 0;           ///< Seconds of play.

    std::map<std::string, Placement> toys;
    std::map<std::string, Placement> players;
    std::set<std::string> playground;

    std::map<std::string, ActivityProgress> activities;  ///< By activity id or pack name.
    int xp = 0;
    int coins = 0;  ///< Stars earned. Nothing spends them.
    int questions = 0;
    int correct = 0;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("startAge", self.startAge, AlsoAsText{});
        field("startTime", self.startTime);
        field("imageURL", self.imageURL);
        field("totalTime", self.totalTime);
        field("toys", self.toys);
        field("players", self.players);
        field("playground", self.playground);
        field("activities", self.activities);
        field("xp", self.xp);
        field("coins", self.coins);
        field("questions", self.questions);
        field("correct", self.correct);
    }
};

/// One child's play on one day, in a file of its own.
struct SessionRecord {
    int playerId = 1;  ///< The profile's position when the record was made.
    std::string date;  ///< YYYYMMDD.
    int questions = 0;
    int correct = 0;
    int coins = 0;
    std::int64_t sessionLength = 0;  ///< Seconds of play, up to `startTime`.
    std::int64_t startTime = 0;

    static void fields(auto& self, auto&& field) {
        field("playerId", self.playerId);
        field("date", self.date);
        field("questions", self.questions);
        field("correct", self.correct);
        field("coins", self.coins);
        field("sessionLength", self.sessionLength);
        field("startTime", self.startTime);
    }
};

}  // namespace plimble
