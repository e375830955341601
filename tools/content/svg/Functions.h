#pragma once

#include <vector>

#include "content/svg/Value.h"

namespace plimble::content {

/// Calls one of the functions of expressions. Those that give a paint or a filter add it to `definitions`.
/// Throws for an unknown name or the wrong number of arguments.
Value callFunction(const std::string& name, const std::vector<Value>& arguments, Definitions& definitions);

}  // namespace plimble::content
