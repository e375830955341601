// Tells what a speech recogniser hears in the voice clips: a word out of a list of candidates, the phonemes, or the
// narration of a built story pack line by line beside its text. It is a check for whoever makes the voice: a misheard
// clip is mended in its script and made again.

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/core/Files.h"
#include "content/listen/Listen.h"
#include "content/sound/Mp3.h"

using namespace plimble::content;

namespace {

struct Options {
    std::vector<std::string> candidates;
    bool phonemes = false;
    bool measure = false;
    std::vector<std::string> stories;
    std::vector<std::string> files;
};

/// Each line of each page beside what was heard in its clip, marked where the two differ, and then the share of the
/// text's words that were heard, less those heard in their place or besides them.
void hearStory(const std::filesystem::path& folder) {
    const auto record = nlohmann::json::parse(readFile(folder / "levels.json"));
    std::size_t total = 0, errors = 0;
    for (std::size_t n = 1; n <= record.at("pages").size(); ++n) {
        for (const auto& item : record["pages"][n - 1].at("text")) {
            std::istringstream lines(item.at("v").get<std::string>());
            int l = 0;
            for (std::string line; std::getline(lines, line, '#');) {
                const auto clip = folder / "sound" / fmt::format("page{}l{}.mp3", n, ++l);
                const std::string heard = heardFreely(decodeSound(readFile(clip)));
                const std::vector<std::string> said = spokenWords(line);
                const std::size_t wrong = wordDistance(said, spokenWords(heard));
                total += said.size();
                errors += wrong;
                fmt::print("{}page {} line {}: {}  /  {}\n", wrong == 0 ? "  " : "* ", n, l, fmt::join(said, " "),
                           heard);
            }
        }
    }
    const double share = total == 0 ? 0 : 100.0 * (1 - static_cast<double>(errors) / static_cast<double>(total));
    fmt::print("{}: {:.1f} % of {} words\n", record.value("pack_name", folder.filename().string()), share, total);
}

int run(const Options& options) {
    int failed = 0;
    for (const std::string& story : options.stories) {
        try {
            hearStory(story);
        } catch (const std::exception& error) {
            fmt::print("{}\terror: {}\n", story, error.what());
            ++failed;
        }
    }
    for (const std::string& file : options.files) {
        std::string line = file;
        try {
            const Sound clip = decodeSound(readFile(file));
            if (options.measure) line += "\t" + measured(clip);
            if (!options.candidates.empty()) line += "\theard: " + heardWords(clip, options.candidates);
            if (options.phonemes) line += "\tphonemes: " + heardPhonemes(clip);
        } catch (const std::exception& error) {
            line += fmt::format("\terror: {}", error.what());
            ++failed;
        }
        fmt::print("{}\n", line);
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Tells what a speech recogniser hears in each clip: one of the candidate words, or the phonemes.");
    std::string candidates;
    command.add_option("--words", candidates, "The words or phrases it may hear, between commas");
    command.add_flag("--phonemes", options.phonemes, "Also give the phonemes it hears, in the dictionary's spelling");
    command.add_flag("--measure", options.measure, "Also give each clip's length, peak and loudness");
    command.add_option("--story", options.stories,
                       "A built story pack's folder, whose narration it hears line by line");
    command.add_option("files", options.files, "MP3 or WAV clips as the content builder writes them");
    CLI11_PARSE(command, argc, argv);
    std::istringstream list(candidates);
    for (std::string candidate; std::getline(list, candidate, ',');) {
        if (!candidate.empty()) options.candidates.push_back(candidate);
    }
    if (options.files.empty() && options.stories.empty()) {
        fmt::print(stderr, "{}", command.help());
        return EXIT_FAILURE;
    }
    if (options.candidates.empty() && !options.phonemes && !options.measure) options.phonemes = true;
    return run(options);
}
