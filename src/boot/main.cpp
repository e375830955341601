/*
 * Reads the command line, makes sure that one instance runs, then launches the app and stays in
 * its main loop. A later process hands its link to the first and ends; the first picks it up in
 * the loop's callback and treats it as a link received by the device. Failures travel as
 * exceptions to main(), which prints them and returns 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/consts/Names.h"
#include "boot/Boot.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/MainLoop.h"
#include "engine/device/SingleInstance.h"
#include "engine/device/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Storage.h"

namespace {

using namespace plimble;

void run(const EngineOptions& engineOptions, const LaunchOptions& launchOptions) {
    // Declared before the app and so destroyed after it: the claim to be the first instance
    // outlasts the app's own teardown.
    SingleInstance instance{engineOptions.documents};
    if (instance.isUncertain()) {
        throw std::runtime_error("cannot tell whether it is running already, as no lock can be taken in the runtime "
                                 "or cache folder");
    }
    if (!instance.isFirst()) {
        if (!instance.handOver(launchOptions.url))
            throw std::runtime_error("it is already running, and does not answer");
        return;
    }

    const auto app = launch(engineOptions, launchOptions);
    Engine& engine = app->engine();
    // An icon that cannot be loaded is passed over, and the app runs without it.
    if (const auto icon = Bitmap::load(engine.storage().absolutePath(File::resource("res/icon.png")))) {
        engine.window().setIcon(*icon);
    }
    MainLoop{engine}.run([&] {
        for (const std::string& url : instance.receive()) {
            engine.window().raise();
            // A launch without a link hands over an empty string, which only brings the window
            // forward.
            if (!url.empty()) engine.device().receiveUrl(url);
        }
    });
}

}  // namespace

int main(int argc, char** argv) try {
    EngineOptions engineOptions{.title = consts::gameDisplayName};
    LaunchOptions launchOptions;

    CLI::App cli{"Counting, shapes, puzzles and play for pre-school children.", "plimble"};
    cli.set_version_flag("--version", std::string{consts::gameDisplayName} + " " + consts::gameVersion);
    cli.add_flag("--fullscreen", engineOptions.fullscreen, "Fill the screen");
    cli.add_option("--documents", engineOptions.documents, "Where settings, progress and packs are kept")
        ->type_name("DIR");
    cli.add_option("--server", launchOptions.server, "One base address, ending in /data/, for every server")
        ->type_name("URL");
    cli.add_option("url", launchOptions.url, "A link to a pack")->type_name("URL");
    try {
        // Help and version requests arrive as CLI::Success and must be caught here, or the outer
        // handler would report them as errors. Real parse errors pass on to it and end with 1.
        cli.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return cli.exit(helpOrVersion);
    }
    run(engineOptions, launchOptions);
} catch (const std::exception& error) {
    std::cerr << "plimble: " << error.what() << '\n';
    return 1;
}
