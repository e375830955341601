/*
 * Spoils a file's bytes in one of several ways, chosen by a number, with the random choices drawn
 * from the caller's generator. JSON is parsed, altered in place and written out again.
 */
#include "Damage.h"

#include <nlohmann/json.hpp>

#include "engine/Random.h"

namespace plimble {
namespace {

void mistype(nlohmann::json& value, Random& random, int oneIn) {
    const nlohmann::json kStrangers =
        nlohmann::json::parse(R"([null, true, -7, 0, 1e30, 2147483647, "", "../x", [], [[0]], {"a": 1}])");
    for (auto& child : value) {
        if (random.draw(1, oneIn) == 1) {
            child = random.pick(kStrangers);
        } else if (child.is_structured()) {
            // Only a container that was kept is entered, so a stranger just put in stays whole.
            mistype(child, random, oneIn);
        }
    }
}

}  // namespace

std::string damaged(std::string bytes, int how, Random& random) {
    if (how == 0) return bytes.substr(0, random.index(bytes.size()));
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (how == 1 || json.is_discarded()) {
        for (int i = 0; i < 20; ++i) random.pick(bytes) = static_cast<char>(random.draw(0, 255));
        return bytes;
    }
    mistype(json, random, how);
    return json.dump();
}

}  // namespace plimble
