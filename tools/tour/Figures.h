#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tour/Toddler.h"

namespace plimble {

/// What the toddler did in the visits that started at one stop.
struct StopFigures {
    int visits = 0;
    int failures = 0;
    std::int64_t events = 0;
    std::int64_t typed = 0;
    std::int64_t keyboard = 0;
    std::int64_t photos = 0;
    std::int64_t strokes = 0;

    StopFigures& operator+=(const StopFigures& other);

    static void fields(auto& self, auto&& field) {
        field("visits", self.visits);
        field("failures", self.failures);
        field("events", self.events);
        field("typed", self.typed);
        field("keyboard", self.keyboard);
        field("photos", self.photos);
        field("strokes", self.strokes);
    }
};

/// One visit that went wrong, with what repeats it: its seed at its window size, `plimble-tour --width 1920 --height
/// 1080 toddler --seeds SEED SEED`, for as long as the tour has the same stops; and the stop, which with the seed
/// repeats it in a test whatever the stops are.
struct VisitFailure {
    std::int64_t seed = 0;
    std::string stop;
    std::string window;
    std::string fault;

    static void fields(auto& self, auto&& field) {
        field("seed", self.seed);
        field("stop", self.stop);
        field("window", self.window);
        field("fault", self.fault);
    }
};

/// The seeds that one run went through, from `first` to `last`, both included.
struct SeedRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::string window;
    std::string only;  ///< The part of the stops' names that chose them; empty for all of them.

    static void fields(auto& self, auto&& field) {
        field("first", self.first);
        field("last", self.last);
        field("window", self.window);
        field("only", self.only);
    }
};

/// The toddler's figures over runs that may have been spread over several machines and days: a small JSON file that
/// each run writes, and that `plimble-tour figures` adds up.
struct Figures {
    std::int64_t events = 0;
    int visits = 0;
    int failures = 0;
    std::vector<SeedRange> seeds;
    std::map<std::string, StopFigures> stops;
    std::vector<VisitFailure> failed;
    /// The visit under way while the file was written. A file that still names one when its run has ended tells of a
    /// process that died in that visit, as it does when a sanitizer stops it.
    std::optional<VisitFailure> visiting;

    static void fields(auto& self, auto&& field) {
        field("events", self.events);
        field("visits", self.visits);
        field("failures", self.failures);
        field("seeds", self.seeds);
        field("stops", self.stops);
        field("failed", self.failed);
        field("visiting", self.visiting);
    }

    /// Counts one visit of the toddler.
    void add(const std::string& stop, const Tally& tally, const std::optional<VisitFailure>& failure);
    /// Takes in the figures of another run, less the visit that it has under way.
    void add(const Figures& other);
    /// Counts the visit under way as one that went wrong.
    void endVisiting();

    static Figures read(const std::string& path);
    /// Whole, or not at all, so that a run may be read while it goes on.
    void write(const std::string& path) const;
};

}  // namespace plimble
