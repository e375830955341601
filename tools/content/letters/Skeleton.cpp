#include "content/letters/Skeleton.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

#include "content/core/Error.h"

namespace plimble::content {

namespace {

/// Where the skeletons of letters without a size of their own stand: the baseline is at y 0, y points down.
constexpr double kSmallTop = 41;   ///< room above the highest point of a small letter's centre line
constexpr double kSmallFoot = 46;  ///< from the baseline, or a descender's lowest point, to the image's foot
constexpr double kSmallSide = 38;  ///< beside the centre line
constexpr double kDescends = 20;   ///< a small letter that goes further below the baseline has a descender
constexpr double kCapitalHeight = 624;
constexpr double kCapitalMiddle = -255;  ///< the baseline lies this far below a capital's centre
constexpr double kCapitalSide = 46;
constexpr double kDigitWidth = 340;
constexpr double kDigitHeight = 476;

constexpr double kStep = 1.5;      ///< between the points of a flattened centre line
constexpr double kBendAngle = 50;  ///< a turn sharper than this, in degrees, where two pieces meet is a bend
constexpr double kTurnBack = 150;  ///< and one sharper than this goes back the way it came
constexpr double kCheckpointGap = 135;
constexpr double kLeastCheckpointGap = 95;
constexpr double kMostCheckpointGap = 225;
constexpr double kDemoGap = 31;
constexpr double kLeastDemoGap = 20;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Point parsePoint(const std::string& word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" is not a point x,y", word));
    return {parseNumber(std::string_view(word).substr(0, comma), -2000, 2000),
            parseNumber(std::string_view(word).substr(comma + 1), -2000, 2000)};
}

std::vector<Point> parsePoints(const Statement& line, std::size_t least) {
    std::vector<Point> points;
    for (const std::string& word : line.words) points.push_back(parsePoint(word));
    if (points.size() < least) throw std::runtime_error(fmt::format("\"{}\" needs {} points", line.keyword, least));
    return points;
}

/// Adds a straight piece, a step at a time, from the stroke's last point.
void extendStraight(std::vector<Point>& line, Point to) {
    const Point from = line.back();
    const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, to) / kStep)));
    for (int i = 1; i <= steps; ++i) line.push_back(lerp(from, to, static_cast<double>(i) / steps));
}

/// A point of the centripetal spline between p1 and p2, with p0 and p3 their neighbours.
Point splineAt(Point p0, Point p1, Point p2, Point p3, double u) {
    const auto knot = [](Point a, Point b) { return std::max(1e-6, std::sqrt(distance(a, b))); };
    const double t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const double t = t1 + (t2 - t1) * u;
    const auto mix = [](Point a, Point b, double ta, double tb, double at) {
        return lerp(a, b, (at - ta) / (tb - ta));
    };
    const Point a1 = mix(p0, p1, t0, t1, t), a2 = mix(p1, p2, t1, t2, t), a3 = mix(p2, p3, t2, t3, t);
    const Point b1 = mix(a1, a2, t0, t2, t), b2 = mix(a2, a3, t1, t3, t);
    return mix(b1, b2, t1, t2, t);
}

/// A smooth curve through the points from the stroke's last point. It leaves in the direction the stroke was going,
/// unless it starts a stroke or `bends`.
void extendCurve(std::vector<Point>& line, const std::vector<Point>& through, bool bends) {
    std::vector<Point> knots{line.back()};
    knots.insert(knots.end(), through.begin(), through.end());
    Point before{2 * knots[0].x - knots[1].x, 2 * knots[0].y - knots[1].y};
    if (!bends && line.size() > 4) {
        const Point back = line[line.size() - 4];
        const double length = distance(back, knots[0]);
        if (length > 0) {
            const double reach = distance(knots[0], knots[1]) / length;
            before = {knots[0].x - (knots[0].x - back.x) * reach, knots[0].y - (knots[0].y - back.y) * reach};
        }
    }
    const std::size_t last = knots.size() - 1;
    const Point after{2 * knots[last].x - knots[last - 1].x, 2 * knots[last].y - knots[last - 1].y};
    for (std::size_t i = 0; i < last; ++i) {
        const Point p0 = i == 0 ? before : knots[i - 1];
        const Point p3 = i + 1 == last ? after : knots[i + 2];
        const int steps = std::max(2, static_cast<int>(std::ceil(distance(knots[i], knots[i + 1]) * 1.3 / kStep)));
        for (int s = 1; s <= steps; ++s) line.push_back(splineAt(p0, knots[i], knots[i + 1], p3, 1.0 * s / steps));
    }
}

/// An elliptical arc from angle `from` to `to`, in degrees, clockwise as they grow, joined to the stroke by a
/// straight piece if it does not start where the stroke is.
void extendArc(std::vector<Point>& line, Point centre, double rx, double ry, double from, double to) {
    const auto at = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return Point{centre.x + rx * std::cos(radians), centre.y + ry * std::sin(radians)};
    };
    if (line.empty())
        line.push_back(at(from));
    else
        extendStraight(line, at(from));
    const double length = std::abs(to - from) * std::numbers::pi / 180 * std::max(rx, ry);
    const int steps = std::max(2, static_cast<int>(std::ceil(length / kStep)));
    for (int i = 1; i <= steps; ++i) line.push_back(at(from + (to - from) * i / steps));
}

