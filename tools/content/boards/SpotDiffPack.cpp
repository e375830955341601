#include "content/boards/SpotDiffPack.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/packs/Archive.h"
#include "content/packs/Stock.h"
#include "content/packs/pictures/ScenePainter.h"
#include "content/sound/Statement.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kName = "SpotDiff";
constexpr const char* kFolder = "packs/SpotDiff/";
constexpr int kPackVersion = 2;
constexpr int kZones = 4;
constexpr int kArchiveParts = 2;
constexpr int kFewestDifferences = 3;
constexpr int kMostDifferences = 6;

/// The game shows each picture at half its size, 512 units across and 600 down: the middle of a composed scene.
constexpr int kScale = 2;
constexpr int kShownWidth = 512;
constexpr int kShownHeight = 600;
constexpr double kShownLeft = (kPictureWidth - kShownWidth) / 2.0;
constexpr double kShownTop = 20;
constexpr Box kShown{static_cast<int>(kShownLeft) * kScale, static_cast<int>(kShownTop) * kScale, kShownWidth* kScale,
                     kShownHeight* kScale};

constexpr double kProminence = 190;
/// A scene whose differences would be too large or too close is arranged again from another seed.
constexpr int kArrangementsTried = 60;
/// Pixels whose colours differ by no more than this in each channel are the same: the faint edges of figures.
constexpr int kSameColour = 12;

/// A difference is found by a tap on the ring around it: "flatRing" of art/interface/glows.xml, drawn 1.2 times its
/// size, whose square is the tap area. What changes must lie well inside it, and two such squares must not meet.
constexpr double kTapSide = 104 * 1.2;
constexpr double kTapMargin = 5;
/// The fewest units that a difference changes, so that a child sees it at once.
constexpr double kLeastChange = 1000;

/// What differs is drawn at about the same size whatever it is, large enough to be seen at once and small enough for
/// its ring: this share of the largest of the cast.
constexpr Range kDifferenceSize{0.4, 0.47};

/// Where the cast of a difference stands on the left and right.
enum class Mark { Same, LeftOnly, RightOnly, Changed };

struct SpotDiffLevel {
    std::string source;
    int number = 0;
    int zone = 0;
    Scene scene;                         ///< with every figure of both pictures, which decides where they stand
    std::vector<SharedFigure> leftCast;  ///< null where a figure is missing
    std::vector<SharedFigure> rightCast;
    std::vector<std::size_t> changed;  ///< the positions in the cast of the differences
};

/// A box in units of a picture as shown, from its top-left corner.
struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};

/// What a figure covers in a spot, with its shadow or the ripple around it, which is wider than it is.
Area areaOf(const Figure& figure, const Spot& spot) {
    constexpr double kFooting = 0.07;
    constexpr double kRipple = 0.6;
    constexpr double kFaintEdge = 2;
    const double half = spot.width * (figure.place == Place::Water ? kRipple : 0.5) + kFaintEdge;
    return {spot.x - half - kShownLeft, spot.top() - kShownTop - kFaintEdge, spot.x + half - kShownLeft,
            spot.foot + spot.width * kFooting - kShownTop + kFaintEdge};
}

bool isSameColour(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > kSameColour)
            return false;
    }
    return true;
}

/// A cast word with its mark: "<ball" is only on the left, ">ball" only on the right, and "car.red/car.blue" is
/// recoloured or, as in "kite/balloon", another thing on the right.
struct CastWord {
    Mark mark = Mark::Same;
    std::string left;
    std::string right;
};

CastWord castWord(const std::string& word) {
    if (word.starts_with('<')) return {Mark::LeftOnly, word.substr(1), {}};
    if (word.starts_with('>')) return {Mark::RightOnly, word.substr(1), {}};
    const std::size_t slash = word.find('/');
    if (slash == std::string::npos) return {Mark::Same, word, word};
    return {Mark::Changed, word.substr(0, slash), word.substr(slash + 1)};
}

SharedFigure resized(const SharedFigure& figure, double largest) {
    auto copy = std::make_shared<Figure>(*figure);
    copy->size = std::clamp(figure->size, kDifferenceSize.from * largest, kDifferenceSize.to * largest);
    copy->key.add(copy->size);
    return copy;
}

