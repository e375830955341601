/*
 * Turns the glyphs that readGlyphs makes of letters.txt into images, proofs, tracing data and
 * registry rows. planLetters plans a glyphJob for each glyph, which draws the letter as SVG in
 * units about its centre, and gathers the points of its strokes as JSON. wordsJob then sets the
 * proof words from the finished letter images, so it takes outputs of those jobs as its inputs.
 * letterAssets reads the glyphs again rather than relying on planLetters. Both get their paths
 * from fileOf and strokeFileOf, which keeps data, images and registry in step.
 */
#include "content/letters/LettersStage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/letters/Skeleton.h"
#include "content/raster/Canvas.h"
#include "content/raster/Rasteriser.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kWords = "res/words/";
constexpr const char* kStrokes = "res/words/strokes/";
constexpr const char* kProofs = "proofs/letters/";

/// The words that the proof of word layout sets, each at the size that the word-writing game gives its length.
constexpr std::array<const char*, 5> kProofWords{"dog", "jump", "quiz", "happy", "yellow"};
// In pixels of the sheet and not scaled with the word, so short and long words have the same gap.
constexpr double kWordGap = 40;

/// White, with a soft rim below and to the right, so that a tint keeps its shading.
constexpr const char* kRim = "#d6d9de";
constexpr Point kRimShift{2.5, 3.5};
constexpr const char* kMark = "#ff8a1e";
constexpr const char* kStart = "#2fb552";
constexpr const char* kArrow = "#fff1d6";
constexpr double kChevronGap = 70;

std::string lower(const std::string& key) {
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
}

/// The asset id and path below res/words/ of the letter's image.
std::string fileOf(const Glyph& glyph) {
    if (glyph.kind == GlyphKind::digit) return "numbers/" + glyph.key + ".png";
    // "A" becomes upper/a.png and "a" lower/a.png; the folder alone tells them apart.
    return (glyph.kind == GlyphKind::capital ? "upper/" : "lower/") + lower(glyph.key) + ".png";
}

/// The asset id and path below res/words/strokes/ of the image of a stroke, counted from 1.
std::string strokeFileOf(const Glyph& glyph, std::size_t stroke) {
    return fmt::format("{}stroke{}{}.png", glyph.kind == GlyphKind::capital ? "upper/" : "lower/", stroke,
                       lower(glyph.key));
}

std::string pathData(const std::vector<Point>& line) {
    std::string d;
    for (std::size_t i = 0; i < line.size(); ++i)
        d += fmt::format("{}{:.2f} {:.2f}", i == 0 ? "M" : "L", line[i].x, line[i].y);
    return d;
}

/// A stroke drawn `narrower` than the letter's pen, or a dot as a disc.
std::string penOf(const Glyph& glyph, const PenStroke& stroke, const std::string& colour, double narrower) {
    const double width = glyph.penWidth() - narrower;
    // A single point has no line to draw, so it becomes a disc. `narrower` is taken off the whole
    // width, so 12 takes 6 off the radius.
    if (stroke.line.size() < 2) {
        const double radius = kDotRadius - narrower / 2;
        return fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{}" fill="{}"/>)", stroke.line[0].x, stroke.line[0].y,
                           radius, colour);
    }
    return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" )"
                       R"(stroke-linejoin="round"/>)",
                       pathData(stroke.line), colour, width);
}

/// The letter in grey, and over it in white, moved up and to the left but kept within the letter, so that a rim
/// shows only along its lower right edges and never where strokes meet.
std::string letterSvg(const Glyph& glyph) {
    std::string rims, faces;
    for (const PenStroke& stroke : glyph.strokes) {
        rims += penOf(glyph, stroke, kRim, 0);
        faces += penOf(glyph, stroke, "#fff", 0);
    }
    // The mask is on the outer group and the shift on the inner one, so the mask stays where the
    // letter is while the faces move 2.5 left and 3.5 up; on one group both would move together.
    // White in the mask is what lets the faces show. The rims come first as a whole, so no
    // stroke's rim covers another's face.
    return fmt::format(R"~(<mask id="ink" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" )~"
                       R"~(height="4000">{}</mask>{}<g mask="url(#ink)"><g transform="translate({} {})">{}</g></g>)~",
                       faces, rims, -kRimShift.x, -kRimShift.y, faces);
}

