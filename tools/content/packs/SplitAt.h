#pragma once

#include <string>
#include <utility>

namespace plimble::content {

/// What stands before and after the first `separator`; without one, the whole text and nothing.
inline std::pair<std::string, std::string> splitAt(const std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

}  // namespace plimble::content
