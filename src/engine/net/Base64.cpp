/*
 * Decodes Base64 by collecting six bits per digit and giving out a byte whenever eight are there.
 */
#include "engine/net/Base64.h"

namespace plimble {

std::optional<std::string> decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view kSpace = " \t\r\n";
    constexpr int kBitsPerDigit = 6;

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text.substr(0, text.find_last_not_of("= \t\r\n") + 1)) {
        if (kSpace.find(letter) != kSpace.npos) continue;
        const std::size_t digit = kDigits.find(letter);
        if (digit == kDigits.npos) return std::nullopt;
        bits = bits << kBitsPerDigit | digit;
        bitCount += kBitsPerDigit;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // Bits already given out stay above these eight and are cut off by the cast. "TWFu" gives
        // "Man"; "TWE" gives "Ma", and its two spare bits are dropped.
        bytes += static_cast<char>(bits >> bitCount);
    }
    if (bitCount == kBitsPerDigit) return std::nullopt;  // one digit alone is no byte
    return bytes;
}

}  // namespace plimble