double turnAt(const std::vector<Point>& line, std::size_t at) {
    const std::size_t reach = 4;
    if (at < reach || at + reach >= line.size()) return 0;
    const Point a = line[at - reach], b = line[at], c = line[at + reach];
    const double in = std::atan2(b.y - a.y, b.x - a.x), out = std::atan2(c.y - b.y, c.x - b.x);
    double turn = std::abs(out - in) * 180 / std::numbers::pi;
    return turn > 180 ? 360 - turn : turn;
}

struct Bounds {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

Bounds boundsOf(const Glyph& glyph) {
    Bounds box;
    for (const PenStroke& stroke : glyph.strokes) {
        for (const Point& p : stroke.line) {
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.top = std::min(box.top, p.y);
            box.bottom = std::max(box.bottom, p.y);
        }
    }
    return box;
}

void shift(Glyph& glyph, double dx, double dy) {
    for (PenStroke& stroke : glyph.strokes) {
        for (Point& p : stroke.line) p = {p.x + dx, p.y + dy};
        for (Point& p : stroke.checkpoints) p = {p.x + dx, p.y + dy};
    }
}

int pixelsOf(double units) { return static_cast<int>(std::lround(units / Glyph::kUnitsPerPixel)); }

/// Gives a letter drawn about its baseline an image of its own, and moves it to the image's centre.
void place(Glyph& glyph) {
    const Bounds box = boundsOf(glyph);
    const bool capital = glyph.kind == GlyphKind::capital;
    const double side = capital ? kCapitalSide : kSmallSide;
    glyph.pixelWidth = pixelsOf(box.right - box.left + 2 * side);
    double middle = kCapitalMiddle;
    if (capital) {
        glyph.pixelHeight = pixelsOf(kCapitalHeight);
    } else {
        const bool descends = box.bottom > kDescends;
        glyph.offset = descends ? std::round(box.bottom * 10) / 10 : 0;
        const double foot = glyph.offset + kSmallFoot;
        glyph.pixelHeight = pixelsOf(foot - box.top + kSmallTop);
        middle = foot - glyph.height() / 2;
    }
    shift(glyph, -(box.left + box.right) / 2, -middle);
}

class Reader {
public:
    explicit Reader(const Source& source) : source_(source) {}

    void read(const Statement& line, int number) {
        if (line.keyword == "letter") return startGlyph(line, number);
        if (glyphs_.empty()) throw std::runtime_error("a stroke comes before any letter");
        Glyph& glyph = glyphs_.back();
        glyph.text += line.keyword + " " + fmt::format("{}", fmt::join(line.words, " ")) + "\n";
        if (line.keyword == "stroke") {
            glyph.strokes.emplace_back();
            if (!line.words.empty()) glyph.strokes.back().line.push_back(parsePoint(line.word(0, "a start")));
            return;
        }
        if (glyph.strokes.empty())
            throw std::runtime_error(fmt::format("\"{}\" comes before any stroke", line.keyword));
        PenStroke& stroke = glyph.strokes.back();
        if (line.keyword == "dots") {
            stroke.checkpoints = parsePoints(line, 1);
            return;
        }
        const bool joins = !stroke.line.empty();
        const std::size_t join = joins ? stroke.line.size() - 1 : 0;
        if (line.keyword == "arc") {
            if (line.words.size() != 5) throw std::runtime_error("\"arc\" needs a centre, two radii and two angles");
            std::vector<double> n;
            for (std::size_t i = 1; i < 5; ++i) n.push_back(parseNumber(line.words[i], -2000, 2000));
            extendArc(stroke.line, parsePoint(line.words[0]), n[0], n[1], n[2], n[3]);
        } else {
            if (stroke.line.empty())
                throw std::runtime_error(fmt::format("\"{}\" needs the stroke's start", line.keyword));
            if (line.keyword == "line") {
                for (const Point& p : parsePoints(line, 1)) extendStraight(stroke.line, p);
            } else if (line.keyword == "curve" || line.keyword == "bend") {
                extendCurve(stroke.line, parsePoints(line, 1), line.keyword == "bend");
            } else {
                throw line.unknown();
            }
        }
        if (joins && turnAt(stroke.line, join) > kBendAngle) stroke.bends.push_back(join);
    }

