#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace plimble {

class Json;

/// The completed levels and the best score of a pack, or of one part of it.
struct Marks {
    std::set<int> completed;
    std::optional<double> best;

    /// A best score counts as one.
    int count() const { return static_cast<int>(completed.size()) + (best ? 1 : 0); }
};

/// All the marks of one pack. In the file its own are "L<level>": true and "best", beside an object for each part.
struct PackMarks {
    /// By a size ("2"), a sub-pack ("pack2") or a score's key ("s2"); the pack's own are under the empty key.
    std::map<std::string, Marks, std::less<>> parts;

    static std::optional<PackMarks> fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace plimble
