/*
 * Packs named frames of different sizes into one sheet, and writes it at 1x and 2x with a JSON
 * table of where each frame went. Frames are drawn at 2x, but measured, packed and listed in
 * content units, so boxes are doubled whenever pixels are cut or pasted. The lists of twins, kept
 * parts and places all follow the order of the sheet's frames.
 */
#include "content/raster/PackedSheet.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plimble::content {

namespace {

/// Keeps filtering from pulling in a neighbour's pixels.
constexpr int kGap = 2;

/// Drops the box onto the skyline, the first free row of each column, where it comes to rest nearest the top.
void drop(Box& box, std::vector<int>& skyline) {
    // The skyline is kGap columns wider than the sheet, so a box may touch the right edge with its
    // gap beyond it. The cap keeps a box that is too wide within the skyline; pack then rejects it
    // by its real width.
    const int span = std::min(box.width + kGap, static_cast<int>(skyline.size()));
    box.y = std::numeric_limits<int>::max() / 2;
    for (int x = 0; x + span <= std::ssize(skyline); ++x) {
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
        // Only a strictly higher resting place wins, so the leftmost of equals is kept.
        if (y >= box.y) continue;
        box.x = x;
        box.y = y;
    }
    // The whole span rises to below the box, and any hollow under it is given up. A box 10 high on
    // row 0 makes row 12 the first free one.
    std::fill_n(skyline.begin() + box.x, span, box.y + box.height + kGap);
}

/// The part of a frame that goes into the sheet, in content units.
Box keptPart(const PackedSheet::Frame& frame, const Bitmap& twin) {
    if (!frame.trim) return {0, 0, frame.drawing.width, frame.drawing.height};
    // Measuring the halved picture gives the box in content units, and doubling it later lands on
    // whole pixels of the twin.
    const Box ink = twin.halved().inkBounds();
    if (ink.width == 0) throw std::runtime_error("the frame \"" + frame.name + "\" is blank");
    return ink;
}

nlohmann::ordered_json describe(const PackedSheet::Frame& frame, const Box& place, const Box& kept) {
    nlohmann::ordered_json row{
        {"name", frame.name}, {"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
    if (frame.trim) {
        row.update({{"sourceX", kept.x},
                    {"sourceY", kept.y},
                    {"sourceWidth", frame.drawing.width},
                    {"sourceHeight", frame.drawing.height}});
    }
    return row;
}

void makeSheet(const Rasteriser& rasteriser, const PackedSheet& sheet, const JobFiles& files) {
    std::vector<Bitmap> twins;
    std::vector<Box> kept;
    for (const PackedSheet::Frame& frame : sheet.frames) {
        twins.push_back(rasteriser.render(frame.drawing, 2));
        kept.push_back(keptPart(frame, twins.back()));
    }
    // Packing overwrites x and y, so it works on a copy: `kept` must still say where each part
    // lies in its own frame.
    std::vector<Box> places = kept;
    pack(places, sheet.width, sheet.height);

    Bitmap twin(sheet.width * 2, sheet.height * 2);
    nlohmann::ordered_json table{{"sheetContentWidth", sheet.width}, {"sheetContentHeight", sheet.height}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        twin.paste(twins[i].cropped(kept[i].times(2)), places[i].x * 2, places[i].y * 2);
        table["frames"].push_back(describe(sheet.frames[i], places[i], kept[i]));
    }
    twin.halved().save(files.outputs[0]);
    twin.save(files.outputs[1]);
    writeFile(files.outputs[2], table.dump(1));
}

}  // namespace

void pack(std::vector<Box>& boxes, int sheetWidth, int sheetHeight) {
    std::vector<Box*> tallestFirst;
    for (Box& box : boxes) tallestFirst.push_back(&box);
    // Sorting pointers leaves the boxes in the caller's order. The sort is stable, so boxes of
    // equal size are placed in that order too.
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [](const Box* box) { return std::pair(box->height, box->width); });

    std::vector<int> skyline(sheetWidth + kGap);
    for (Box* box : tallestFirst) {
        drop(*box, skyline);
        if (box->x + box->width > sheetWidth || box->y + box->height > sheetHeight) {
            throw std::runtime_error(fmt::format("the frames do not fit into {} by {}", sheetWidth, sheetHeight));
        }
    }
}

Job packedSheetJob(std::shared_ptr<const Rasteriser> rasteriser, PackedSheet sheet) {
    Job job{.source = sheet.source,
            .key = rasteriser->key(),
            .outputs = {sheet.path + ".png", sheet.path + "@2x.png", sheet.path + ".json"}};
    job.key.add(sheet.width).add(sheet.height);
    for (const PackedSheet::Frame& frame : sheet.frames)
        job.key.add(frame.name).add(frame.drawing.key()).add(frame.trim);
    job.make = [rasteriser = std::move(rasteriser), sheet = std::move(sheet)](const JobFiles& files) {
        makeSheet(*rasteriser, sheet, files);
    };
    return job;
}

}  // namespace plimble::content
