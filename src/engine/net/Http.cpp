#include "engine/net/Http.h"

#include <cctype>

#include <fmt/core.h>

namespace plimble {

std::string fileUrl(const std::string& absolutePath) {
    constexpr std::string_view kUnescaped = "/-._~";
    std::string url = "file://";
    for (const unsigned char letter : absolutePath) {
        const bool plain = letter < 0x80 && (std::isalnum(letter) || kUnescaped.find(letter) != kUnescaped.npos);
        url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

}  // namespace plimble
