#pragma once

#include <string>
#include <vector>

#include "content/sound/Phrase.h"
#include "content/sound/Statement.h"

namespace plimble::content {

/// One file of speech.
struct ScriptLine {
    std::string name;  ///< Its path under the sound folder, without the extension.
    Phrase phrase;
};

/// Throws an Error with the line and the reason.
std::vector<ScriptLine> parseScript(const Source& source);

}  // namespace plimble::content
