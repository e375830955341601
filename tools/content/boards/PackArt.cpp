/*
 * Checks the children of an art file's root one by one and turns each into a PackImage record and
 * an image job in the plan. Both take their path and size from the same record, so the pack's row
 * and the drawn file agree.
 */
#include "content/boards/PackArt.h"

#include "content/raster/ImageFile.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

namespace {

/// What the art language reads of a picture; anything else is the stage's.
bool isArtAttribute(std::string_view name) {
    return name == "id" || name == "file" || name == "folder" || name == "format" || name == "width" ||
           name == "height" || name == "twin";
}

// Climbs from the element itself, so the nearest setting wins. With none on the way up, the node
// ends null and pugixml returns a null attribute, which lets callers supply a default.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name)) element = element.parent();
    return element.attribute(name);
}

}  // namespace

std::vector<PackImage> planPackArt(Plan& plan, const std::shared_ptr<const Rasteriser>& rasteriser,
                                   const fs::path& file, const std::string& packFolder, bool twins) {
    Kit kit(plan);
    const ArtFile art(kit, file);
    std::vector<PackImage> images;
    for (const pugi::xml_node picture : art.root().children()) {
        const std::string source = art.sourceOf(picture);
        if (picture.name() != std::string_view("image")) throw Error(source, "a pack's art holds <image>s only");
        PackImage image{.source = source, .id = picture.attribute("id").value()};
        if (image.id.empty()) throw Error(source, "the <image> has no id");
        const std::string folder = inherited(picture, "folder").value();
        // An <image> with id "ball" under a folder "toys", with no file or format, gives
        // "toys/ball.png".
        image.path = (folder.empty() ? "" : folder + "/") + picture.attribute("file").as_string(image.id.c_str()) +
                     "." + inherited(picture, "format").as_string("png");
        image.width = picture.attribute("width").as_int();
        image.height = picture.attribute("height").as_int();
        for (const pugi::xml_attribute attribute : picture.attributes()) {
            if (!isArtAttribute(attribute.name())) image.attributes[attribute.name()] = attribute.value();
        }
        // The job's path is joined without a separator, so `packFolder` must end in a slash;
        // image.path stays relative to the pack.
        plan.add(imageJob(rasteriser, {.source = source,
                                       .path = packFolder + image.path,
                                       .frames = {art.drawingOf(picture, image.width, image.height)},
                                       .hasTwin = twins}));
        images.push_back(std::move(image));
    }
    return images;
}

}  // namespace plimble::content
