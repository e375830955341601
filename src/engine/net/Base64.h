#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plimble {

/// Standard Base64, with or without padding and line breaks. Nothing for a text that is not that.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace plimble
