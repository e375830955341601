/*
 * Describes and draws an image made of equal frames. The job's key is built from the rasteriser's
 * key, the columns, the density and the frames; its function renders the grid once, at the largest
 * size needed, and halves that for the 1x file if there is a twin.
 */
#include "content/raster/ImageFile.h"

#include <optional>

namespace plimble::content {

namespace {

Bitmap renderGrid(const Rasteriser& rasteriser, const ImageFile& image, double scale) {
    std::optional<Bitmap> grid;
    for (int i = 0; i < std::ssize(image.frames); ++i) {
        const Bitmap frame = rasteriser.render(image.frames[i], scale);
        if (!grid) grid.emplace(frame.width() * image.columns, frame.height() * image.rows());
        // The first frame sets the size of the cells, so there must be at least one. In three
        // columns, frame 4 goes to column 1 of row 1.
        grid->paste(frame, i % image.columns * frame.width(), i / image.columns * frame.height());
    }
    return std::move(*grid);
}

}  // namespace

std::string twinOf(const std::string& path) { return std::string(path).insert(path.rfind('.'), "@2x"); }

Job imageJob(std::shared_ptr<const Rasteriser> rasteriser, ImageFile image) {
    Job job{.source = image.source, .key = rasteriser->key(), .outputs = {image.path}};
    if (image.hasTwin) job.outputs.push_back(twinOf(image.path));
    job.key.add(image.columns);
    if (image.density != 1) job.key.add(image.density);
    for (const Drawing& frame : image.frames) job.key.add(frame.key());

    job.make = [rasteriser = std::move(rasteriser), image = std::move(image)](const JobFiles& files) {
        const Bitmap largest = renderGrid(*rasteriser, image, (image.hasTwin ? 2 : 1) * image.density);
        // The twin is the last output; without one, the last output is the 1x file itself.
        largest.save(files.outputs.back());
        if (image.hasTwin) largest.halved().save(files.outputs.front());
    };
    return job;
}

}  // namespace plimble::content
