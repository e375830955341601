/*
 * Turns each element of fonts.xml into one job: a typeface is copied, a subset is cut from a
 * collection, a bitmap font is drawn. The XML is read while planning, and the jobs capture only
 * paths and values, no nodes, so they can run later on other threads. An element of another kind
 * stops the planning with its location.
 */
#include "content/fonts/FontStage.h"

#include "content/fonts/BitmapFont.h"
#include "content/fonts/Subset.h"
#include "content/svg/Kit.h"

namespace plimble::content {

namespace {

const std::string kFolder = "res/font/";

Job typefaceJob(const Plan& plan, pugi::xml_node font, std::string source) {
    const fs::path installed = plan.folders().sources / font.attribute("from").value();
    // Throws for a missing typeface, which is thus reported while planning and not by a running
    // job.
    Job job{.source = std::move(source),
            .key = Key().addInstalled(installed),
            .outputs = {kFolder + font.attribute("file").value()}};
    // A plain copy depends on the installed file alone, so its key leaves out the font code, and
    // changes to that code do not remake it.
    if (font.name() == std::string_view("font")) {
        job.make = [installed](const JobFiles& files) { writeFile(files.outputs[0], readFile(installed)); };
        return job;
    }

    const Subset subset{.face = font.attribute("face").as_uint(),
                        .encoding = font.attribute("encoding").value(),
                        .lastRow = font.attribute("lastRow").as_int()};
    // Covers every field that cutFont reads. A new field of Subset has to be added here too, or
    // fonts cut with its old value would be reused from the cache.
    job.key.add(plan.code("fonts")).add(subset.face).add(subset.encoding).add(subset.lastRow);
    job.make = [installed, subset](const JobFiles& files) { writeFile(files.outputs[0], cutFont(installed, subset)); };
    return job;
}

BitmapFont readBitmapFont(pugi::xml_node element, std::string source) {
    // With pugixml a missing attribute reads as an empty string or as zero, the same as the
    // defaults in BitmapFont.
    BitmapFont font{.source = std::move(source),
                    .path = kFolder + element.attribute("name").value(),
                    .sheetWidth = element.attribute("width").as_int(),
                    .sheetHeight = element.attribute("height").as_int(),
                    .size = element.attribute("size").as_int(),
                    .topColor = element.attribute("top").value(),
                    .bottomColor = element.attribute("bottom").value(),
                    .outlineColor = element.attribute("outline").value(),
                    .outlineWidth = element.attribute("outlineWidth").as_double(),
                    .characters = element.child_value("characters")};
    for (const pugi::xml_node drop : element.children("drop")) {
        // One element may serve several characters: the text "gy" with a `by` of 2 sets both to 2.
        // If a character is named again, the later element wins.
        for (const char character : std::string_view(drop.child_value()))
            font.drops[character] = drop.attribute("by").as_int();
    }
    return font;
}

}  // namespace

void planFonts(Plan& plan) {
    Kit kit(plan);
    for (const pugi::xml_node font : kit.read(plan.folders().sources / "fonts/fonts.xml").children()) {
        const std::string kind = font.name();
        if (kind == "font" || kind == "subset") {
            plan.add(typefaceJob(plan, font, kit.locate(font)));
        } else if (kind == "bitmap") {
            plan.add(bitmapFontJob(plan, readBitmapFont(font, kit.locate(font))));
        } else {
            throw Error(kit.locate(font), "<" + kind + "> is no kind of font");
        }
    }
}

}  // namespace plimble::content