double lengthOf(const std::vector<Point>& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

/// The stroke in the marking colour, with arrowheads along it that show which way it goes, and a green start.
std::string markOf(const Glyph& glyph, const PenStroke& stroke) {
    // 12 narrower than the pen, so 6 units of the white letter show on either side.
    std::string svg = penOf(glyph, stroke, kMark, 12);
    const Point start = stroke.line.front();
    if (stroke.line.size() < 2) return svg;
    const double length = lengthOf(stroke.line);
    double walked = 0;
    double next = kChevronGap;
    std::vector<Point> placed;
    // Stops 25 units short of the end: on a stroke of 200, arrowheads fall at the first points to
    // reach 70 and 140, and 210 is too far.
    for (std::size_t i = 1; i < stroke.line.size() && next < length - 25; ++i) {
        const Point a = stroke.line[i - 1], b = stroke.line[i];
        walked += std::hypot(b.x - a.x, b.y - a.y);
        if (walked < next) continue;
        // Moves on before the tests below, so an arrowhead that is left out leaves a gap and is
        // not put in further along.
        next += kChevronGap;
        // Takes the direction from up to three points on either side, which evens out the short
        // steps between points. The two ends can coincide at a turn straight back, and then there
        // is no length to divide by.
        const std::size_t from = i >= 3 ? i - 3 : 0, to = std::min(stroke.line.size() - 1, i + 3);
        const double dx = stroke.line[to].x - stroke.line[from].x, dy = stroke.line[to].y - stroke.line[from].y;
        const double norm = std::hypot(dx, dy);
        if (norm == 0) continue;
        const double ux = dx / norm, uy = dy / norm;
        // Where the stroke goes back over itself, the first way it went is shown.
        const auto crowds = [&](const Point& other) {
            return std::hypot(other.x - b.x, other.y - b.y) < kChevronGap / 2;
        };
        if (std::ranges::any_of(placed, crowds)) continue;
        placed.push_back(b);
        // An open V with its tip 6 ahead of the point and its ends 6 behind and 9 to either side:
        // for a stroke going right, (-6, 9), (6, 0) and (-6, -9).
        svg += fmt::format(R"(<path d="M{:.2f} {:.2f}L{:.2f} {:.2f}L{:.2f} {:.2f}" fill="none" stroke="{}" )"
                           R"(stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>)",
                           b.x - 6 * ux - 9 * uy, b.y - 6 * uy + 9 * ux, b.x + 6 * ux, b.y + 6 * uy,
                           b.x - 6 * ux + 9 * uy, b.y - 6 * uy - 9 * ux, kArrow);
    }
    svg += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="15" fill="{}" stroke="#fff" stroke-width="4"/>)", start.x,
                       start.y, kStart);
    return svg;
}

/// A drawing of the glyph's image size in pixels, with units about its centre.
Drawing inImage(const Glyph& glyph, const std::string& svg) {
    return {glyph.pixelWidth, glyph.pixelHeight,
            fmt::format(R"~(<g transform="translate({} {}) scale({})">{}</g>)~", glyph.pixelWidth / 2.0,
                        glyph.pixelHeight / 2.0, 1 / Glyph::kUnitsPerPixel, svg)};
}

json pointsOf(const std::vector<Point>& points) {
    json list = json::array();
    // Five decimals are kept: 12.3456789 becomes 12.34568.
    for (const Point& p : points)
        list.push_back({{"x", std::round(p.x * 1e5) / 1e5}, {"y", std::round(p.y * 1e5) / 1e5}});
    return list;
}

