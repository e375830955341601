/*
 * Builds the jobs that turn a level or a character into image files; nothing is drawn until a
 * job's make runs. jobFor fixes the list of outputs first and make later walks it through a Saver,
 * so images must be saved in exactly the order in which they were listed. Each make has a
 * ScenePainter of its own and works out the figures' spots anew, by the same steps for a level's
 * picture as for its pieces, so the two agree. Positions and sizes are in units, while bitmaps
 * hold `scale` pixels to a unit.
 */
#include "content/packs/pictures/PictureJobs.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/packs/pictures/Pieces.h"
#include "content/packs/pictures/ScenePainter.h"
#include "content/raster/ImageFile.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr int kNamedPieces = 6;
constexpr double kNamedWidth = 600;
constexpr double kNamedHeight = 480;
constexpr double kNamedFoot = 570;
// Leaves room for a sprite's padding: 0.94 * 256 = 240.64 units of ink need a sprite of 2 *
// ceil(240.64 * 0.52) = 252 units, which still fits the square of 256.
constexpr double kPlayerInk = 0.94 * kPlayerSize;

/// The level end enlarges a figure's image until it covers the screen: a wide margin keeps the figure whole.
constexpr int kNamedImageWidth = 1024;

/// Named parts are measured from the screen's left edge and parts from the tray's, both at half scale.
constexpr double kNamedLeft = 240 - (kNamedImageWidth - kPictureWidth) / 2.0;
constexpr double kNamedTop = 1;

/// Saves images to a job's outputs in their order: each at 1x and, if it was drawn at 2x, then its twin.
class Saver {
public:
    Saver(const JobFiles& files, int scale) : next_(files.outputs.begin()), scale_(scale) {}

    void save(const Bitmap& image) {
        // jobFor lists the 1x name before its twin, so the halved copy takes the first name.
        if (scale_ == 2) image.halved().save(*next_++);
        image.save(*next_++);
    }

    /// Saves an image of a level's pieces and lists it among the assets.
    void saveAsset(const std::string& id, const Bitmap& image) {
        // The row holds units, so it is the same with twins or without.
        const int width = image.width() / scale_;
        const int height = image.height() / scale_;
        assets.push_back({id, "parts/" + id + ".png", width, height, 1, width, height});
        save(image);
    }

    json assets = json::array();

private:
    std::vector<fs::path>::const_iterator next_;
    int scale_;
};

std::string figureId(const Level& level) { return fmt::format("level{}", level.number); }

std::string partSuffix(std::size_t index) { return fmt::format("_{}", index + 1); }

/// In the order in which they are saved.
std::vector<std::string> imagesOfPieces(const Level& level) {
    // Level 7 with named parts gives level7.png, level7Mask.png, then level7_1.png to
    // level7_6.png; otherwise level7_1.png, level7_1Mask.png, level7_2.png and so on.
    // saveNamedParts and saveParts save in this order, so change them together.
    const std::string stem = "parts/" + figureId(level);
    const bool isNamed = level.kind == LevelKind::NamedParts;
    std::vector<std::string> images;
    if (isNamed) images = {stem + ".png", stem + "Mask.png"};
    for (std::size_t i = 0; i < (isNamed ? kNamedPieces : level.scene.cast.size()); ++i) {
        images.push_back(stem + partSuffix(i) + ".png");
        if (!isNamed) images.push_back(stem + partSuffix(i) + "Mask.png");
    }
    return images;
}

// Serves both the picture and the pieces, so that the figure has one size and place in both.
Spot namedSpot(ScenePainter& painter, const Scene& scene) {
    Spot spot = painter.fitted(*scene.cast.front(), kNamedWidth, kNamedHeight);
    spot.x = kPictureWidth / 2.0;
    spot.foot = kNamedFoot;
    return spot;
}

json saveParts(const Level& level, ScenePainter& painter, Saver& saver, int scale) {
    const std::vector<Spot> spots = painter.castSpots(level.scene);
    json parts = json::array();
    // Parts are numbered from the back to the front, not in the cast's order: the farthest figure
    // gets _1.
    for (const std::size_t i : backToFront(spots)) {
        const std::string id = figureId(level) + partSuffix(parts.size());
        const Bitmap part = painter.sprite(*level.scene.cast[i], spots[i]);
        saver.saveAsset(id, part);
        saver.save(silhouetteOf(part, scale));
        // The foot is the lower edge, so the middle lies half the height above it: foot 500 and
        // height 200 give 400, stored as 200.
        parts.push_back({id, std::lround(spots[i].x / 2), std::lround((spots[i].foot - spots[i].height / 2) / 2)});
    }
    return {{"type", 1}, {"parts", parts}};
}

