#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plimble::content {

/// A script, a score or a file of recipes, as content/sound/README.md describes them.
struct Source {
    std::string name;  ///< What errors call it.
    std::string text;
};

/// One line of a script, score or recipe: a keyword and the words after it.
struct Statement {
    std::string keyword;
    std::vector<std::string> words;

    /// Throws if the line is too short to have that word; `what` names it for the message.
    const std::string& word(std::size_t index, std::string_view what) const;
    std::span<const std::string> wordsFrom(std::size_t index) const;

    /// The error to throw when the keyword means nothing here.
    std::runtime_error unknown() const;
};

/// Hands over each line that is neither blank nor a `#` comment. What `read` throws becomes an Error at that line.
void readStatements(const Source& source, const std::function<void(const Statement&)>& read);

std::vector<std::string> splitWords(std::string_view text);

/// Throws unless the whole word is a number from `least` to `most`.
double parseNumber(std::string_view word, double least, double most);

}  // namespace plimble::content