std::string proofSvg(const Glyph& glyph) {
    static constexpr std::array<const char*, 4> kColours{"#2f7fe0", "#e8402f", "#22a05a", "#8a4fd8"};
    std::string svg = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#fffdf6"/>)", -glyph.width() / 2,
                                  -glyph.height() / 2, glyph.width(), glyph.height());
    for (const PenStroke& stroke : glyph.strokes) svg += penOf(glyph, stroke, "#c8d2de", 0);
    for (std::size_t s = 0; s < glyph.strokes.size(); ++s) {
        const char* colour = kColours[s % kColours.size()];
        const std::vector<Point> path = demoPathOf(glyph.strokes[s]);
        if (path.size() > 1) {
            svg += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="2" opacity=".7"/>)",
                               pathData(path), colour);
        }
        for (const Point& p : path)
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3.5" fill="{}"/>)", p.x, p.y, colour);
    }
    // A loop of its own, so that the checkpoints lie over the demo paths of all strokes. The first
    // shows the stroke's number and the others their own place: three checkpoints of the second
    // stroke read 2, 2, 3.
    for (std::size_t s = 0; s < glyph.strokes.size(); ++s) {
        const char* colour = kColours[s % kColours.size()];
        const std::vector<Point> dots = checkpointsOf(glyph.strokes[s]);
        for (std::size_t k = 0; k < dots.size(); ++k) {
            const double r = k == 0 ? 19 : 14;
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}" stroke="#fff" stroke-width="2.5" )"
                               R"(opacity=".9"/><text x="{:.1f}" y="{:.1f}" font-size="{}" fill="#fff" )"
                               R"(text-anchor="middle">{}</text>)",
                               dots[k].x, dots[k].y, r, colour, dots[k].x, dots[k].y + (k == 0 ? 7 : 5.5),
                               k == 0 ? 20 : 15, k == 0 ? fmt::format("{}", s + 1) : fmt::format("{}", k + 1));
        }
    }
    svg += fmt::format(R"(<text x="{}" y="{}" font-size="34" fill="#23395d">{}</text>)", -glyph.width() / 2 + 8,
                       -glyph.height() / 2 + 36, glyph.key);
    return svg;
}

Job glyphJob(std::shared_ptr<const Rasteriser> rasteriser, const Key& code, const Glyph& glyph) {
    const std::string folder = glyph.kind == GlyphKind::digit     ? "digit-"
                               : glyph.kind == GlyphKind::capital ? "upper-"
                                                                  : "lower-";
    // The key takes in what the images depend on: the code, the rasteriser and the letter's own
    // lines of the source. The order of the outputs matters, as make finds them by index.
    Job job{.source = glyph.source,
            .key = Key(code).add(rasteriser->key()).add(glyph.text),
            .outputs = {kWords + fileOf(glyph), fmt::format("{}{}{}.png", kProofs, folder, lower(glyph.key))}};
    // A digit has no stroke images; planLetters likewise gives it no entry in strokes.json.
    if (glyph.kind != GlyphKind::digit) {
        for (std::size_t s = 1; s <= glyph.strokes.size(); ++s)
            job.outputs.push_back(kStrokes + strokeFileOf(glyph, s));
    }
    // Holds its own copies of the glyph and the rasteriser pointer, so it can run after
    // planLetters and its list of glyphs are gone.
    job.make = [rasteriser, glyph](const JobFiles& files) {
        const std::string letter = letterSvg(glyph);
        rasteriser->render(inImage(glyph, letter), 1).save(files.outputs[0]);
        const Drawing proof{static_cast<int>(std::lround(glyph.width())), static_cast<int>(std::lround(glyph.height())),
                            fmt::format(R"~(<g transform="translate({} {})">{}</g>)~", std::lround(glyph.width()) / 2.0,
                                        std::lround(glyph.height()) / 2.0, proofSvg(glyph))};
        rasteriser->render(proof, 1).save(files.outputs[1]);
        // Outputs 0 and 1 are the letter and its proof, so output 2 belongs to stroke 0.
        for (std::size_t s = 2; s < files.outputs.size(); ++s) {
            rasteriser->render(inImage(glyph, letter + markOf(glyph, glyph.strokes[s - 2])), 1).save(files.outputs[s]);
        }
    };
    return job;
}

