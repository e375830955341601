/*
 * Turns the command line into one Request and runs either a gallery of screenshots or a run of
 * random play over the same named stops. Both first list the stops with a short-lived Driver, then
 * visit each in a fresh Driver, so nothing in that object carries over between visits. Errors
 * thrown on the way end in the handler of main, which prints them and returns 1.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/AppState.h"
#include "drive/Driver.h"
#include "toolkit/Texts.h"
#include "tour/MidPlay.h"
#include "tour/Stops.h"
#include "tour/Toddler.h"

namespace {

using namespace plimble;

struct Request {
    DriverOptions driver;
    std::string only;
    std::string folder;
    bool dyslexic = false;
    int events = 10'000;
};

// The moments of play are built from the full list before the filter runs, so `only` can pick one
// whose opening stop it drops. An empty `only` is found in every name and keeps them all.
std::vector<Stop> chosenStops(const Request& request, bool midPlay = false) {
    Driver driver{request.driver};
    auto stops = everyStop(driver);
    if (midPlay) std::ranges::move(midPlayStops(stops), std::back_inserter(stops));
    std::erase_if(stops, [&](const Stop& stop) { return stop.name.find(request.only) == std::string::npos; });
    if (stops.empty()) throw std::invalid_argument("no screen is named like " + request.only);
    return stops;
}

void shootGallery(const Request& request) {
    constexpr Millis kTimeToSettle = 7s;
    std::filesystem::create_directories(request.folder);
    for (const Stop& stop : chosenStops(request, true)) {
        Driver driver{request.driver};
        driver.awaitStart();
        // Set before the visit, so that the stop's screens open with the font already chosen.
        setDyslexicFont(driver.app(), request.dyslexic);
        stop.visit(driver);
        if (stop.settles) driver.wait(kTimeToSettle);
        driver.shot(request.folder + "/" + stop.name + ".png");
    }
}

/// Each visit is a run of its own, so that one that fails can be repeated alone.
void letAToddlerPlay(Request request) {
    constexpr int kEventsAVisit = 250;
    const auto stops = chosenStops(request);
    int faults = 0;
    // The seed picks the stop and feeds both driver and toddler: with 60 stops, seed 67 visits
    // stop 7. Visits are whole, so 600 events make three visits. To repeat one, pass its seed and
    // 250 events with the same other options.
    for (int done = 0; done < request.events; done += kEventsAVisit, ++request.driver.seed) {
        const Stop& stop = stops[request.driver.seed % stops.size()];
        std::cout << "seed " << request.driver.seed << ' ' << stop.name << ": " << std::flush;
        Driver driver{request.driver};
        stop.visit(driver);
        const auto fault = Toddler{driver, request.driver.seed}.play(kEventsAVisit);
        std::cout << fault.value_or("fine") << std::endl;
        faults += fault.has_value();
    }
    // Thrown only after the last visit, so one fault doesn't hide later ones, yet the exit status
    // still tells.
    if (faults > 0) throw std::runtime_error(std::to_string(faults) + " visits went wrong");
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App cli{"Visits every screen and activity of Plimble."};
    // Falling through lets shared options such as --seed follow the subcommand's name; subcommands
    // inherit it when added, so it's set first.
    cli.require_subcommand(1)->fallthrough();
    cli.add_option("--only", request.only, "Only those whose names contain this");
    cli.add_option("--seed", request.driver.seed);
    cli.add_option("--locale", request.driver.locale);
    cli.add_option("--width", request.driver.size.width);
    cli.add_option("--height", request.driver.size.height);

    auto* gallery =
        cli.add_subcommand("gallery", "Writes a screenshot of each")->callback([&] { shootGallery(request); });
    gallery->add_option("folder", request.folder)->required();
    gallery->add_flag("--dyslexic", request.dyslexic, "With the dyslexia-friendly font");
    cli.add_subcommand("toddler", "Plays each at random")
        ->callback([&] { letAToddlerPlay(request); })
        ->add_option("events", request.events);
    // The callbacks run in here, once the options are stored. Bad usage and help return from main
    // at this point.
    CLI11_PARSE(cli, argc, argv);
} catch (const std::exception& error) {
    std::cerr << "plimble-tour: " << error.what() << '\n';
    return 1;
}
