#include "content/raster/ImageFile.h"

namespace plimble::content {

namespace {

Bitmap renderGrid(const Rasteriser& rasteriser, const ImageFile& image, int scale) {
    Bitmap grid(image.width() * scale, image.height() * scale);
    for (int i = 0; i < std::ssize(image.frames); ++i) {
        const Bitmap frame = rasteriser.render(image.frames[i], scale);
        grid.paste(frame, i % image.columns * frame.width(), i / image.columns * frame.height());
    }
    return grid;
}

}  // namespace

std::string twinOf(const std::string& path) { return std::string(path).insert(path.rfind('.'), "@2x"); }

Job imageJob(std::shared_ptr<const Rasteriser> rasteriser, ImageFile image) {
    Job job{.source = image.source, .key = rasteriser->key(), .outputs = {image.path}};
    if (image.hasTwin) job.outputs.push_back(twinOf(image.path));
    job.key.add(image.columns);
    for (const Drawing& frame : image.frames) job.key.add(frame.key());

    job.make = [rasteriser = std::move(rasteriser), image = std::move(image)](const JobFiles& files) {
        const Bitmap largest = renderGrid(*rasteriser, image, image.hasTwin ? 2 : 1);
        largest.save(files.outputs.back());
        if (image.hasTwin) largest.halved().save(files.outputs.front());
    };
    return job;
}

}  // namespace plimble::content
