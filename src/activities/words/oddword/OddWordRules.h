#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plimble {

class Random;

/// A word of the odd-one-out pack: its picture and clip are named `file`, and `sort` is the sound it belongs to.
struct OddItem {
    std::string file;
    std::string sort;

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("sort", self.sort);
    }
    bool operator==(const OddItem&) const = default;
};

/// One question: up to three words that share a sound, and one that does not.
struct OddQuestion {
    std::string sound;
    std::vector<OddItem> same;
    std::optional<OddItem> odd;
};

namespace oddWord {

inline constexpr int kZones = 4;
inline constexpr std::size_t kSameWords = 3;

/// The sounds from which a zone's questions draw the shared one: beginning sounds, ending sounds, middle vowels and
/// blends, for zones 1 to 4.
std::span<const std::string_view> soundsOf(int zone);
/// The instruction that a zone speaks, in the words' sound folder.
std::string_view instructionOf(int zone);
/// The three clips of the hint about the shared sound, in the words' sound folder.
std::vector<std::string> hintOf(int zone, std::string_view sound);

/// Whether two sounds are heard alike: c, k and q all open with the same click, as sc and sk do. A word of either
/// is never the odd one beside the other.
bool soundsAlike(std::string_view one, std::string_view other);

/// Shuffles the items and the sounds, picks the shared sound, and takes from the items in their new order three
/// words of it and the first word of a sound not heard alike.
OddQuestion drawQuestion(Random& random, std::vector<OddItem>& items, int zone);

}  // namespace oddWord
}  // namespace plimble