SpotDiffLevel readLevel(const Statement& line, Stock& stock, std::string source, int number, int zone) {
    std::vector<CastWord> cast;
    std::string description = line.keyword;
    for (const std::string& word : line.words) {
        const bool isCast = description.find(':') != std::string::npos;
        if (!isCast) {
            description += " " + word;
            continue;
        }
        cast.push_back(castWord(word));
        description += " " + cast.back().left;
    }
    SpotDiffLevel level{.source = std::move(source), .number = number, .zone = zone, .scene = stock.scene(description)};
    level.scene.prominence = kProminence;
    level.scene.stage = {.across = {kShownLeft, kShownLeft + kShownWidth}, .top = kShownTop};
    double largest = 0;
    for (const SharedFigure& figure : level.scene.cast) {
        if (figure->place != Place::Far) largest = std::max(largest, figure->size);
    }
    for (std::size_t i = 0; i < cast.size(); ++i) {
        if (cast[i].mark != Mark::Same) level.scene.cast[i] = resized(level.scene.cast[i], largest);
    }
    level.leftCast = level.rightCast = level.scene.cast;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        switch (cast[i].mark) {
            case Mark::Same: continue;
            case Mark::LeftOnly: level.rightCast[i] = nullptr; break;
            case Mark::RightOnly: level.leftCast[i] = nullptr; break;
            case Mark::Changed: level.rightCast[i] = resized(stock.figure(cast[i].right), largest); break;
        }
        level.changed.push_back(i);
    }
    const int count = static_cast<int>(level.changed.size());
    if (count < kFewestDifferences || count > kMostDifferences) {
        throw std::runtime_error(
            fmt::format("a level needs {} to {} differences, not {}", kFewestDifferences, kMostDifferences, count));
    }
    return level;
}

std::vector<SpotDiffLevel> readLevels(const Plan& plan, const fs::path& file, Stock& stock) {
    std::vector<SpotDiffLevel> levels;
    int zone = 0;
    const std::string name = plan.nameOf(file);
    readStatements({name, readFile(file)}, [&](const Statement& line) {
        if (line.keyword == "zone") {
            zone = static_cast<int>(parseNumber(line.word(0, "zone"), zone + 1, zone + 1));
            return;
        }
        if (zone == 0) throw std::runtime_error("a level comes before the first zone");
        const int number = static_cast<int>(levels.size()) + 1;
        levels.push_back(readLevel(line, stock, fmt::format("{}, level {}", name, number), number, zone));
    });
    if (zone != kZones) throw Error(name, fmt::format("the pack needs {} zones", kZones));
    for (int z = 1; z <= kZones; ++z) {
        if (std::ranges::count(levels, z, &SpotDiffLevel::zone) * kZones != std::ssize(levels))
            throw Error(name, "every zone needs as many levels as the others");
    }
    return levels;
}

/// Throws unless the pictures differ nowhere but inside the areas of the differences.
void checkDifferences(const Bitmap& left, const Bitmap& right, const std::vector<Area>& areas) {
    std::vector<double> changes(areas.size());
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (isSameColour(left.at(x, y), right.at(x, y))) continue;
            const double ux = (x + 0.5) / kScale, uy = (y + 0.5) / kScale;
            const auto inside = std::ranges::find_if(areas, [&](const Area& area) {
                return ux >= area.left && ux <= area.right && uy >= area.top && uy <= area.bottom;
            });
            if (inside == areas.end())
                throw std::runtime_error(fmt::format("the pictures differ outside the differences at {}, {}", ux, uy));
            changes[inside - areas.begin()] += 1.0 / (kScale * kScale);
        }
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (changes[i] < kLeastChange) {
            throw std::runtime_error(fmt::format("difference {} changes only {:.0f} units", i + 1, changes[i]));
        }
    }
}

/// Throws where a difference is too large for its ring, lies outside the picture or shares a tap area.
void checkAreas(const std::vector<Area>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Area& area = areas[i];
        if (std::max(area.width(), area.height()) > kTapSide - 2 * kTapMargin) {
            throw std::runtime_error(fmt::format("difference {} is {:.0f} by {:.0f}, too large for its ring", i + 1,
                                                 area.width(), area.height()));
        }
        if (area.left < 0 || area.top < 0 || area.right > kShownWidth || area.bottom > kShownHeight)
            throw std::runtime_error(fmt::format("difference {} is not wholly in the picture", i + 1));
        for (std::size_t j = 0; j < i; ++j) {
            if (std::abs(area.centreX() - areas[j].centreX()) < kTapSide &&
                std::abs(area.centreY() - areas[j].centreY()) < kTapSide)
                throw std::runtime_error(fmt::format("differences {} and {} are too close", j + 1, i + 1));
        }
    }
}

std::vector<Area> areasOf(const SpotDiffLevel& level, const std::vector<Spot>& spots) {
    std::vector<Area> areas;
    for (const std::size_t i : level.changed) areas.push_back(areaOf(*level.scene.cast[i], spots[i]));
    return areas;
}

