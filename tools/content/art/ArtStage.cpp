/*
 * Turns XML descriptions of pictures into jobs on the plan and into one JSON registry. Each file's
 * top-level elements go through one ArtPlanner, which builds an image or a packed sheet, checks
 * it, lists it under its id and plans the job that draws it. The planner lives through the whole
 * stage, so ids are compared across art files, jigsaw layouts and letter rows alike. The registry
 * is written out once, after all of these have been added. Bad input ends the stage with an Error
 * that names its source.
 */
#include "content/art/ArtStage.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/jigsaw/JigsawStage.h"
#include "content/letters/LettersStage.h"
#include "content/raster/ImageFile.h"
#include "content/raster/PackedSheet.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

namespace {

/// An attribute of the element or, failing that, of the nearest element around it.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name)) element = element.parent();
    // When no element has it, the walk ends on a null node, whose attribute is empty, so the
    // caller's as_string, as_bool or as_double default applies.
    return element.attribute(name);
}

std::string folderOf(pugi::xml_node picture) {
    const std::string folder = inherited(picture, "folder").value();
    return folder.empty() ? "res/" : "res/" + folder + "/";
}

// The element gives the artwork and "sized" the width and height: a sheet passes itself for all
// its frames, while a packed frame passes itself.
Drawing drawingOf(const ArtFile& file, pugi::xml_node element, pugi::xml_node sized) {
    return file.drawingOf(element, sized.attribute("width").as_int(), sized.attribute("height").as_int());
}

std::vector<pugi::xml_node> framesOf(const ArtFile& file, pugi::xml_node sheet) {
    std::vector<pugi::xml_node> frames(sheet.begin(), sheet.end());
    const auto isFrame = [](pugi::xml_node child) { return child.name() == std::string_view("frame"); };
    // An empty sheet is refused as well, which is why callers may use frames.front() unchecked.
    if (frames.empty() || !std::ranges::all_of(frames, isFrame)) {
        throw Error(file.sourceOf(sheet), "a sheet holds <frame>s and nothing else");
    }
    return frames;
}

class ArtPlanner {
public:
    explicit ArtPlanner(Plan& plan) : plan_(plan), rasteriser_(Rasteriser::of(plan)) {}

    void add(const ArtFile& file) {
        for (const pugi::xml_node picture : file.root().children()) {
            const std::string kind = picture.name();
            if (kind != "image" && kind != "sheet" && kind != "packed") {
                throw Error(file.sourceOf(picture), "<" + kind + "> stands outside any picture");
            }
            if (picture.attribute("id").empty()) throw Error(file.sourceOf(picture), "the <" + kind + "> has no id");
            // Images and sheets share addImage, which tells them apart by the element's name.
            kind == "packed" ? addPacked(file, picture) : addImage(file, picture);
        }
    }

    /// Rows that another stage draws.
    void addRows(const nlohmann::json& rows, const std::string& source) {
        // These rows are only listed, with no job planned for them. The id must stand first in a
        // row, as it does in those that addImage builds.
        for (const nlohmann::json& row : rows) {
            claim(row[0].get<std::string>(), source);
            images_.push_back(row);
        }
    }

    std::string registry() const { return nlohmann::json{{"images", images_}, {"sheets", sheets_}}.dump(1); }

private:
    void addImage(const ArtFile& file, pugi::xml_node picture) {
        const std::string id = picture.attribute("id").value();
        ImageFile image{.source = file.sourceOf(picture),
                        .path = folderOf(picture) + picture.attribute("file").as_string(id.c_str()) + "." +
                                inherited(picture, "format").as_string("png"),
                        .hasTwin = inherited(picture, "twin").as_bool(true),
                        .density = inherited(picture, "density").as_double(1)};
        if (picture.name() == std::string_view("image")) {
            image.frames = {drawingOf(file, picture, picture)};
        } else {
            for (const pugi::xml_node frame : framesOf(file, picture))
                image.frames.push_back(drawingOf(file, frame, picture));
            // Without a columns attribute there are as many columns as frames, so six frames give
            // six; zero or a negative number becomes one.
            image.columns = std::max(1, picture.attribute("columns").as_int(static_cast<int>(image.frames.size())));
        }

        checkDensity(image);
        // A picture with listed="false" is still drawn, but stays out of the registry and leaves
        // its id free for others.
        if (inherited(picture, "listed").as_bool(true)) {
            claim(id, image.source);
            const Drawing& frame = image.frames.front();
            // Readers of the registry go by position: seven values, and the density as an eighth
            // only where it is not 1.
            nlohmann::json row = {
                id, image.path, frame.width, frame.height, image.frames.size(), image.width(), image.height()};
            if (image.density != 1) row.push_back(image.density);
            images_.push_back(std::move(row));
        }
        // The job takes the image over, so whatever is read from it has to be read before this.
        plan_.add(imageJob(rasteriser_, std::move(image)));
    }