/// The letter scale that the word-writing game gives a word of this many letters.
double wordScale(std::size_t letters) {
    if (letters <= 3) return 0.7;
    if (letters == 4) return 0.55;
    if (letters == 5) return 0.46;
    return 0.36;
}

/// The proof words, each laid out as the word-writing game does: letters side by side with their foot on the
/// baseline, moved down by their offset, 40 units apart.
Job wordsJob(const Key& code, const std::vector<Glyph>& glyphs) {
    constexpr int kWidth = 1024;
    // Room for an ascender above the baseline and a descender below it.
    constexpr double kAbove = 600, kBelow = 280;
    Job job{.source = "content/letters/letters.txt", .key = Key(code), .outputs = {std::string(kProofs) + "words.png"}};
    // Each letter once, in the same order as job.inputs, so an index here is also the index of its
    // loaded image. "p" is in both "jump" and "happy" but takes one input.
    std::vector<const Glyph*> used;
    for (const char* word : kProofWords) {
        for (const char* c = word; *c; ++c) {
            const auto found = std::ranges::find(glyphs, std::string(1, *c), &Glyph::key);
            // The second pass over the words uses its finds without a test, and relies on this one
            // having met every letter.
            if (found == glyphs.end()) throw Error(job.source, fmt::format("no letter \"{}\" for the proof", *c));
            if (std::ranges::find(used, &*found) == used.end()) {
                used.push_back(&*found);
                job.inputs.push_back(kWords + fileOf(*found));
            }
        }
    }
    struct Placed {
        std::size_t input;
        double x, y, scale;
    };
    std::vector<Placed> placed;
    std::vector<double> baselines;
    double top = 0;
    for (std::size_t w = 0; w < kProofWords.size(); ++w) {
        const std::string word = kProofWords[w];
        const double scale = wordScale(word.size());
        double total = 0;
        for (const char c : word)
            total += (*std::ranges::find(glyphs, std::string(1, c), &Glyph::key)).width() * scale + kWordGap;
        // total has a gap for each letter, one more than lie between them, so half a gap is added
        // at the start. Two letters 100 wide give 280 and start at 392; they end at 632, which
        // centres them on 512.
        double x = kWidth / 2.0 - total / 2 + kWordGap / 2;
        // Each word's band follows on from the last: "dog" at 0.7 has its baseline at 420 and ends
        // at 616, so "jump" at 0.55 has its baseline at 946.
        const double baseline = top + kAbove * scale;
        top = baseline + kBelow * scale;
        baselines.push_back(baseline);
        for (const char c : word) {
            const Glyph& glyph = *std::ranges::find(glyphs, std::string(1, c), &Glyph::key);
            const std::size_t input = static_cast<std::size_t>(std::ranges::find(used, &glyph) - used.begin());
            // The y is that of the image's top: its foot stands at the baseline plus the offset,
            // and its height is taken off.
            placed.push_back({input, x, baseline + glyph.offset * scale - glyph.height() * scale, scale});
            job.key.add(glyph.text);
            x += glyph.width() * scale + kWordGap;
        }
    }
    // Keeps indices and numbers but no pointers to glyphs, so the list need not outlive planning.
    job.make = [placed, baselines, top](const JobFiles& files) {
        Bitmap sheet(kWidth, static_cast<int>(std::ceil(top)));
        {
            const Canvas canvas = canvasOn(sheet);
            cairo_set_source_rgb(canvas.get(), 0.17, 0.29, 0.25);
            cairo_paint(canvas.get());
            cairo_set_source_rgba(canvas.get(), 1, 0.55, 0.2, 0.8);
            cairo_set_line_width(canvas.get(), 2);
            for (const double y : baselines) {
                cairo_move_to(canvas.get(), 0, y);
                cairo_line_to(canvas.get(), kWidth, y);
            }
            cairo_stroke(canvas.get());
        }
        std::vector<Bitmap> images;
        for (const fs::path& input : files.inputs) images.push_back(Bitmap::load(input));
        // The factor kUnitsPerPixel undoes the extra pixels of the images, so p.scale counts in
        // letter units.
        for (const Placed& p : placed) sheet.draw(images[p.input], p.x, p.y, p.scale * Glyph::kUnitsPerPixel);
        sheet.save(files.outputs[0]);
    };
    return job;
}