    std::vector<Glyph> finish() {
        for (Glyph& glyph : glyphs_) {
            if (glyph.strokes.empty()) throw Error(glyph.source, "the letter has no strokes");
            if (std::ranges::any_of(glyph.strokes, [](const PenStroke& stroke) { return stroke.line.empty(); }))
                throw Error(glyph.source, "a stroke of the letter has no start");
            if (glyph.pixelWidth == 0) place(glyph);
        }
        return std::move(glyphs_);
    }

private:
    void startGlyph(const Statement& line, int number) {
        Glyph glyph{.key = line.word(0, "a letter or digit"), .source = fmt::format("{}:{}", source_.name, number)};
        if (glyph.key.size() != 1 || !std::isalnum(static_cast<unsigned char>(glyph.key[0]))) {
            throw std::runtime_error("a letter is one of a to z, A to Z or 0 to 9");
        }
        const char c = glyph.key[0];
        glyph.kind = std::isdigit(static_cast<unsigned char>(c))   ? GlyphKind::digit
                     : std::isupper(static_cast<unsigned char>(c)) ? GlyphKind::capital
                                                                   : GlyphKind::small;
        if (glyph.kind == GlyphKind::digit) {
            glyph.pixelWidth = pixelsOf(kDigitWidth);
            glyph.pixelHeight = pixelsOf(kDigitHeight);
            glyph.givenWidth = kDigitWidth;
            glyph.givenHeight = kDigitHeight;
        } else if (line.words.size() == 3) {
            glyph.pixelWidth = static_cast<int>(parseNumber(line.words[1], 1, 4000));
            glyph.pixelHeight = static_cast<int>(parseNumber(line.words[2], 1, 4000));
        } else if (line.words.size() != 1) {
            throw std::runtime_error("a letter's size is its pixels across and down");
        }
        glyph.text = fmt::format("letter {}\n", fmt::join(line.words, " "));
        for (const Glyph& other : glyphs_) {
            if (other.key == glyph.key) throw std::runtime_error("the letter is also at " + other.source);
        }
        glyphs_.push_back(std::move(glyph));
    }

    const Source& source_;
    std::vector<Glyph> glyphs_;
};

/// The stroke's length up to each of its points.
std::vector<double> lengthsOf(const std::vector<Point>& line) {
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < line.size(); ++i) lengths.push_back(lengths.back() + distance(line[i - 1], line[i]));
    return lengths;
}

Point pointAtLength(const std::vector<Point>& line, const std::vector<double>& lengths, double at) {
    const auto after = std::ranges::upper_bound(lengths, at);
    if (after == lengths.end()) return line.back();
    const std::size_t i = static_cast<std::size_t>(after - lengths.begin());
    if (i == 0) return line.front();
    const double piece = lengths[i] - lengths[i - 1];
    return lerp(line[i - 1], line[i], piece > 0 ? (at - lengths[i - 1]) / piece : 0);
}

/// Points spread evenly between the stroke's start, its bends and its end, about `gap` apart and never more than
/// `most`. A bend nearer than `least` to the one before is passed over, and so is the last bend if it lies that near
/// the end. Where the stroke turns back over itself, the way back takes as few points as `most` allows
/// (`sparseBack`): a finger that is still on its way to the turn then cannot come near the next one too early.
std::vector<Point> spread(const PenStroke& stroke, double gap, double least, double most, bool sparseBack) {
    const std::vector<double> lengths = lengthsOf(stroke.line);
    std::vector<double> nodes{0};
    std::vector<bool> turnsBack{false};
    for (const std::size_t bend : stroke.bends) {
        if (lengths[bend] - nodes.back() < least) continue;
        nodes.push_back(lengths[bend]);
        turnsBack.push_back(turnAt(stroke.line, bend) > kTurnBack);
    }
    if (nodes.size() > 1 && lengths.back() - nodes.back() < least) {
        nodes.pop_back();
        turnsBack.pop_back();
    }
    nodes.push_back(lengths.back());

    std::vector<Point> points{stroke.line.front()};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double run = nodes[i] - nodes[i - 1];
        int count = std::max(1, static_cast<int>(std::lround(run / gap)));
        if (sparseBack && turnsBack[i - 1]) count = 1;
        while (run / count > most) ++count;
        for (int k = 1; k <= count; ++k)
            points.push_back(pointAtLength(stroke.line, lengths, nodes[i - 1] + run * k / count));
    }
    return points;
}

}  // namespace

std::vector<Glyph> readGlyphs(const Source& source) {
    Reader reader(source);
    std::istringstream lines(source.text);
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        const std::vector<std::string> words = splitWords(text);
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            reader.read({words.front(), {words.begin() + 1, words.end()}}, number);
        } catch (const std::runtime_error& error) {
            throw Error(fmt::format("{}:{}", source.name, number), error.what());
        }
    }
    return reader.finish();
}

std::vector<Point> checkpointsOf(const PenStroke& stroke) {
    if (!stroke.checkpoints.empty()) return stroke.checkpoints;
    if (stroke.line.size() < 2) return {stroke.line.front()};
    return spread(stroke, kCheckpointGap, kLeastCheckpointGap, kMostCheckpointGap, true);
}

std::vector<Point> demoPathOf(const PenStroke& stroke) {
    if (stroke.line.size() < 2) return {stroke.line.front()};
    return spread(stroke, kDemoGap, kLeastDemoGap, kDemoGap * 1.25, false);
}

}  // namespace plimble::content
