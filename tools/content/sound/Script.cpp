/*
 * Turns a script into named phrases, one statement at a time. `folder` and `rate` lines only
 * change local state, which holds for the lines below them until replaced; a keyword that ends in
 * a colon makes a file.
 */
#include "content/sound/Script.h"

#include <fmt/format.h>

namespace plimble::content {

std::vector<ScriptLine> parseScript(const Source& source) {
    std::vector<ScriptLine> lines;
    std::string folder;
    double rate = 1;
    readStatements(source, [&](const Statement& statement) {
        const std::string& keyword = statement.keyword;
        if (keyword.ends_with(':')) {
            const std::string written = fmt::format("{}", fmt::join(statement.words, " "));
            // After `folder numbers`, the line `five: five` gets the name `numbers/five`.
            lines.push_back({folder + keyword.substr(0, keyword.size() - 1), parsePhrase(written, rate)});
        } else if (keyword == "folder") {
            folder = statement.word(0, "a name") + '/';
        } else if (keyword == "rate") {
            rate = parseNumber(statement.word(0, "a number"), kSlowestRate, kFastestRate);
        } else {
            throw statement.unknown();
        }
    });
    return lines;
}

}  // namespace plimble::content
