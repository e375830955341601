/*
 * Reads, filters and writes the chosen picture sizes, which are stored as a bare number or as a
 * list.
 */
#include "app/profiles/ProfilesFile.h"

#include "app/consts/Numbers.h"
#include "app/json/Fields.h"

namespace plimble {

std::optional<PictureSizes> PictureSizes::fromJson(const Json& json) {
    // A bare 3 gives the fallback list {3}. A value that is neither number nor list gives {0},
    // which `of` empties, so the result is nullopt.
    return of(decoded(json, std::vector{decoded(json, 0)}));
}

std::optional<PictureSizes> PictureSizes::of(std::vector<int> ids) {
    std::erase_if(ids, [](int id) { return id < 1 || id > std::ssize(consts::puzzleSizes); });
    if (ids.empty()) return std::nullopt;
    return PictureSizes{std::move(ids)};
}

Json PictureSizes::toJson() const { return ids.size() == 1 ? encode(ids.front()) : encode(ids); }

}  // namespace plimble
