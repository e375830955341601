/*
 * Reads a score statement by statement into sections with chords and melody, styles made of
 * accompanists, and passages that join the two. The reader remembers the current section and
 * style, to which the following bars and accompanists are added. Order matters: the beats must be
 * set before the bars that are measured against them, and a section and a style must exist before
 * they are played.
 */
#include "content/sound/Score.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/core.h>

#include "content/core/Error.h"

namespace plimble::content {
namespace {

using Words = std::span<const std::string>;

/// A beat can be cut into two, three or four, so the words of a bar must divide this many times its beats.
constexpr int kTicksPerBeat = 12;

const std::map<std::string, Stroke> kStrokes = {
    {"1", Stroke::Root}, {"3", Stroke::Third}, {"5", Stroke::Fifth}, {"8", Stroke::Octave}, {"x", Stroke::Whole}};

const std::map<std::string, Accompanist::Role> kRoles = {
    {"bass", Accompanist::Role::Bass}, {"chord", Accompanist::Role::Chord}, {"drum", Accompanist::Role::Drum}};

// The result refers into `table` and lives as long as its entry. `kind` only words the error.
template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name, std::string_view kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return found->second;
}

Stroke parseStroke(const std::string& word) { return lookUp(kStrokes, word, "stroke"); }

// Keeps what has been read so far between statements, so a single reader must see the whole score
// in order.
class ScoreReader {
public:
    void read(const Statement& statement) {
        const std::string& keyword = statement.keyword;
        if (keyword == "tempo") {
            // The score holds one tempo, so a later statement replaces an earlier one.
            score_.tempo = parseNumber(statement.word(0, "a number"), 30, 240);
        } else if (keyword == "beats") {
            score_.beats = static_cast<int>(parseNumber(statement.word(0, "a number"), 2, 6));
        } else if (keyword == "swing") {
            score_.swing = parseNumber(statement.word(0, "a number"), 0.5, 0.75);
        } else if (keyword == "section") {
            // Creates the section at its first mention and reopens it at the next, where further
            // bars are appended. The pointer stays good as others are added, because a `std::map`
            // does not move its elements.
            section_ = &sections_[statement.word(0, "a name")];
        } else if (keyword == "chords") {
            // Chords and melody count their bars separately, so their lines may alternate, and
            // each line goes on where the last of its sort stopped.
            readBars(statement.words, section().chords, section().chordBars, parseChord);
        } else if (keyword == "melody") {
            readBars(statement.words, section().melody, section().melodyBars, parseKey);
        } else if (keyword == "style") {
            style_ = &styles_[statement.word(0, "a name")];
        } else if (kRoles.contains(keyword)) {
            readAccompanist(statement);
        } else if (keyword == "play") {
            readPassage(statement);
        } else {
            throw statement.unknown();
        }
    }

    const Score& score() const { return score_; }

private:
    Section& section() {
        if (!section_) throw std::runtime_error("bars outside a section");
        return *section_;
    }

    /// The words of a bar share it equally; "-" holds what came before and "." rests.
    template <typename What, typename Parse>
    void readBar(Words words, std::vector<Span<What>>& spans, int bar, Parse parse) const {
        // The check for no words comes first, as it guards the remainder against a division by
        // zero. With 4 beats a bar has 48 ticks: 8 words fit at 6 ticks each, 5 do not.
        if (words.empty() || score_.beats * kTicksPerBeat % std::ssize(words) != 0) {
            throw std::runtime_error(fmt::format("{} steps do not fit a bar of {} beats", words.size(), score_.beats));
        }
        // Times are in bars, not beats: of four words in bar 2, the third starts at 2.5.
        const double step = 1.0 / static_cast<double>(words.size());
        for (int index = 0; const std::string& word : words) {
            const double start = bar + step * index++;
            if (word == "-") {
                // The last span must reach this step. Half a step of tolerance absorbs the
                // rounding of steps such as 1/3. In "C - . -" the chord ends at 0.5, short of 0.75
                // - 0.125, so the last word has nothing to hold. A hold at the start of a bar can
                // extend the bar before, whatever its steps were.
                if (spans.empty() || spans.back().end() < start - step / 2) throw std::runtime_error("nothing to hold");
                spans.back().length += step;
            } else if (word != ".") {
                spans.push_back({start, step, parse(word)});
            }
        }
    }

    template <typename What, typename Parse>
    void readBars(Words words, std::vector<Span<What>>& spans, int& bars, Parse parse) const {
        // "C | F G" is one bar of C and one shared by F and G. The loop runs at least once, so a
        // statement without words, or with a trailing "|", passes an empty bar to `readBar`, which
        // refuses it.
        for (auto start = words.begin();;) {
            const auto end = std::find(start, words.end(), "|");
            readBar({start, end}, spans, bars++, parse);
            if (end == words.end()) return;
            start = end + 1;
        }
    }

    // A pattern is a single bar, numbered 0, so its times run from 0 to 1. It is not split at "|",
    // which would be refused as an unknown stroke, and it cannot begin with "-", since there is
    // nothing before it to hold.
    void readAccompanist(const Statement& statement) {
        if (!style_) throw std::runtime_error("an accompanist outside a style");
        Accompanist accompanist{kRoles.at(statement.keyword), statement.word(0, "an instrument")};
        // Called only for its error, so that an unknown drum is reported at its own statement.
        if (accompanist.role == Accompanist::Role::Drum) parseDrum(accompanist.instrument);
        readBar(statement.wordsFrom(1), accompanist.pattern, 0, parseStroke);
        style_->push_back(accompanist);
    }

    void readPassage(const Statement& statement) {
        const Section& section = lookUp(sections_, statement.word(0, "a section"), "section");
        const Style& style = lookUp(styles_, statement.word(1, "a style"), "style");
        statement.word(2, "an instrument for the tune");
        // Melody and chords must cover the same bars. A melody of nothing but rests is refused as
        // well: it has bars but no spans.
        if (section.melody.empty() || section.chords.empty() || section.melodyBars != section.chordBars) {
            throw std::runtime_error(fmt::format("section \"{}\" has {} bars of melody and {} of chords",
                                                 statement.words[0], section.melodyBars, section.chordBars));
        }
        const Words leads = statement.wordsFrom(2);
        score_.passages.push_back({section, style, {leads.begin(), leads.end()}});
    }

    Score score_;
    std::map<std::string, Section> sections_;
    std::map<std::string, Style> styles_;
    // Null until the first section statement, which is how `section()` notices bars that belong
    // nowhere. `style_` works the same way for accompanists.
    Section* section_ = nullptr;
    Style* style_ = nullptr;
};

}  // namespace

Score parseScore(const Source& source) {
    ScoreReader reader;
    readStatements(source, [&](const Statement& statement) { reader.read(statement); });
    // Can only be known once everything is read, so the error names the source and not a
    // statement.
    if (reader.score().passages.empty()) throw Error(source.name, "the score plays nothing");
    return reader.score();
}

}  // namespace plimble::content
