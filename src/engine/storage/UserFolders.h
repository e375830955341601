#pragma once

#include <string>

namespace plimble {

/// Where the desktop keeps this app's data, its cache, and the user's pictures. None need exist yet.
std::string defaultDocumentsFolder();
std::string defaultTemporaryFolder();
std::string defaultPicturesFolder();

}  // namespace plimble
