#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/json/Fields.h"
#include "engine/display/Geometry.h"

namespace plimble {

class App;

/// A point of a letter, from the centre of its picture, x to the right and y down, in units of the letter at scale 1.
struct TracePoint {
    double x = 0, y = 0;

    Vec2 at() const { return {x, y}; }

    static void fields(auto& self, auto&& field) {
        field("x", self.x);
        field("y", self.y);
    }
};

/// The strokes of a letter in the order in which they are drawn, each the points that the finger passes in turn.
using TraceStrokes = std::vector<std::vector<TracePoint>>;

/// What the child traces of one letter: its picture and the checkpoints of each stroke, the first being the start.
struct LetterTraceRecord {
    std::string file;  ///< The picture's asset id, which is also its path below "res/words/".
    std::string name;  ///< The small letter, for both cases: the asset id of its small picture.
    double width = 0, height = 0;
    double offset = 0;  ///< Down from the baseline when letters stand in a word.
    TraceStrokes dots;

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("name", self.name);
        field("width", self.width);
        field("height", self.height);
        field("offset", self.offset);
        field("dots", self.dots);
    }
};

struct StrokePicture {
    std::string file;  ///< The letter with this stroke marked, at the letter's size.

    static void fields(auto& self, auto&& field) { field("file", self.file); }
};

/// What the hand shows of one letter: a picture of each stroke and a dense path along it.
struct LetterDemoRecord {
    std::string file;
    std::string name;
    double width = 0, height = 0;
    std::vector<StrokePicture> strokes;
    TraceStrokes dots;  ///< One path for each of `strokes`.

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("name", self.name);
        field("width", self.width);
        field("height", self.height);
        field("strokes", self.strokes);
        field("dots", self.dots);
    }
};

/// A digit in the form of a letter, with the stem of its spoken name.
struct DigitTraceRecord {
    std::string file;
    std::string name;
    double width = 0, height = 0;
    std::string audio;
    TraceStrokes dots;

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("name", self.name);
        field("width", self.width);
        field("height", self.height);
        field("audio", self.audio);
        field("dots", self.dots);
    }
};

/// The letters, strokes and digits that ship with the app, read once and shared. A module of the app.
class TraceData {
public:
    explicit TraceData(App& app);
    /// From the three files' contents, for a reader that has them at hand.
    TraceData(const Json& letters, const Json& strokes, const Json& digits);

    /// By the letter itself, in either case; null for one that has no record.
    const LetterTraceRecord* letter(std::string_view key) const { return find(letters_, key); }
    const LetterDemoRecord* demo(std::string_view key) const { return find(strokes_, key); }
    const DigitTraceRecord* digit(std::string_view key) const { return find(numberDefs_, key); }

    const std::map<std::string, LetterTraceRecord, std::less<>>& letters() const { return letters_; }
    const std::map<std::string, LetterDemoRecord, std::less<>>& strokes() const { return strokes_; }

private:
    template <class Record>
    static const Record* find(const std::map<std::string, Record, std::less<>>& table, std::string_view key) {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }

    std::map<std::string, LetterTraceRecord, std::less<>> letters_;
    std::map<std::string, LetterDemoRecord, std::less<>> strokes_;
    std::map<std::string, DigitTraceRecord, std::less<>> numberDefs_;
};

}  // namespace plimble