json saveNamedParts(const Level& level, ScenePainter& painter, Saver& saver, int scale) {
    const Spot spot = namedSpot(painter, level.scene);
    const Bitmap figure = painter.sprite(*level.scene.cast.front(), spot);
    Bitmap whole(kNamedImageWidth * scale, kPictureHeight * scale);
    // paste does not clip, so the sprite has to fit. At the full height of 480 units it is 500
    // high and starts at 330 - 250 = 80.
    whole.paste(figure, (whole.width() - figure.width()) / 2,
                static_cast<int>((spot.foot - spot.height / 2) * scale) - figure.height() / 2);
    saver.saveAsset(figureId(level), whole);
    const std::vector<Piece> pieces = cutIntoPieces(whole, kNamedPieces);
    // The board takes the second name, the mask's, so it is saved before the pieces.
    saver.save(boardOf(whole, pieces, scale));

    json parts = json::array();
    for (const auto& [pixels, box] : pieces) {
        const std::string suffix = partSuffix(parts.size());
        saver.saveAsset(figureId(level) + suffix, pixels);
        // Boxes are in pixels of the wide image: a piece centred at unit 512 lands at (88 + 512) /
        // 2 = 300. The entry names the figure once, so its parts carry only their suffix.
        parts.push_back({suffix, (kNamedLeft + (box.x + box.width / 2.0) / scale) / 2,
                         (kNamedTop + (box.y + box.height / 2.0) / scale) / 2});
    }
    return {{"type", 2}, {"name", figureId(level)}, {"parts", parts}};
}

}  // namespace

PictureJobs::PictureJobs(std::shared_ptr<const Rasteriser> rasteriser, Key code, std::string folder, bool hasTwins)
    : rasteriser_(std::move(rasteriser)),
      code_(std::move(code)),
      folder_(std::move(folder)),
      scale_(hasTwins ? 2 : 1) {}

Job PictureJobs::picture(const Level& level) const {
    const std::string stem = fmt::format("levels/p{}", level.number);
    Job job = jobFor(level.source, level.scene.key(), {stem + ".jpg", stem + "t.jpg"});
    // The job holds a copy of the level and a share of the rasteriser, so it can run after this
    // object and the caller's level are gone.
    job.make = [level, rasteriser = rasteriser_, scale = scale_](const JobFiles& files) {
        ScenePainter painter(*rasteriser, scale);
        // paint draws only as many of the cast as it gets spots, so a level with named parts shows
        // its main figure alone.
        const Bitmap picture = painter.paint(level.scene, level.kind == LevelKind::NamedParts
                                                              ? std::vector{namedSpot(painter, level.scene)}
                                                              : painter.castSpots(level.scene));
        Bitmap thumbnail(kThumbWidth * scale, kThumbHeight * scale);
        // 216 / 720 and 192 / 640 are both 0.3, so one factor serves both sides.
        thumbnail.draw(picture, 0, 0, static_cast<double>(kThumbWidth) / kPictureWidth);

        Saver saver(files, scale);
        saver.save(picture);
        saver.save(thumbnail);
    };
    return job;
}

Job PictureJobs::pieces(const Level& level, const std::string& record) const {
    Job job = jobFor(level.source, level.scene.key(), imagesOfPieces(level));
    // Added after jobFor, so it gets neither the folder nor a twin and stays last, where make
    // looks for it.
    job.outputs.push_back(record);
    job.make = [level, rasteriser = rasteriser_, scale = scale_](const JobFiles& files) {
        ScenePainter painter(*rasteriser, scale);
        Saver saver(files, scale);
        // Has to come before the record is written, because saving the parts fills saver.assets.
        const json entry = level.kind == LevelKind::Parts ? saveParts(level, painter, saver, scale)
                                                          : saveNamedParts(level, painter, saver, scale);
        writeFile(files.outputs.back(), json{{"level", entry}, {"assets", saver.assets}}.dump());
    };
    return job;
}

Job PictureJobs::player(const std::string& source, const std::string& id, SharedFigure figure) const {
    // The key is read at once, so the figure must not be null.
    Job job = jobFor(source, figure->key, {"players/" + id + ".png"});
    job.make = [figure, rasteriser = rasteriser_, scale = scale_](const JobFiles& files) {
        ScenePainter painter(*rasteriser, scale);
        const Bitmap sprite = painter.sprite(*figure, painter.fitted(*figure, kPlayerInk, kPlayerInk));
        Bitmap square(kPlayerSize * scale, kPlayerSize * scale);
        square.paste(sprite, (square.width() - sprite.width()) / 2, square.height() - sprite.height());
        Saver(files, scale).save(square);
    };
    return job;
}

Job PictureJobs::jobFor(const std::string& source, const Key& content, const std::vector<std::string>& images) const {
    // Key(code_) is a copy, so adding to it leaves the member as it was for the next job.
    Job job{.source = source, .key = Key(code_).add(rasteriser_->key()).add(content)};
    for (const std::string& image : images) {
        job.outputs.push_back(folder_ + image);
        if (scale_ == 2) job.outputs.push_back(twinOf(folder_ + image));
    }
    return job;
}

}  // namespace plimble::content
