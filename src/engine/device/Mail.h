#pragma once

#include <string>
#include <vector>

#include "engine/storage/File.h"

namespace plimble {

/// A mail for the user to finish and send.
struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
    std::vector<File> attachments;
};

}  // namespace plimble