/// None where the sources have no letters, as a test's may not.
std::vector<Glyph> glyphsOf(const Plan& plan) {
    const fs::path file = plan.folders().sources / "letters" / "letters.txt";
    if (!fs::exists(file)) return {};
    return readGlyphs({plan.nameOf(file), readFile(file)});
}

json sizeOf(const Glyph& glyph) { return {{"width", glyph.width()}, {"height", glyph.height()}}; }

}  // namespace

void planLetters(Plan& plan) {
    const std::vector<Glyph> glyphs = glyphsOf(plan);
    // Without letters, not even the three data files are planned.
    if (glyphs.empty()) return;
    const auto rasteriser = Rasteriser::of(plan);
    const Key code = plan.code("letters");
    json letters = json::object(), strokes = json::object(), digits = json::object();
    for (const Glyph& glyph : glyphs) {
        plan.add(glyphJob(rasteriser, code, glyph));
        json dots = json::array(), paths = json::array(), images = json::array();
        for (std::size_t s = 0; s < glyph.strokes.size(); ++s) {
            dots.push_back(pointsOf(checkpointsOf(glyph.strokes[s])));
            paths.push_back(pointsOf(demoPathOf(glyph.strokes[s])));
            images.push_back({{"file", strokeFileOf(glyph, s + 1)}});
        }
        // "name" is in lower case for a capital as well; the key under which the record is filed
        // keeps the case.
        json record = {{"file", fileOf(glyph)}, {"name", lower(glyph.key)}};
        record.update(sizeOf(glyph));
        // Digits go to numberDef.json, with a name for their audio such as "nm7", and get neither
        // an offset nor stroke images.
        if (glyph.kind == GlyphKind::digit) {
            record["audio"] = "nm" + glyph.key;
            record["dots"] = dots;
            digits[glyph.key] = record;
            continue;
        }
        // Copied before the offset and the checkpoints go into the record, so strokes.json has no
        // offset and its "dots" are the closer points of the demo path, while in letters.json they
        // are the checkpoints.
        json demo = record;
        demo["strokes"] = images;
        demo["dots"] = paths;
        strokes[glyph.key] = demo;
        record["offset"] = glyph.offset;
        record["dots"] = dots;
        letters[glyph.key] = record;
    }
    const std::string source = plan.nameOf(plan.folders().sources / "letters" / "letters.txt");
    plan.addText(source, "res/trace/letters.json", letters.dump());
    plan.addText(source, "res/trace/strokes.json", strokes.dump());
    plan.addText(source, "res/trace/numberDef.json", digits.dump());
    plan.add(wordsJob(code, glyphs));
}

json letterAssets(const Plan& plan) {
    json rows = json::array();
    for (const Glyph& glyph : glyphsOf(plan)) {
        if (glyph.kind == GlyphKind::digit) continue;
        // The images carry more pixels than units, as the data's sizes say.
        const auto row = [&](const std::string& id, const std::string& path) {
            // The sizes are in letter units; the last value is the image's pixels to a unit, the
            // inverse of kUnitsPerPixel.
            rows.push_back(
                {id, path, glyph.width(), glyph.height(), 1, glyph.width(), glyph.height(), 1 / Glyph::kUnitsPerPixel});
        };
        row(fileOf(glyph), kWords + fileOf(glyph));
        for (std::size_t s = 1; s <= glyph.strokes.size(); ++s)
            row(strokeFileOf(glyph, s), kStrokes + strokeFileOf(glyph, s));
    }
    return rows;
}

}  // namespace plimble::content
