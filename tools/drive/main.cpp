/*
 * Runs the app from the command line: the options fill a DriverOptions, one Driver is built from
 * it, and each command line on standard input is answered with JSON on standard output. The Driver
 * is built only after parsing, so a bad option or a call for help ends the program before the app
 * starts. Exceptions that escape reach main's outer handler, which reports them on standard error
 * and returns 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Commands.h"
#include "drive/Driver.h"

namespace {

using namespace plimble;

// The callbacks hold options by reference, so it must live until parse has run. An option that is
// not given leaves its default in place.
void describeOptions(CLI::App& cli, DriverOptions& options) {
    const auto setSize = [&options](const std::pair<int, int>& size) { options.size = {size.first, size.second}; };
    const auto setDevice = [&options](const std::string& name) {
        const auto kind = deviceKindNamed(name);
        if (!kind) throw CLI::ValidationError("--device", "no such device: " + name);
        options.device = *kind;
    };
    cli.add_option("--documents", options.documents, "The documents folder; by default a new temporary one");
    // 1024x742 is split at the x, and each half must lie between 1 and 8192.
    cli.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, 8192));
    cli.add_option("--seed", options.seed, "Seeds the random source")->capture_default_str();
    cli.add_option("--now", options.now, "The local time at launch")->capture_default_str();
    cli.add_option("--locale", options.locale, "The device's language and country")->capture_default_str();
    cli.add_option_function<std::string>("--device", setDevice, "desktop, android, iphone or ipad");
    cli.add_option("--server", options.server, "One base address, ending in /data/, for every server");
    cli.add_option("--audio", options.audio, "Writes all that is heard to a WAV file");
    cli.add_option("url", options.url, "A link that the app is opened with");
}

// Blank lines get no reply. The end of the input and a quitting command both return normally, so
// main still destroys the Driver, which raises the app's exit event.
void serve(Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Reply reply = runCommand(driver, line);
        // std::endl flushes, so a client that waits for each reply before it sends the next
        // command is not left hanging.
        std::cout << reply.json << std::endl;
        if (reply.quit) return;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    CLI::App cli{"Plimble with no window, driven by commands on standard input. See docs/driver.md."};
    describeOptions(cli, options);
    // Help arrives as a CLI::Success, which exit prints and turns into the exit code. A parse
    // error is no Success and goes on to the outer handler.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    }
    Driver driver{options};
    serve(driver);
} catch (const std::exception& error) {
    std::cerr << "plimble-drive: " << error.what() << '\n';
    return 1;
}
