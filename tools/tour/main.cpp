#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/AppState.h"
#include "app/json/Fields.h"
#include "drive/Driver.h"
#include "toolkit/Texts.h"
#include "tour/Figures.h"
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
    std::vector<std::int64_t> seeds;  ///< The first and the last, which override `events`.
    std::string figures;
    std::vector<std::string> runs;
};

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
        setDyslexicFont(driver.app(), request.dyslexic);
        stop.visit(driver);
        if (stop.settles) driver.wait(kTimeToSettle);
        driver.shot(request.folder + "/" + stop.name + ".png");
    }
}

/// Set by an interruption or a request to end, which the toddler heeds between two visits.
volatile std::sig_atomic_t stopping = 0;

std::string windowOf(const Request& request) {
    return std::to_string(static_cast<int>(request.driver.size.width)) + "x" +
           std::to_string(static_cast<int>(request.driver.size.height));
}

/// Each visit is a run of its own, with a seed of its own that also chooses the stop, so that one that fails can be
/// repeated alone, and ranges of seeds can be shared out among processes and machines.
void letAToddlerPlay(Request request) {
    constexpr int kEventsAVisit = 250;
    const auto stops = chosenStops(request);
    std::int64_t first = static_cast<std::int64_t>(request.driver.seed);
    std::int64_t last = first + (request.events + kEventsAVisit - 1) / kEventsAVisit - 1;
    if (!request.seeds.empty()) {
        first = request.seeds.front();
        last = request.seeds.back();
        if (first < 0 || last < first) throw std::invalid_argument("the seeds run from the first to the last");
    }
    // A run that stopped part of the way goes on from where it was, counting the visit in which it died.
    Figures figures;
    const bool resumed = !request.figures.empty() && std::filesystem::exists(request.figures);
    if (resumed) figures = Figures::read(request.figures);
    const SeedRange range{.first = first, .last = first - 1, .window = windowOf(request), .only = request.only};
    if (!resumed || figures.seeds.empty() || figures.seeds.back().first != first ||
        figures.seeds.back().window != range.window || figures.seeds.back().only != range.only) {
        figures.seeds.push_back(range);
    }
    figures.endVisiting();
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    for (std::int64_t seed = figures.seeds.back().last + 1; seed <= last && stopping == 0; ++seed) {
        request.driver.seed = static_cast<std::uint64_t>(seed);
        const Stop& stop = stops[request.driver.seed % stops.size()];
        std::cout << "seed " << seed << ' ' << stop.name << ": " << std::flush;
        figures.seeds.back().last = seed;
        figures.visiting = VisitFailure{
            .seed = seed, .stop = stop.name, .window = range.window, .fault = "the process ended in this visit"};
        if (!request.figures.empty()) figures.write(request.figures);
        Driver driver{request.driver};
        stop.visit(driver);
        Toddler toddler{driver, request.driver.seed};
        const auto fault = toddler.play(kEventsAVisit);
        std::cout << fault.value_or("fine") << std::endl;
        std::optional<VisitFailure> failure;
        if (fault) failure = VisitFailure{.seed = seed, .stop = stop.name, .window = range.window, .fault = *fault};
        figures.visiting.reset();
        figures.add(stop.name, toddler.tally(), failure);
        if (!request.figures.empty()) figures.write(request.figures);
    }
    std::cout << figures.events << " events in " << figures.visits << " visits, " << figures.failures << " failed"
              << std::endl;
    if (figures.failures > 0) throw std::runtime_error(std::to_string(figures.failures) + " visits went wrong");
}

/// Adds up the figures of several runs.
void sumFigures(const Request& request) {
    Figures total;
    for (const std::string& run : request.runs) {
        const Figures figures = Figures::read(run);
        if (figures.visiting) {
            std::cerr << run << ": the visit of seed " << figures.visiting->seed
                      << " is under way, or its process died, and is not counted yet\n";
        }
        total.add(figures);
    }
    request.figures.empty() ? void(std::cout << encode(total).text() << '\n') : total.write(request.figures);
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App cli{"Visits every screen and activity of Plimble."};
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
    auto* toddler =
        cli.add_subcommand("toddler", "Plays each at random, a visit of 250 events for each seed")->callback([&] {
            letAToddlerPlay(request);
        });
    toddler->add_option("events", request.events, "From --seed on");
    toddler->add_option("--seeds", request.seeds, "The first seed and the last, in place of the events")->expected(2);
    toddler->add_option(
        "--figures", request.figures,
        "A JSON file of the figures, written at each visit; given the file of a run that stopped, it goes on");
    auto* sum = cli.add_subcommand("figures", "Adds up the figures files of toddler runs")->callback([&] {
        sumFigures(request);
    });
    sum->add_option("runs", request.runs)->required();
    sum->add_option("--into", request.figures, "A file for the sum, in place of the standard output");
    CLI11_PARSE(cli, argc, argv);
} catch (const std::exception& error) {
    std::cerr << "plimble-tour: " << error.what() << '\n';
    return 1;
}
