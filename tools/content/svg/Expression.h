#pragma once

#include "content/svg/Value.h"

namespace plimble::content {

/// Replaces each {expression} in the text by its value. Throws if one is malformed.
Value interpolate(std::string_view text, const Scope& scope, Definitions& definitions);

}  // namespace plimble::content
