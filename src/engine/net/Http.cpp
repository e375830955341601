/*
 * Turns a path into a `file:` address, keeping its slashes plain.
 */
#include "engine/net/Http.h"

#include "engine/net/PercentEncoding.h"

namespace plimble {

std::string fileUrl(const std::string& absolutePath) { return "file://" + percentEncoded(absolutePath, "/"); }

}  // namespace plimble
