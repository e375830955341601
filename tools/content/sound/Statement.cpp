/*
 * Splits text into lines of words and passes each statement to a callback, which gives the
 * keywords their meaning. The checks here throw plain runtime errors without a position;
 * `readStatements` catches them around the callback and adds the source name and line.
 */
#include "content/sound/Statement.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

#include "content/core/Error.h"

namespace plimble::content {

const std::string& Statement::word(std::size_t index, std::string_view what) const {
    if (index >= words.size()) throw std::runtime_error(fmt::format("\"{}\" needs {}", keyword, what));
    return words[index];
}

std::span<const std::string> Statement::wordsFrom(std::size_t index) const {
    // A start past the end gives an empty span, where `subspan` alone would be undefined. The span
    // views `words` and must not outlive the statement.
    return std::span(words).subspan(std::min(index, words.size()));
}

std::runtime_error Statement::unknown() const {
    return std::runtime_error(fmt::format("unknown keyword \"{}\"", keyword));
}

void readStatements(const Source& source, const std::function<void(const Statement&)>& read) {
    std::istringstream lines(source.text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> words = splitWords(line);
        // Skipped lines still raise `number`. A `#` after the first word is an ordinary word.
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            read({words.front(), {words.begin() + 1, words.end()}});
        } catch (const std::runtime_error& error) {
            throw Error(fmt::format("{}:{}", source.name, number), error.what());
        }
    }
}

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream words{std::string(text)};
    return {std::istream_iterator<std::string>(words), {}};
}

double parseNumber(std::string_view word, double least, double most) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // `1.5x` parses as 1.5 but leaves `end` before the x, so it is refused. NaN fails both
    // comparisons.
    if (error == std::errc() && end == word.end() && number >= least && number <= most) return number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
}

}  // namespace plimble::content