    void addPacked(const ArtFile& file, pugi::xml_node packed) {
        const std::string id = packed.attribute("id").value();
        PackedSheet sheet{.source = file.sourceOf(packed),
                          .path = folderOf(packed) + id,
                          .width = packed.attribute("width").as_int(),
                          .height = packed.attribute("height").as_int()};
        if (sheet.width <= 0 || sheet.height <= 0) throw Error(sheet.source, "the sheet needs a width and a height");
        std::vector<std::string> names;
        for (const pugi::xml_node frame : framesOf(file, packed)) {
            // The frames are what gets looked up, so their names are claimed below, in the same
            // set as the image ids; the sheet's own id is not claimed.
            names.emplace_back(frame.attribute("id").value());
            sheet.frames.push_back({names.back(), drawingOf(file, frame, frame), inherited(frame, "trim").as_bool()});
        }

        if (inherited(packed, "listed").as_bool(true)) {
            for (const std::string& name : names) claim(name, sheet.source);
            sheets_.push_back({{"name", id}, {"dir", folderOf(packed)}, {"frames", names}});
        }
        plan_.add(packedSheetJob(rasteriser_, std::move(sheet)));
    }

    /// A frame must come to whole pixels at 2x, so that the 1x file is exactly half of it.
    static void checkDensity(const ImageFile& image) {
        if (image.density == 1) return;
        const auto isWhole = [&](int units) {
            // At a density of 0.5, 100 units come to 100 pixels at 2x and 50 at 1x, which passes;
            // 25 units come to 25, which is whole but odd and cannot be halved.
            const double pixels = units * 2 * image.density;
            return pixels == std::round(pixels) && static_cast<long>(pixels) % 2 == 0;
        };
        // One frame stands for all, since the frames of a sheet take their size from the sheet.
        const Drawing& frame = image.frames.front();
        if (image.density <= 0 || image.density > 1 || !isWhole(frame.width) || !isWhole(frame.height)) {
            throw Error(image.source, fmt::format("at a density of {}, {} by {} is no whole number of pixels",
                                                  image.density, frame.width, frame.height));
        }
    }

    void claim(const std::string& id, const std::string& source) {
        // emplace leaves an existing entry alone, so on a clash the owner is still the first user
        // of the id, and the error can name both places.
        const auto [owner, isNew] = owners_.emplace(id, source);
        if (!isNew) throw Error(source, "the id \"" + id + "\" is also used at " + owner->second);
    }

    Plan& plan_;
    std::shared_ptr<const Rasteriser> rasteriser_;
    std::map<std::string, std::string> owners_;
    nlohmann::json images_ = nlohmann::json::array();
    nlohmann::json sheets_ = nlohmann::json::array();
};

}  // namespace

void planArt(Plan& plan) {
    const fs::path folder = plan.folders().sources / "art";
    Kit kit(plan);
    ArtPlanner planner(plan);
    for (const fs::path& file : filesUnder(folder, ".xml")) {
        // Leaves out the top folder "kit" by the first part of the relative path: kit/a.xml is
        // skipped, but farm/kit.xml is planned.
        if (*file.lexically_relative(folder).begin() != "kit") planner.add(ArtFile(kit, file));
    }
    for (const ArtFile& layout : planJigsaws(plan, kit)) planner.add(layout);
    planner.addRows(letterAssets(plan), "content/letters/letters.txt");
    // Has to come last, because the registry is turned into text here and later additions would be
    // missing from it.
    plan.addText(plan.nameOf(folder), "res/assets.json", planner.registry());
}

}  // namespace plimble::content
