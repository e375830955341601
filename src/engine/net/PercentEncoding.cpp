/*
 * Keeps the bytes that may stand as they are and writes each other byte as a percent sign and two
 * hex digits.
 */
#include "engine/net/PercentEncoding.h"

#include <cctype>

#include <fmt/core.h>

namespace plimble {

std::string percentEncoded(std::string_view text, std::string_view alsoPlain) {
    const std::string signs = "-._~" + std::string{alsoPlain};
    std::string encoded;
    for (const unsigned char letter : text) {
        // Works on bytes, not characters: "é" in UTF-8 becomes %C3%A9.
        const bool plain = letter < 0x80 && (std::isalnum(letter) || signs.find(letter) != signs.npos);
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

}  // namespace plimble
