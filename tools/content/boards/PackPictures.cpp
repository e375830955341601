/*
 * Makes one pass over the <image> children of an art file's root, recording each picture's row, id
 * and drawing and adding its job to the plan. Rows and ids keep the file's order, so an index
 * means the same picture in both.
 */
#include "content/boards/PackPictures.h"

#include "content/raster/ImageFile.h"

namespace plimble::content {

PackPictures planPackPictures(Plan& plan, const ArtFile& art, std::shared_ptr<const Rasteriser> rasteriser,
                              const std::string& folder, const std::string& place, const std::string& extension,
                              bool hasTwins) {
    PackPictures pictures;
    for (const pugi::xml_node image : art.root().children("image")) {
        const std::string id = image.attribute("id").value();
        const Drawing drawing =
            art.drawingOf(image, image.attribute("width").as_int(), image.attribute("height").as_int());
        const std::string path = place + id + extension;
        pictures.assets.push_back({id, path, drawing.width, drawing.height, 1, drawing.width, drawing.height});
        pictures.ids.push_back(id);
        // The map is sorted by id, and emplace keeps the first drawing under an id.
        pictures.drawings.emplace(id, drawing);
        plan.add(
            imageJob(rasteriser,
                     {.source = art.sourceOf(image), .path = folder + path, .frames = {drawing}, .hasTwin = hasTwins}));
    }
    // Other elements are skipped above, so a file holding only those ends here too.
    if (pictures.ids.empty()) throw Error(art.sourceOf(art.root()), "there is no <image>");
    return pictures;
}

}  // namespace plimble::content