/// Where the cast of the right picture is drawn: a figure that takes another's place fits into its spot, about the
/// same middle.
std::vector<Spot> rightSpots(ScenePainter& painter, const SpotDiffLevel& level, std::vector<Spot> spots) {
    for (const std::size_t i : level.changed) {
        const SharedFigure& other = level.rightCast[i];
        if (!other || other == level.scene.cast[i]) continue;
        Spot& spot = spots[i];
        const Spot fitted = painter.fitted(*other, spot.width, spot.height);
        spot.foot -= (spot.height - fitted.height) / 2;
        spot.width = fitted.width;
        spot.height = fitted.height;
    }
    return spots;
}

/// The first arrangement, from the scene's own seed and then from others that follow from it, that leaves each
/// difference a tap area of its own. Its scene keeps that seed, so that the props are strewn by it too.
std::pair<Scene, std::vector<Spot>> arranged(ScenePainter& painter, const SpotDiffLevel& level) {
    Scene scene = level.scene;
    for (int attempt = 0;; ++attempt) {
        scene.seed = attempt == 0 ? level.scene.seed : fmt::format("{} #{}", level.scene.seed, attempt);
        std::vector<Spot> spots = painter.castSpots(scene);
        try {
            checkAreas(areasOf(level, spots));
            return {std::move(scene), std::move(spots)};
        } catch (const std::runtime_error&) {
            if (attempt + 1 == kArrangementsTried) throw;
        }
    }
}

void makeLevel(const Rasteriser& rasteriser, const SpotDiffLevel& level, const JobFiles& files) {
    ScenePainter painter(rasteriser, kScale);
    auto [scene, spots] = arranged(painter, level);
    const std::vector<Area> areas = areasOf(level, spots);

    scene.cast = level.leftCast;
    const Bitmap left = painter.paint(scene, spots).cropped(kShown);
    scene.cast = level.rightCast;
    const Bitmap right = painter.paint(scene, spots, rightSpots(painter, level, spots)).cropped(kShown);
    checkDifferences(left, right, areas);
    left.save(files.outputs[0]);
    right.save(files.outputs[1]);

    json dots = json::array();
    for (const Area& area : areas)
        dots.push_back({{"x", std::lround(area.centreX())}, {"y", std::lround(area.centreY())}});
    writeFile(files.outputs[2], json{{"dots", dots}}.dump());
}

Key keyOf(const SpotDiffLevel& level) {
    const auto add = [](Key& key, const SharedFigure& figure) { key.add(figure ? figure->key : Key().add("none")); };
    Key key = Key().add(level.scene.key()).add(level.zone);
    for (const std::size_t i : level.changed) {
        key.add(static_cast<double>(i));
        add(key, level.leftCast[i]);
        add(key, level.rightCast[i]);
    }
    return key;
}

}  // namespace

void planSpotDiffPack(Plan& plan) {
    const fs::path file = plan.folders().sources / "boards/spotdiff.txt";
    Stock stock(plan);
    const std::vector<SpotDiffLevel> levels = readLevels(plan, file, stock);
    const auto rasteriser = Rasteriser::of(plan);
    const Key code = plan.code("boards").add(plan.code("packs/pictures"));

    json zones = json::array();
    for (int zone = 1; zone <= kZones; ++zone) zones.push_back(json::array());
    for (const SpotDiffLevel& level : levels) {
        zones[level.zone - 1].push_back({{"pack", level.zone}, {"level", level.number}});
        plan.add({.source = level.source,
                  .key = Key(code).add(keyOf(level)),
                  .outputs = {fmt::format("{}levels/im{}_1.jpg", kFolder, level.number),
                              fmt::format("{}levels/im{}_2.jpg", kFolder, level.number),
                              fmt::format("{}pack{}/level{}.json", kFolder, level.zone, level.number)},
                  .make = [rasteriser, level](const JobFiles& files) { makeLevel(*rasteriser, level, files); }});
    }
    const json data{{"version", kPackVersion},  {"pack_name", kName},
                    {"pack_type", kName},       {"scene_type", "standalone"},
                    {"isPreloadedPack", false}, {"num_levels_per_size", std::ssize(levels) / kZones},
                    {"levels", zones},          {"assets", json::array()}};
    plan.addText(plan.nameOf(file), std::string(kFolder) + "levels.json", data.dump());
    planPackArchives(plan, plan.nameOf(file), kFolder, std::string("mirror/data/packs/") + kName, false, kArchiveParts);
}

}  // namespace plimble::content
