/*
 * Turns the command line into a plan of jobs, builds it and reports success or failure as the exit
 * code. The options go from main to run, which settles the folders, lets the stages fill the plan
 * and only then builds it. Failures come back in two ways, as errors listed in the build's result
 * and as exceptions caught in main, and both end in EXIT_FAILURE.
 */
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/Stages.h"
#include "content/art/ContactSheet.h"
#include "content/core/Build.h"
#include "content/core/ProgressLine.h"
#include "content/raster/Rasteriser.h"

using namespace plimble::content;

namespace {

struct Options {
    fs::path project = ".";
    fs::path output;
    fs::path cache;
    BuildOptions build{.threads = static_cast<int>(std::thread::hardware_concurrency())};
    // Either empty or exactly two values, as the option's expected(2) ensures: which pictures to
    // draw, then the file to save the sheet to.
    std::vector<std::string> contactSheet;
    int cell = 200;
};

// An XDG_CACHE_HOME that is set but empty counts as unset. Without HOME either, the cache goes to
// the system's temporary folder.
fs::path userCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache;
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / ".cache" : fs::temp_directory_path();
}

int run(const Options& options) {
    const fs::path project = fs::absolute(options.project);
    Plan plan({.sources = project / "content",
               .code = project / "tools/content",
               .output = options.output.empty() ? project / "build/content" : fs::absolute(options.output),
               .cache = options.cache.empty() ? userCacheFolder() / "plimble-content" : fs::absolute(options.cache)});
    planAllStages(plan);

    ProgressLine progress;
    // Passed by reference, so that the object the build reports to is the same one that finish is
    // called on.
    const BuildResult result = build(plan, options.build, std::ref(progress));
    progress.finish(result);
    // Leaves before the contact sheet, which may draw from the output folder and so needs a build
    // without errors.
    if (!result.errors.empty()) return EXIT_FAILURE;

    if (!options.contactSheet.empty()) {
        const Bitmap sheet =
            drawContactSheet(*Rasteriser::of(plan), plan.folders().output, options.contactSheet[0], options.cell);
        sheet.save(options.contactSheet[1]);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Builds Plimble's art, sound, strings and packs from their sources.");
    command.add_option("--project", options.project, "The checkout to read");
    command.add_option("--output", options.output, "Where to build; by default build/content of the checkout");
    command.add_option("--cache", options.cache, "Where results are kept")->envname("PLIMBLE_CONTENT_CACHE");
    command.add_option("-j,--jobs", options.build.threads, "How many jobs run at once")
        ->envname("PLIMBLE_JOBS")
        ->check(CLI::PositiveNumber);
    command.add_option("--only", options.build.only, "Build only the outputs that match, such as 'res/controls/*'");
    command
        .add_option("--contact-sheet", options.contactSheet, "Draw the pictures of any folder, or a glob of built ones")
        ->expected(2);
    command.add_option("--cell", options.cell, "The size of a picture on the contact sheet")
        ->check(CLI::Range(32, 2048));
    CLI11_PARSE(command, argc, argv);

    try {
        return run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
