#pragma once

#include <string>
#include <string_view>

namespace plimble {

/// Makes text safe as one value of an address or a form. Letters, digits, "-._~" and `alsoPlain` stay as they are.
std::string percentEncoded(std::string_view text, std::string_view alsoPlain = {});

}  // namespace plimble
