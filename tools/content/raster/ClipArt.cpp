/*
 * Looks up clip art by name in a JSON icon set and hands out copies whose ids carry the caller's
 * prefix. The set is parsed under a lock by the first lookup, and later ones find the map filled,
 * so load has to come before any use of it.
 */
#include "content/raster/ClipArt.h"

#include <nlohmann/json.hpp>

namespace plimble::content {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

Drawing ClipArt::find(const std::string& name, const std::string& idPrefix) const {
    load();
    const auto found = pieces_.find(name);
    if (found == pieces_.end()) throw std::runtime_error("no clip art is named \"" + name + "\"" + similarNames(name));

    Drawing piece = found->second;
    // An id and the references to it must change alike, or they would no longer meet: with the
    // prefix "clip1-", url(#a) becomes url(#clip1-a).
    for (const std::string mention : {" id=\"", "url(#", "href=\"#"}) {
        piece.svg = replaceAll(std::move(piece.svg), mention, mention + idPrefix);
    }
    return piece;
}

void ClipArt::load() const {
    const std::scoped_lock lock(loading_);
    if (!pieces_.empty()) return;

    const nlohmann::json set = nlohmann::json::parse(readFile(file_));
    const int width = set.at("width");
    const int height = set.at("height");
    for (const auto& [name, icon] : set.at("icons").items()) {
        // An icon that gives no size of its own takes the set's.
        pieces_[name] = {icon.value("width", width), icon.value("height", height), icon.at("body")};
    }
}

std::string ClipArt::similarNames(const std::string& name) const {
    constexpr int kMostSuggestions = 6;
    std::string names;
    int count = 0;
    for (const auto& [other, piece] : pieces_) {
        if (other.find(name) == std::string::npos) continue;
        names += (count == 0 ? "; there is " : ", ") + other;
        if (++count == kMostSuggestions) break;
    }
    return names;
}

}  // namespace plimble::content
